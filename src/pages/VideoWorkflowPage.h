#pragma once
#include <QString>
#include <QStringList>
#include <QWidget>

class BatchSpecs;
struct JobResult;
class OutputQualityControl;
class QLabel;
class TimeLeftLabel;
class VideoHomePage;
class WorkflowEditor;
class WorkflowRun;

namespace Ui { class VideoWorkflowPage; }

// A workflow: its landing and editing pages stacked above a bottom bar with
// the output location and quality, Start, progress and cancel. The pages
// and the dialog for a finished run are given; the rest (naming, lock
// files, progress, result dialogs, cancel and Back) is done here. Files
// chosen together with the one on screen are queued by the same Start with
// its marks; the bar then follows the whole batch and the queue panel tells
// how each file ended.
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

    // Whether a job of the last Start waits or runs; the queue knows.
    bool isProcessing() const;
    // The files that come along with the one on screen at the next Start.
    QStringList batchFiles() const;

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

    // The landing page chose a video, with the files chosen along with it.
    void openVideo(const QString& fileName, const QStringList& more = QStringList());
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
    // The last Start's jobs are queued: the batch is the queue's now.
    void onQueued(const BatchSpecs& batch);
    // The "+ n more files" note beside Start.
    void showBatch();

    Ui::VideoWorkflowPage* ui;
    Setup m_setup;
    QString m_location;  // native separators, as the user chose it
    bool m_locationCut = false;  // the button shows it shortened
    TimeLeftLabel* m_timeLeft = nullptr;
    bool m_canStart = false;
    OutputQualityControl* m_quality = nullptr;
    QLabel* m_batchLabel = nullptr;
    // The file the batch was chosen with and the files along with it; they
    // go when another file is opened.
    QString m_batchFirst;
    QStringList m_batchMore;
    WorkflowRun* m_run = nullptr;
};
