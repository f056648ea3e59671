/*
 * The application's frameless main window. It builds the form inside BaseDialog's content frame,
 * wires the navigation buttons and home tiles to page switches, and places a job-queue panel under
 * the stacked pages. A delayed onInit() starts player libraries and a once-only silent update
 * check; the upgrade slots disconnect after the first answer. Requests from later starts arrive
 * through SingleInstance and go through openStartRequest(). Every close passes through
 * on_closeBtn_clicked(), which asks while a job runs, and then quitNow(), which stores and cancels
 * jobs, sets m_quitting so closeEvent() lets the close through, and exits.
 */
#include "MainWindow.h"
#include "ui_MainWindow.h"

#include "AboutDialog.h"
#include "LanguageMenu.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "analytics/GAnalytics.h"
#include "app/AppExit.h"
#include "app/Config.h"
#include "app/DesktopUtils.h"
#include "app/SingleInstance.h"
#include "common/FunctionTransfer.h"
#include "base/OutputNaming.h"
#include "pages/AddHomePage.h"
#include "pages/RemoveHomePage.h"
#include "uikit/AutoCloseFloatTip.h"
#include "uikit/QuitProcessMessageBox.h"
#include "player/VideoPlayer.h"
#include "update/Upgrade.h"
#include "update/Upgrade10Dlg.h"
#include "update/UpgradeChecking.h"
#include "update/UpgradeForce10Dlg.h"
#include "jobs/JobQueue.h"
#include "jobs/JobQueueStore.h"
#include "pages/JobQueuePanel.h"
#include "uikit/StdMessageBox.h"
#include "update/UpgradeLatestVersion.h"
#include "update/UpgradeProgress10Dlg.h"

namespace {
// Set by the constructor and returned by instance(); the destructor clears it only if it still
// points at that window.
MainWindow* s_instance = nullptr;
const char* const kHelpCenterUrl = "https://www.plumora.app/help-center-3/";
}

MainWindow::MainWindow(QWidget* parent)
    : BaseDialog(parent, true), ui(new Ui::MainWindow)
{
    s_instance = this;

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    setResizable(true);
    setTitleVisible(false);
    setDoubleClickMaximize(true);
    setMovable(true);
    setTitleHeight(59);
    setRadius(5);
    // The form fills the content frame rather than the dialog itself, so BaseDialog's frame, title
    // handling and radius wrap it; fitToContent() then sizes around it.
    ui->setupUi(contentFrame());
    fitToContent();
    raise();
    activateWindow();

    AutoCloseFloatTip::setMainWindow(this);
    GAnalytics::instance()->sendEvent("General", "G_open_app");

    // The window starts in normal state: maximize is visible and restore hidden.
    // on_maxBtn_clicked() and on_resBtn_clicked() swap the two.
    ui->maxBtn->show();
    ui->resBtn->hide();
    retranslate();

    connect(ui->closeBtn, &QPushButton::clicked, this, &MainWindow::on_closeBtn_clicked);
    connect(ui->minBtn, &QPushButton::clicked, this, &MainWindow::on_minBtn_clicked);
    connect(ui->maxBtn, &QPushButton::clicked, this, &MainWindow::on_maxBtn_clicked);
    connect(ui->resBtn, &QPushButton::clicked, this, &MainWindow::on_resBtn_clicked);
    connect(ui->optionBtn, &QPushButton::clicked, this, &MainWindow::on_optionBtn_clicked);
    connect(ui->menuHomeBtn, &QPushButton::clicked, this, &MainWindow::on_menuHomeBtn_clicked);
    connect(ui->menuRemoveBtn, &QPushButton::clicked, this, &MainWindow::on_menuRemoveBtn_clicked);
    connect(ui->menuAddBtn, &QPushButton::clicked, this, &MainWindow::on_menuAddBtn_clicked);
    connect(ui->homePage, &HomePage::sVideoRemoveMark, this, &MainWindow::on_menuRemoveBtn_clicked);
    connect(ui->homePage, &HomePage::sVideoAddMark, this, &MainWindow::on_menuAddBtn_clicked);
    connect(ui->homePage, &HomePage::sImageRemoveMark, this, &MainWindow::showPhotoRemove);
    connect(ui->homePage, &HomePage::sImageAddMark, this, &MainWindow::showPhotoAdd);

    // Matches the home page at stack index 0, which is shown first.
    ui->menuHomeBtn->setChecked(true);

    addQueuePanel();

    FunctionTransfer::init(QThread::currentThreadId());
    // The one-second delay lets the window appear before player library setup and the update check
    // run.
    QTimer::singleShot(1000, this, &MainWindow::onInit);
}

