#pragma once

class QWidget;

// Asked when the user tries to leave a mandatory update: "NO" keeps the
// window, "YES" (or closing the question) ends the application.
class ExitQuestion
{
public:
    static void ask(QWidget* parent);
};
