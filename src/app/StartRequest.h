#pragma once
#include <QString>

// The page a start asks for. The main window opens the pages it has.
enum class StartPage { Home, Remove, Add };

// What a start of the application asks the window to show: a page, and a
// video to open on it (absolute path, or empty).
struct StartRequest
{
    StartPage page = StartPage::Home;
    QString file;

    bool operator==(const StartRequest& o) const { return page == o.page && file == o.file; }
};
