#pragma once
#include "VideoHomePage.h"

// Landing page of the removal workflow.
class RemoveHomePage : public VideoHomePage
{
    Q_OBJECT
public:
    explicit RemoveHomePage(QWidget* parent = nullptr);
    ~RemoveHomePage() override;

    // The removal landing page of the application (the last one built).
    static RemoveHomePage* instance();
};
