#pragma once
#include "app/StartRequest.h"
#include "uikit/BaseDialog.h"

#include <QPointer>

class JobQueuePanel;
class JobQueueStore;
class QCloseEvent;
class SingleInstance;
namespace Ui { class MainWindow; }

// The application window: title bar, navigation column and the stacked
// pages. Closing it ends the process, after asking while a job runs.
class MainWindow : public BaseDialog
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    static MainWindow* instance();
    // Where later starts leave their requests; each is served as it arrives
    // (the window comes to the front and opens the request).
    void setSingleInstance(SingleInstance* single);
    // Opens a start's file on the page it asks for. A file that is missing
    // or not one of the accepted video types shows "Please add a video!".
    void openStartRequest(const StartRequest& request);
    // Cancels a running job (its partial output and lock files go) and ends
    // the process without asking; for SIGTERM and SIGINT.
    void quitNow();
    // The queue's jobs, below the pages; shown once the queue holds more
    // than one job or jobs came back from an earlier run.
    JobQueuePanel* queuePanel() const { return m_queuePanel; }

public slots:
    void on_menuHomeBtn_clicked();
    void on_menuRemoveBtn_clicked();
    void on_menuAddBtn_clicked();
    // The photo workflows, from the home page's image tiles.
    void showPhotoRemove();
    void showPhotoAdd();

private slots:
    void onInit();
    void onNeedUpgrade();
    void onNotNeedUpgrade();
    void on_closeBtn_clicked();
    void on_minBtn_clicked();
    void on_maxBtn_clicked();
    void on_resBtn_clicked();
    void on_optionBtn_clicked();
    void on_option_openHelpCenter();
    void on_option_checkUpdate();
    void on_option_About();
    // Serves the queued requests of later starts; runs on
    // SingleInstance::requestArrived.
    void onOneSecondTimerTimeout();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refreshNavigation();
    void retranslate();
    void disconnectUpgrade();
    void startSilentCheck();
    void addQueuePanel();
    // Asks whether the jobs an earlier run left unfinished run again.
    void offerLeftoverJobs();

    Ui::MainWindow* ui;
    QPointer<SingleInstance> m_singleInstance;
    bool m_quitting = false;
    bool m_askingToQuit = false;
    JobQueueStore* m_store = nullptr;
    JobQueuePanel* m_queuePanel = nullptr;
};
