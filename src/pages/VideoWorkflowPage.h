#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>

struct JobResult;
struct JobSpec;
class QAbstractButton;
class QLabel;
class QProgressBar;
class QStackedWidget;
class TimeLeftLabel;
class WorkflowEditor;

// What the removal and the addition page share: a landing and an editing
// page stacked above a bottom bar with the output location, Start, progress
// and cancel. A page supplies its widgets, its editing page and the job
// that Start creates; the rest (naming, lock files, progress, result
// dialogs, cancel and Back) is done here.
class VideoWorkflowPage : public QWidget
{
    Q_OBJECT
public:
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
    // The bar's widgets, by their names in the page's form.
    struct Bar {
        QStackedWidget* stackedWidget = nullptr;
        QAbstractButton* startBtn = nullptr;
        QAbstractButton* noneBtn = nullptr;
        QWidget* processingWd = nullptr;
        QProgressBar* progressBar = nullptr;
        QLabel* numberLabel = nullptr;
        QAbstractButton* lineEdit = nullptr;
        QAbstractButton* folderBtn = nullptr;
        QAbstractButton* sourceFolderCheck = nullptr;
        QAbstractButton* customCheck = nullptr;
    };

    explicit VideoWorkflowPage(QWidget* parent);
    // Called once the page's form is built.
    void setUpBar(const Bar& bar, WorkflowEditor* editor);
    // The texts set in code, again after a language change. A page first
    // re-applies its form, then calls this.
    virtual void retranslate();
    void changeEvent(QEvent* event) override;

    // Whether Start has anything to do; a page that says no tells the user
    // why.
    virtual bool hasWork() { return true; }
    // What one Start asks the queue to do; the page's own part of it (the
    // areas or the items, the stream) on top of the paths given.
    virtual JobSpec jobSpec(const QString& destPath, const QString& videoPath,
                            const QString& sourceLockPath, const QString& destLockPath) = 0;
    // The dialog for a finished run, with the output's path.
    virtual void showSuccess(const QString& destPath) = 0;

    // The landing page chose a video.
    void openVideo(const QString& fileName);
    // Back from the editing page, asking first while a job runs.
    void returnToLanding();
    void setCanStart(bool flag);
    void onJobProcess(int process);
    void onJobFinish(int retCode, bool bCancel, QString destPath);
    void onJobFinish(const JobResult& result);

private:
    void addTimeLeft();
    // The tooltips of the location row, which depend on the choice made.
    void showLocationTips();
    // The location on its button, shortened in the middle to the room the
    // button has; the whole path is in the tooltip then.
    void showLocationText();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showIdle();
    void cancelProcess();

    Bar m_bar;
    QString m_location;  // native separators, as the user chose it
    bool m_locationCut = false;  // the button shows it shortened
    TimeLeftLabel* m_timeLeft = nullptr;
    WorkflowEditor* m_editor = nullptr;
    bool m_canStart = false;
    // The queue's id of the last Start's job; -1 before the first.
    int m_jobId = -1;
};