void MainWindow::addQueuePanel()
{
    JobQueue* queue = JobQueue::instance();
    m_store = new JobQueueStore(queue, this);
    m_queuePanel = new JobQueuePanel(queue, contentFrame());
    m_queuePanel->hide();
    // The pages and the panel share the room right of the navigation.
    const int at = ui->bodyLayout->indexOf(ui->stackedWidget);
    ui->bodyLayout->removeWidget(ui->stackedWidget);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(ui->stackedWidget, 1);
    column->addWidget(m_queuePanel);
    ui->bodyLayout->insertLayout(at, column, 1);
    // One file's job keeps to its page's bar and result dialog.
    connect(queue, &QAbstractItemModel::rowsInserted, this, [this, queue] {
        // The first job alone gives one row and keeps the panel hidden; the second shows it.
        // Nothing here hides it again.
        if (queue->rowCount() > 1)
            m_queuePanel->show();
    });
    // Deferred to the event loop, so the question is asked after the constructor has returned.
    if (!m_store->leftover().isEmpty())
        QTimer::singleShot(0, this, &MainWindow::offerLeftoverJobs);
}

void MainWindow::offerLeftoverJobs()
{
    const QVector<JobSpec> jobs = m_store->leftover();
    // The leftovers are read again here and the dialog is skipped if none remain.
    if (jobs.isEmpty())
        return;
    // With 9 jobs, the list shows 6 file names followed by "and 3 more".
    constexpr int kNamesShown = 6;
    QStringList names;
    for (int i = 0; i < jobs.size() && i < kNamesShown; ++i)
        names << QFileInfo(jobs[i].sourcePath).fileName();
    if (jobs.size() > kNamesShown)
        names << tr("and %n more", nullptr, jobs.size() - kNamesShown);
    StdMessageBox box(this);
    box.setMessage(tr("%n job(s) did not finish last time. Run them again?", nullptr, jobs.size()));
    box.setReason(names.join('\n'));
    box.setFirstButtonText(tr("Run again"));
    box.setWhiteButtonText(tr("Forget them"));
    // Only the answer forgets them; a dialog closed unanswered asks again
    // at the next start.
    bool forget = false;
    // Looked up by object name; if the button is not found, forget stays false and no answer other
    // than Run again changes the store.
    if (QPushButton* white = box.button(QStringLiteral("whiteBtn")))
        connect(white, &QPushButton::clicked, this, [&forget] { forget = true; });
    if (box.exec() == QDialog::Accepted) {
        // Requeued jobs make the panel visible at once, whatever the queue's row count.
        m_store->requeueLeftover();
        m_queuePanel->show();
    } else if (forget) {
        m_store->forgetLeftover();
    }
}

MainWindow::~MainWindow()
{
    if (s_instance == this)
        s_instance = nullptr;
    delete ui;
}

MainWindow* MainWindow::instance()
{
    return s_instance;
}

void MainWindow::setSingleInstance(SingleInstance* single)
{
    // Drops every connection from the previous object to this window, so switching objects never
    // serves requests twice.
    if (m_singleInstance)
        disconnect(m_singleInstance, nullptr, this, nullptr);
    m_singleInstance = single;
    if (!single)
        return;
    connect(single, &SingleInstance::requestArrived, this, &MainWindow::onOneSecondTimerTimeout);
    // Requests queued before this call have announced themselves already.
    QTimer::singleShot(0, this, &MainWindow::onOneSecondTimerTimeout);
}

void MainWindow::onInit()
{
    Upgrade* upgrade = Upgrade::instance();
    connect(upgrade, &Upgrade::sNeedUpgrade, this, &MainWindow::onNeedUpgrade);
    connect(upgrade, &Upgrade::sNotNeedUpgrade, this, &MainWindow::onNotNeedUpgrade);
    // A silent check that fails stays silent, and a later manual check must
    // not bring a second prompt through these slots.
    connect(upgrade, &Upgrade::sCheckFailed, this, &MainWindow::disconnectUpgrade);
    VideoPlayer::initLibraries();
    // Runs after the upgrade signals are connected, so the answer to this check reaches the slots
    // above.
    startSilentCheck();
}

void MainWindow::startSilentCheck()
{
    Config* config = Config::instance();
    if (config->isUpdateChecked)
        return;
    // Marked before the check starts, so later calls skip it even while the first check is still
    // running.
    config->isUpdateChecked = true;
    Upgrade::instance()->check(false);
}

void MainWindow::disconnectUpgrade()
{
    disconnect(Upgrade::instance(), nullptr, this, nullptr);
}

