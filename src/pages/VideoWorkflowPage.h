#pragma once
#include <QHash>
#include <QString>
#include <QVector>
#include <QWidget>

#include "jobs/JobResult.h"

class TimeLeftLabel;
class VideoHomePage;
class WorkflowEditor;

namespace Ui { class VideoWorkflowPage; }

// A workflow: its landing and editing pages stacked above a bottom bar with
// the output location, Start, progress and cancel. The pages and the dialog
// for a finished run are given; the rest (naming, lock files, progress,
// result dialogs, cancel and Back) is done here.
class VideoWorkflowPage : public QWidget
{
    Q_OBJECT
public:
    // What tells the workflows apart. The pages are named by the caller and
    // become the page's children.
    struct Setup {
        VideoHomePage* landing = nullptr;
        WorkflowEditor* editor = nullptr;
        // The dialog for a finished run, with the output's path.
        void (*showSuccess)(const QString& destPath, QWidget* parent) = nullptr;
    };

    VideoWorkflowPage(const Setup& setup, QWidget* parent);
    ~VideoWorkflowPage() override;

    void pausePlayer();
    void focusPlayer();

    // Whether the job of the last Start waits or runs; the queue knows.
    bool isProcessing() const;

public slots:
    void on_startBtn_clicked();
    void on_cancelBtn_clicked();
    void on_folderBtn_clicked();
    void on_lineEdit_clicked();
    void on_sourceFolderCheck_clicked();
    void on_customCheck_clicked();
    void on_sourceFolderWd_sClicked();
    void on_customWd_sClicked();
    void on_sourceFolderCheck_toggled(bool flag);
    void on_customCheck_toggled(bool flag);
    void onUseLocation(int locationId, QString location);
    void onUseSourcePath(bool flag);

protected:
    void changeEvent(QEvent* event) override;

    // The landing page chose a video, or photos.
    void openVideo(const QString& fileName);
    void openFiles(const QStringList& paths);
    // Back from the editing page, asking first while a job runs.
    void returnToLanding();
    void setCanStart(bool flag);
    void onJobProcess(int process);
    void onJobFinish(const JobResult& result);

private:
    // The texts set in code, again after a language change.
    void retranslate();
    void setUpBar();
    void addTimeLeft();
    // The tooltips of the location row, which depend on the choice made.
    void showLocationTips();
    // The location on its button, shortened in the middle to the room the
    // button has; the whole path is in the tooltip then.
    void showLocationText();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showIdle();
    void cancelProcess();
    // After the editor's preparation: one job per source file.
    void queueJobs(const QStringList& sources);
    void onQueueProgress(int id, int percent);
    void onQueueFinished(int id, const JobResult& result);

    Ui::VideoWorkflowPage* ui;
    Setup m_setup;
    QString m_location;  // native separators, as the user chose it
    bool m_locationCut = false;  // the button shows it shortened
    TimeLeftLabel* m_timeLeft = nullptr;
    bool m_canStart = false;
    // The queue's ids of the last Start's jobs, with their progress and
    // how those that ended ended.
    QVector<int> m_jobIds;
    QHash<int, int> m_percents;
    QHash<int, JobResult> m_results;
    // Start waits for the editor's preparation; a cancel or a new Start
    // makes an older preparation's report count for nothing.
    bool m_preparing = false;
    int m_startCount = 0;
};
