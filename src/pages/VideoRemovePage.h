#pragma once
#include <QString>

#include "VideoWorkflowPage.h"

namespace Ui { class VideoRemovePage; }

// The removal workflow: its landing and marking pages above the shared
// bottom bar. Start creates one removal job over the marked areas.
class VideoRemovePage : public VideoWorkflowPage
{
    Q_OBJECT
public:
    explicit VideoRemovePage(QWidget* parent = nullptr);
    ~VideoRemovePage() override;

public slots:
    void on_removeHomePage_sOpenFile(QString fileName);
    void on_removeVideoMarkPage_sReturn();
    void on_removeVideoMarkPage_sCanStart(bool flag);

public:
    // Receivers of the job's signals, connected when the job is made (plain
    // members, so the form's by-name wiring does not look for a child).
    void on_removeProcess_sProcess(int process);
    void on_removeProcess_sFinish(int retCode, bool bCancel, QString destPath);

protected:
    void retranslate() override;
    bool hasWork() override;
    JobSpec jobSpec(const QString& destPath, const QString& videoPath,
                    const QString& sourceLockPath, const QString& destLockPath) override;
    void showSuccess(const QString& destPath) override;

private:
    Ui::VideoRemovePage* ui;
};