void MainWindow::onNeedUpgrade()
{
    // Disconnects first, so the result of a later manual check cannot reach these slots and show a
    // second prompt.
    disconnectUpgrade();
    Upgrade* upgrade = Upgrade::instance();
    // Forced and optional updates use different dialogs; only the optional one is centred on this
    // window.
    if (upgrade->forceUpdate()) {
        UpgradeForce10Dlg dlg(this);
        dlg.setVersion(upgrade->version());
        dlg.setReleaseNotes(upgrade->remark());
        dlg.exec();
    } else {
        Upgrade10Dlg dlg(this);
        dlg.setVersion(upgrade->version());
        dlg.setReleaseNotes(upgrade->remark());
        dlg.centreOnParent();
        dlg.exec();
    }
}

void MainWindow::onNotNeedUpgrade()
{
    disconnectUpgrade();
    Config* config = Config::instance();
    // The latest-version notice appears only while pending. Afterwards it is cleared together with
    // the running version.
    if (!config->isUpgradeNoticePending())
        return;
    UpgradeLatestVersion dlg(this);
    dlg.setVersion(Upgrade::currentVersion());
    dlg.exec();
    config->setUpgradeNotice(false, Config::runningVersion());
}

void MainWindow::on_option_checkUpdate()
{
    // While an installer downloads, the existing progress dialog is brought forward instead of
    // starting a new check. Without that dialog, execution falls through to the checking dialog.
    if (Upgrade::installerDownloading()) {
        if (UpgradeProgress10Dlg* progress = UpgradeProgress10Dlg::current()) {
            progress->showMinimized();
            progress->showNormal();
            progress->raise();
            progress->activateWindow();
            return;
        }
    }
    UpgradeChecking dlg(this);
    dlg.exec();
}

void MainWindow::on_option_About()
{
    AboutDialog dlg(this);
    dlg.exec();
    // The check starts only after the About dialog has closed, so two modal dialogs never stack.
    if (dlg.checkUpdateRequested())
        on_option_checkUpdate();
}

void MainWindow::refreshNavigation()
{
    // Re-applying the same sheet makes Qt re-polish the navigation column, so the checked button's
    // style follows the new state.
    ui->leftWd->setStyleSheet(ui->leftWd->styleSheet());
}

void MainWindow::on_menuHomeBtn_clicked()
{
    ui->menuHomeBtn->setChecked(true);
    // The stack holds home at index 0, remove at 1 and add at 2. Leaving for home pauses both
    // video players.
    ui->stackedWidget->setCurrentIndex(0);
    ui->menuHomeBtn->setFocus();
    ui->videoAddPage->pausePlayer();
    ui->videoRemovePage->pausePlayer();
    refreshNavigation();
}

void MainWindow::on_menuRemoveBtn_clicked()
{
    ui->menuRemoveBtn->setChecked(true);
    // The shown video page gets focus and the other video page's player is paused.
    ui->stackedWidget->setCurrentIndex(1);
    ui->videoRemovePage->focusPlayer();
    ui->videoAddPage->pausePlayer();
    refreshNavigation();
}

void MainWindow::on_menuAddBtn_clicked()
{
    ui->menuAddBtn->setChecked(true);
    ui->stackedWidget->setCurrentIndex(2);
    ui->videoAddPage->focusPlayer();
    ui->videoRemovePage->pausePlayer();
    refreshNavigation();
}

void MainWindow::showPhotoRemove()
{
    // The photo pages share the video pages' navigation buttons and are picked by widget, not
    // index.
    ui->menuRemoveBtn->setChecked(true);
    ui->stackedWidget->setCurrentWidget(ui->photoRemovePage);
    ui->videoAddPage->pausePlayer();
    ui->videoRemovePage->pausePlayer();
    refreshNavigation();
}

void MainWindow::showPhotoAdd()
{
    ui->menuAddBtn->setChecked(true);
    ui->stackedWidget->setCurrentWidget(ui->photoAddPage);
    ui->videoAddPage->pausePlayer();
    ui->videoRemovePage->pausePlayer();
    refreshNavigation();
}

void MainWindow::on_minBtn_clicked()
{
    showMinimized();
}

void MainWindow::on_maxBtn_clicked()
{
    ui->maxBtn->hide();
    ui->resBtn->show();
    maximizedOrNormalWindow();
}

void MainWindow::on_resBtn_clicked()
{
    ui->maxBtn->show();
    ui->resBtn->hide();
    maximizedOrNormalWindow();
}

void MainWindow::on_closeBtn_clicked()
{
    // A close from the window manager while the question is open must not
    // stack a second question on top of it.
    if (m_askingToQuit)
        return;
    // With no active job, the window quits at once without asking.
    if (JobQueue::instance()->hasActive()) {
        QuitProcessMessageBox box(this);
        // The flag brackets exec() so a second close request during the question returns early.
        m_askingToQuit = true;
        const int answer = box.exec();
        m_askingToQuit = false;
        if (answer != QDialog::Accepted)
            return;
    }
    quitNow();
}

