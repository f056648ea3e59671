#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>

class FfmpegJob;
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

    bool isProcessing() const { return m_processing; }

signals:
    void sCancelProcess();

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
    // The job for one Start, already running, its signals connected to
    // onJobProcess and onJobFinish.
    virtual FfmpegJob* createJob(const QString& destPath, const QString& videoPath,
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
    bool m_processing = false;
    bool m_canStart = false;
    // The job of the last Start, only to tell its signals from those of a
    // job that was cancelled earlier and still reports its end.
    QPointer<QObject> m_currentJob;
};
