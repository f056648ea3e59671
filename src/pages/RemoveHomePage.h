#pragma once
#include "VideoHomePage.h"

namespace Ui { class RemoveHomePage; }

// Landing page of the removal workflow: "+ Add file" or a dropped video.
class RemoveHomePage : public VideoHomePage
{
    Q_OBJECT
public:
    explicit RemoveHomePage(QWidget* parent = nullptr);
    ~RemoveHomePage() override;

    // The removal landing page of the application (the last one built).
    static RemoveHomePage* instance();

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::RemoveHomePage* ui;
};