void MainWindow::quitNow()
{
    JobQueue* queue = JobQueue::instance();
    // The jobs this quit cancels are offered again at the next start.
    m_store->keepAsStored();
    if (queue->hasActive()) {
        // Every page hears of its job's cancel and shows its idle bar.
        queue->cancelAll();
        // The exit below skips the event loop, so the cancelled job's
        // deferred deletion would never run: its lock files would stay in
        // the user's folders. Delete it now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Must be set before close(), or closeEvent() would reroute the close back to
    // on_closeBtn_clicked().
    m_quitting = true;
    close();
    exitApplication();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A close from the window manager takes the same road as the close
    // button, so a running job is never dropped without asking.
    if (!m_quitting) {
        // The close is ignored and retried from the event loop through on_closeBtn_clicked(). If
        // the user confirms, quitNow() sets m_quitting and the second close passes.
        event->ignore();
        QTimer::singleShot(0, this, &MainWindow::on_closeBtn_clicked);
        return;
    }
    BaseDialog::closeEvent(event);
}

void MainWindow::on_optionBtn_clicked()
{
    QMenu menu(this);
    menu.setObjectName("option_menu");
    QAction* help = menu.addAction(tr("Help Center"));
    help->setFont(QFont("Open Sans"));
    connect(help, &QAction::triggered, this, &MainWindow::on_option_openHelpCenter);
    menu.addSeparator();
    QAction* check = menu.addAction(tr("Check for Updates"));
    check->setFont(QFont("Open Sans"));
    connect(check, &QAction::triggered, this, &MainWindow::on_option_checkUpdate);
    menu.addSeparator();
    // A translation may name the product with "%1".
    QString aboutText = tr("About Us");
    // Without "%1" in the text, arg() is not called.
    if (aboutText.contains(QLatin1String("%1")))
        aboutText = aboutText.arg(QStringLiteral("Plumora"));
    QAction* about = menu.addAction(aboutText);
    about->setFont(QFont("Open Sans"));
    connect(about, &QAction::triggered, this, &MainWindow::on_option_About);
    menu.addSeparator();
    // The submenu's parent is the local menu, so it is destroyed with that menu when this function
    // returns.
    menu.addMenu(new LanguageMenu(&menu))->setFont(QFont("Open Sans"));
    // The button's geometry is in parent coordinates; the point is moved 140 left and 30 down,
    // then mapped to the screen through titleWd.
    const QPoint at = ui->optionBtn->geometry().bottomLeft() + QPoint(-140, 30);
    menu.exec(ui->titleWd->mapToGlobal(at));
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    BaseDialog::changeEvent(event);
}

// Texts from the form, then the ones set in code.
void MainWindow::retranslate()
{
    // retranslateUi() only resets the form's own texts, so the tooltips set in code are applied
    // again afterwards.
    ui->retranslateUi(contentFrame());
    ui->minBtn->setToolTip(htmlTip(tr("Minimize")));
    ui->maxBtn->setToolTip(htmlTip(tr("Maximize")));
    ui->resBtn->setToolTip(htmlTip(tr("Restore")));
    ui->closeBtn->setToolTip(htmlTip(tr("Close")));
}

void MainWindow::on_option_openHelpCenter()
{
    openWebPage(QString::fromLatin1(kHelpCenterUrl));
}

void MainWindow::openStartRequest(const StartRequest& request)
{
    // A request without a file always passes. A missing path, a folder or a non-video file shows
    // the tip and leaves the current page unchanged.
    if (!request.file.isEmpty()
        && (!QFileInfo(request.file).isFile() || !OutputNaming::isVideoFile(request.file))) {
        AutoCloseFloatTip::showAddVideoTip();
        return;
    }
    switch (request.page) {
    case StartPage::Home:
        // Home leaves the current page as it is; the caller has already raised the window.
        break;
    case StartPage::Remove:
        if (!request.file.isEmpty())
            RemoveHomePage::instance()->openFile(request.file);
        on_menuRemoveBtn_clicked();
        break;
    case StartPage::Add:
        if (!request.file.isEmpty())
            AddHomePage::instance()->openFile(request.file);
        on_menuAddBtn_clicked();
        break;
    }
}

void MainWindow::onOneSecondTimerTimeout()
{
    // The QPointer is null once the SingleInstance object is deleted.
    if (!m_singleInstance)
        return;
    StartRequest request;
    bool raised = false;
    // Drains every queued request and raises the window only once, before the first. An empty
    // queue, such as at the zero-delay call from setSingleInstance(), does nothing.
    while (m_singleInstance->takeRequest(&request)) {
        if (!raised) {
            // Minimise first: this brings a hidden or covered window forward too.
            showMinimized();
            showNormal();
            raised = true;
        }
        openStartRequest(request);
    }
}
