#pragma once
#include "VideoHomePage.h"

namespace Ui { class AddHomePage; }

// Landing page of the addition workflow: "+ Add file" or a dropped video.
class AddHomePage : public VideoHomePage
{
    Q_OBJECT
public:
    explicit AddHomePage(QWidget* parent = nullptr);
    ~AddHomePage() override;

    // The addition landing page of the application (the last one built).
    static AddHomePage* instance();

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::AddHomePage* ui;
};
