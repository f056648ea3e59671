#pragma once
#include "VideoWorkflowPage.h"

// The removal workflow: Start makes one removal job over the marked areas.
class VideoRemovePage : public VideoWorkflowPage
{
    Q_OBJECT
public:
    explicit VideoRemovePage(QWidget* parent = nullptr);

public slots:
    void on_removeVideoMarkPage_sReturn();

public:
    // The queue's progress of the running job, as the bar shows it.
    void on_removeProcess_sProcess(int process);
};
