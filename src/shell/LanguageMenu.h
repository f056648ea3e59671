#pragma once
#include <QMenu>

// The "Language" submenu of the option menu: the shipped languages by their
// own names, the current one checked. Choosing one switches the interface at
// once and keeps the choice for later starts.
class LanguageMenu : public QMenu
{
    Q_OBJECT
public:
    explicit LanguageMenu(QWidget* parent = nullptr);
};
