#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>

class TimeLeftLabel;
namespace Ui { class VideoRemovePage; }

// The removal workflow: landing and marking pages above a bottom bar with
// the output location, Start, progress and cancel. Creates one removal job
// per Start and shows its result.
class VideoRemovePage : public QWidget
{
    Q_OBJECT
public:
    explicit VideoRemovePage(QWidget* parent = nullptr);
    ~VideoRemovePage() override;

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
    void on_removeHomePage_sOpenFile(QString fileName);
    void on_removeVideoMarkPage_sReturn();
    void on_removeVideoMarkPage_sCanStart(bool flag);

public:
    // Receivers of the job's signals, connected when the job is made (plain
    // members, so the form's by-name wiring does not look for a child).
    void on_removeProcess_sProcess(int process);
    void on_removeProcess_sFinish(int retCode, bool bCancel, QString destPath);

private:
    void showIdle();
    void cancelProcess();

    Ui::VideoRemovePage* ui;
    TimeLeftLabel* m_timeLeft;
    bool m_processing = false;
    bool m_canStart = false;
    // The job of the last Start, only to tell its signals from those of a
    // job that was cancelled earlier and still reports its end.
    QPointer<QObject> m_currentJob;
};
