#pragma once
#include "VideoHomePage.h"

// Landing page of the addition workflow.
class AddHomePage : public VideoHomePage
{
    Q_OBJECT
public:
    explicit AddHomePage(QWidget* parent = nullptr);
    ~AddHomePage() override;

    // The addition landing page of the application (the last one built).
    static AddHomePage* instance();
};
