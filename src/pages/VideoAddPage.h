#pragma once
#include <QString>

#include "VideoWorkflowPage.h"

namespace Ui { class VideoAddPage; }

// The addition workflow: its landing and editing pages above the shared
// bottom bar. Start creates one overlay job over the text and image boxes.
class VideoAddPage : public VideoWorkflowPage
{
    Q_OBJECT
public:
    explicit VideoAddPage(QWidget* parent = nullptr);
    ~VideoAddPage() override;

public slots:
    void on_addHomePage_sOpenFile(QString fileName);
    void on_addVideoMarkPage_sReturn();
    void on_addVideoMarkPage_sCanStart(bool flag);

public:
    // Receivers of the job's signals, connected when the job is made.
    void on_addProcess_sProcess(int process);
    void on_addProcess_sFinish(int retCode, bool bCancel, QString destPath);

protected:
    void retranslate() override;
    JobSpec jobSpec(const QString& destPath, const QString& videoPath,
                    const QString& sourceLockPath, const QString& destLockPath) override;
    void showSuccess(const QString& destPath) override;

private:
    Ui::VideoAddPage* ui;
};
