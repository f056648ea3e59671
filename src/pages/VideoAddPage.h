#pragma once
#include "VideoWorkflowPage.h"

// The addition workflow: Start makes one overlay job over the text and image
// boxes.
class VideoAddPage : public VideoWorkflowPage
{
    Q_OBJECT
public:
    explicit VideoAddPage(QWidget* parent = nullptr);

public slots:
    void on_addVideoMarkPage_sReturn();
};
