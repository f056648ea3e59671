// The main window as a user meets it: tiles and drops on the home page,
// navigation, maximise/restore, closing while a removal runs, and a second
// start of the application, in-process and with the real binary.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

#include "RequireChild.h"
#include "TestHome.h"
#include "TestDrop.h"
#include "TipProbe.h"
#include "TestMedia.h"
#include "app/Config.h"
#include "jobs/JobQueue.h"
#include "app/SingleInstance.h"
#include "app/UnixSignals.h"
#include "pages/VideoAddPage.h"
#include "pages/VideoRemovePage.h"
#include "uikit/AutoCloseFloatTip.h"
#include "preview/ContainerWd.h"
#include "shell/MainWindow.h"

namespace {

// Hides every floating tip that is still a top-level widget, so a tip left open by one case is not
// still on screen when the next case starts.
void hideTips()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<AutoCloseFloatTip*>(w))
            w->hide();
    }
}

// Live ffmpeg processes whose command line names the given folder.
int ffmpegWritingInto(const QString& folder)
{
    // Walks every directory under /proc; entries that are not processes, or that vanish or refuse
    // access meanwhile, fail to open their cmdline and are skipped.
    int n = 0;
    for (const QString& d : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile cmd("/proc/" + d + "/cmdline");
        if (!cmd.open(QIODevice::ReadOnly))
            continue;
        // cmdline holds the arguments separated by NUL bytes, so startsWith matches a program
        // started by the bare name ffmpeg, and contains matches the folder inside any of its
        // arguments.
        const QByteArray line = cmd.readAll();
        QFile stat("/proc/" + d + "/stat");
        // A zombie has ended but is not yet reaped; its stat shows state Z right after the closing
        // parenthesis of the command name, and it is not counted because it writes nothing more.
        const bool zombie = stat.open(QIODevice::ReadOnly) && stat.readAll().contains(") Z ");
        if (!zombie && line.startsWith("ffmpeg") && line.contains(folder.toUtf8()))
            ++n;
    }
    return n;
}

} // namespace

// All cases share one window built in initTestCase, so each case inherits the page state the
// previous one left; init brings it back to the home page first.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void homeTileDrop_data();
    void homeTileDrop();
    void imageTilesOpenPhotoWorkflows_data();
    void imageTilesOpenPhotoWorkflows();
    void maximiseAndRestoreSwapButtons();
    void closeWhileRemovingAnsweredNo_data();
    void closeWhileRemovingAnsweredNo();
    void closeWhileRemovingAnsweredYes();
    void closeWhileRemovingAnsweredYesChild();
    void startRequestOpensItsPage_data();
    void startRequestOpensItsPage();
    void sigtermWhileRemoving();
    void sigtermWhileRemovingChild();
    void secondStartBringsWindowBack();
    void secondStartOfTheApplication();

private:
    // Looks up a named descendant of the shared window through requireChild.
    template <typename T> T* child(const char* name) { return requireChild<T>(window, name); }

    // Created in initTestCase and deleted in cleanupTestCase.
    MainWindow* window = nullptr;
    // Folder where cases copy clips under the names they need; it is removed along with the test
    // object.
    QTemporaryDir work;
};

void TestMainWindow::initTestCase()
{
    window = new MainWindow;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The static instance must be this very window.
    QCOMPARE(MainWindow::instance(), window);
    // The home page is index 0; the cases below expect the removal workflow at 1 and the addition
    // workflow at 2.
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 0);
    QVERIFY(child<QPushButton>("menuHomeBtn")->isChecked());
    // onInit runs a second after construction and starts the silent update check.
    QTRY_VERIFY_WITH_TIMEOUT(Config::instance()->isUpdateChecked, 5000);
}

void TestMainWindow::cleanupTestCase()
{
    delete window;
}

// Runs before every case: closes leftover tips and clicks the home menu button, so each case
// starts on page 0 with no tip showing.
void TestMainWindow::init()
{
    hideTips();
    QTest::mouseClick(child<QPushButton>("menuHomeBtn"), Qt::LeftButton);
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 0);
}

// pageIndex is the stacked page of the tile's workflow; a text file must leave the window at home,
// while the upper-case .MKV extension is still accepted as video.
void TestMainWindow::homeTileDrop_data()
{
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<int>("pageIndex");
    QTest::addColumn<QString>("menu");
    QTest::newRow("text file stays home") << "videoRemoveBtn" << "notes.txt" << false << 1 << "menuRemoveBtn";
    QTest::newRow("upper-case MKV opens") << "videoRemoveBtn" << "clip.MKV" << true << 1 << "menuRemoveBtn";
    QTest::newRow("addition: text file stays home") << "videoAddBtn" << "notes.txt" << false << 2 << "menuAddBtn";
    QTest::newRow("addition: video opens") << "videoAddBtn" << "clip.mp4" << true << 2 << "menuAddBtn";
}

void TestMainWindow::homeTileDrop()
{
    QFETCH(QString, tile);
    QFETCH(QString, name);
    QFETCH(bool, opens);
    QFETCH(int, pageIndex);
    QFETCH(QString, menu);
    // Every row copies the same video bytes, so notes.txt is rejected by its name alone.
    const QString clip = TestMedia::clipWithLogo("mw_clip.mp4", 320, 180, 2.0, 20, 20, 40, 30);
    QVERIFY(!clip.isEmpty());
    const QString path = work.path() + "/" + name;
    // QFile::copy fails when the target exists, so a copy left by an earlier row is removed first.
    QFile::remove(path);
    QVERIFY(QFile::copy(clip, path));

    dropOn(child<QPushButton>(tile.toLatin1().constData()), path);
    // The warning tip shows exactly when the drop is rejected.
    QCOMPARE(tipShowing("Please add a video!"), !opens);
    auto* pages = child<QStackedWidget>("stackedWidget");
    QCOMPARE(pages->currentIndex(), opens ? pageIndex : 0);
    QCOMPARE(child<QPushButton>(menu.toLatin1().constData())->isChecked(), opens);
    QCOMPARE(child<QPushButton>("menuHomeBtn")->isChecked(), !opens);
    if (opens) {
        QWidget* workflow = pages->widget(pageIndex);
        // The workflow page's own inner stack moves to index 1 and its title shows the dropped
        // file name.
        QCOMPARE(workflow->findChild<QStackedWidget*>("stackedWidget")->currentIndex(), 1);
        QCOMPARE(workflow->findChild<QLabel*>("titleLabel")->text(), name);
        // The video size stays empty until the player has read the file, so this waits up to 20
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!workflow->findChild<ContainerWd*>()->getVideoSize().isEmpty(), 20000);
    }
}

void TestMainWindow::imageTilesOpenPhotoWorkflows_data()
{
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("menu");
    QTest::newRow("remove image") << "imageRemoveBtn" << "photoRemovePage" << "menuRemoveBtn";
    QTest::newRow("add image") << "imageAddBtn" << "photoAddPage" << "menuAddBtn";
}

void TestMainWindow::imageTilesOpenPhotoWorkflows()
{
    QFETCH(QString, tile);
    QFETCH(QString, page);
    QFETCH(QString, menu);
    QTest::mouseClick(child<QPushButton>(tile.toLatin1().constData()), Qt::LeftButton);
    // Image tiles open their photo pages instead of showing the coming-soon tip.
    QVERIFY(!tipShowing("New Features are coming soon..."));
    auto* stack = child<QStackedWidget>("stackedWidget");
    QCOMPARE(stack->currentWidget(), child<QWidget>(page.toLatin1().constData()));
    QVERIFY(child<QPushButton>(menu.toLatin1().constData())->isChecked());
    QTest::mouseClick(child<QPushButton>("menuHomeBtn"), Qt::LeftButton);
    QCOMPARE(stack->currentIndex(), 0);
}

void TestMainWindow::maximiseAndRestoreSwapButtons()
{
    auto* maxBtn = child<QPushButton>("maxBtn");
    auto* resBtn = child<QPushButton>("resBtn");
    // Only one of the two buttons is visible at a time.
    QVERIFY(maxBtn->isVisible() && !resBtn->isVisible());
    const QRect normal = window->geometry();
    QTest::mouseClick(maxBtn, Qt::LeftButton);
    // The buttons swap at once on the click, while the maximised state comes later from the window
    // manager, hence the QTRY checks.
    QVERIFY(!maxBtn->isVisible() && resBtn->isVisible());
    QTRY_VERIFY(window->isMaximized());
    QTest::mouseClick(resBtn, Qt::LeftButton);
    QVERIFY(maxBtn->isVisible() && !resBtn->isVisible());
    QTRY_VERIFY(!window->isMaximized());
    // Restoring brings back the size the window had before maximising.
    QTRY_COMPARE(window->geometry().size(), normal.size());
}

void TestMainWindow::closeWhileRemovingAnsweredNo_data()
{
    QTest::addColumn<bool>("adding");
    QTest::newRow("removal") << false;
    QTest::newRow("addition") << true;
}

void TestMainWindow::closeWhileRemovingAnsweredNo()
{
    QFETCH(bool, adding);
    // A 40-second 720p clip, so the job is still running while the close question is being
    // answered.
    const QString clip = TestMedia::make("wf_long.mp4", {
        "-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=30:duration=40",
        "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    QVERIFY(!clip.isEmpty());
    const QString path = work.path() + "/long.mp4";
    QFile::remove(path);
    QVERIFY(QFile::copy(clip, path));
    dropOn(child<QPushButton>(adding ? "videoAddBtn" : "videoRemoveBtn"), path);
    // Both pages are VideoWorkflowPage; the static_cast gives the two branches of the conditional
    // a common type.
    auto* workflow = adding ? static_cast<VideoWorkflowPage*>(child<VideoAddPage>("videoAddPage"))
                            : child<VideoRemovePage>("videoRemovePage");
    // The queue is checked for the kind this workflow starts: Overlay for the addition, Removal
    // for the removal.
    const JobSpec::Kind kind = adding ? JobSpec::Kind::Overlay : JobSpec::Kind::Removal;
    auto running = [kind] { return JobQueue::instance()->hasActive(kind); };
    auto* layer = workflow->findChild<ContainerWd*>();
    QTRY_VERIFY_WITH_TIMEOUT(!layer->getVideoSize().isEmpty(), 20000);
    if (adding)
        layer->addTextWidget();
    else
        layer->addRemoveWidget();
    // Exactly one mark, so the start button has something to process.
    QCOMPARE(layer->widgetCount(), 1);
    QTest::mouseClick(workflow->findChild<QPushButton*>("startBtn"), Qt::LeftButton);
    // Starting enters the processing state and registers an active job before the click returns.
    QVERIFY(workflow->isProcessing());
    QVERIFY(running());

    QStringList seen;
    // Tracks the dialog already answered; QPointer turns null if that dialog is deleted, so the
    // same dialog is not answered twice on later ticks.
    QPointer<QWidget> handled;
    QTimer answer;
    // The close click at the end blocks inside the dialog's own event loop, and this timer still
    // fires there every 30 ms to find and answer it.
    connect(&answer, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == handled)
            return;
        // On the first dialog, a second close request is made while it is open; the check below
        // requires that this opens no second dialog.
        if (!handled)
            window->close();   // the window manager asks too, while the question is open
        handled = modal;
        seen << modal->metaObject()->className();
        // cancelBtn answers no; singleShot clicks it after this slot has returned rather than
        // inside the timer callback.
        if (auto* no = modal->findChild<QPushButton*>("cancelBtn"))
            QTimer::singleShot(0, no, &QPushButton::click);
    });
    answer.start(30);
    QTest::mouseClick(child<QPushButton>("closeBtn"), Qt::LeftButton);
    answer.stop();
    // Exactly one QuitProcessMessageBox, even though the window was asked to close twice.
    QCOMPARE(seen, QStringList{"QuitProcessMessageBox"});
    QVERIFY(window->isVisible());
    QVERIFY(workflow->isProcessing());
    QVERIFY(running());
    // Time for a wrongly cancelled job to end.
    QTest::qWait(300);
    QVERIFY(running());

    // Cancelled directly: the job leaves the queue at once and the output long(1).mp4 must not
    // remain.
    workflow->on_cancelBtn_clicked();
    QVERIFY(!running());
    QTRY_VERIFY(!QFile::exists(work.path() + "/long(1).mp4"));
    // Back on the landing page, without its boxes, for the next case.
    QMetaObject::invokeMethod(workflow, adding ? "on_addVideoMarkPage_sReturn" : "on_removeVideoMarkPage_sReturn");
}

// Quitting ends the process at once; run that part in a child copy of this
// test and look at what it leaves behind.
void TestMainWindow::closeWhileRemovingAnsweredYes()
{
    // The child copies its source into this folder and writes there; the parent passes the path
    // through an environment variable and inspects the folder after the child has exited.
    QTemporaryDir dir;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PLUMORA_QUIT_CHILD_DIR", dir.path());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Runs this same test binary with only the child case named, so that case alone runs.
    child.start(QCoreApplication::applicationFilePath(), {"closeWhileRemovingAnsweredYesChild"});
    // Up to two minutes for the child to quit.
    QVERIFY(child.waitForFinished(120000));
    const QString out = QString::fromLocal8Bit(child.readAll());
    // Output is merged into one channel; the child logs the answered dialog's class name before
    // clicking.
    QVERIFY2(out.contains("QuitProcessMessageBox answered"), qPrintable(out));
    // Ended by the quit itself, not by the end of the child's test run.
    QVERIFY2(!out.contains("Totals:"), qPrintable(out));
    // A normal exit with code 0 means the quit path ended the process cleanly.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);

    // Retried because ffmpeg processes started by the child may take a moment to go away after it
    // exits.
    QTRY_COMPARE(ffmpegWritingInto(dir.path()), 0);
    // No partial output and no lock files left in the user's folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(", "), QString("long.mp4"));
}

void TestMainWindow::closeWhileRemovingAnsweredYesChild()
{
    // Set only by the parent case; in a normal run it is empty and this case is skipped.
    const QString dir = qEnvironmentVariable("PLUMORA_QUIT_CHILD_DIR");
    if (dir.isEmpty())
        QSKIP("runs only as the child of closeWhileRemovingAnsweredYes");
    const QString clip = TestMedia::make("wf_long.mp4", {
        "-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=30:duration=40",
        "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    QVERIFY(!clip.isEmpty());
    const QString path = dir + "/long.mp4";
    // The folder is new, so no earlier copy has to be removed.
    QVERIFY(QFile::copy(clip, path));
    dropOn(child<QPushButton>("videoRemoveBtn"), path);
    auto* removal = child<VideoRemovePage>("videoRemovePage");
    auto* layer = removal->findChild<ContainerWd*>();
    QTRY_VERIFY_WITH_TIMEOUT(!layer->getVideoSize().isEmpty(), 20000);
    layer->addRemoveWidget();
    QTest::mouseClick(removal->findChild<QPushButton*>("startBtn"), Qt::LeftButton);
    QVERIFY(JobQueue::instance()->hasActive(JobSpec::Kind::Removal));
    // ffmpeg is writing (under a hidden name until the result is complete).
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(dir + "/.long(1).mp4.part").size() > 0, 20000);

    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // After stop, a tick that was already queued finds the timer inactive and does nothing, so
        // the dialog is answered once.
        if (!modal || !answer.isActive())
            return;
        answer.stop();
        // This is the line the parent looks for in the merged output.
        qInfo("%s answered", modal->metaObject()->className());
        if (auto* yes = modal->findChild<QPushButton*>("yesBtn"))
            QTimer::singleShot(0, yes, &QPushButton::click);
    });
    answer.start(30);
    // Answering yes must end the process from inside this click, so control should never come back
    // here.
    QTest::mouseClick(child<QPushButton>("closeBtn"), Qt::LeftButton);
    // Reaching this line means the quit did not end the process; the parent also sees the test
    // totals printed.
    QFAIL("the application is still running after quitting");
}

void TestMainWindow::startRequestOpensItsPage_data()
{
    QTest::addColumn<QString>("name");      // file in the work folder; empty: none
    QTest::addColumn<int>("page");          // StartPage
    QTest::addColumn<int>("shownPage");     // stacked page afterwards
    QTest::addColumn<QString>("tip");

    // Start pages are passed as int in the data table and turned back into StartPage in the case.
    const int remove = int(StartPage::Remove);
    QTest::newRow("video on removal") << "start.mp4" << remove << 1 << QString();
    QTest::newRow("removal page alone") << QString() << remove << 1 << QString();
    // start.txt holds video bytes yet is rejected by name; gone.mp4 is never created, so the
    // missing file is rejected.
    QTest::newRow("not a video") << "start.txt" << remove << 0 << "Please add a video!";
    QTest::newRow("missing video") << "gone.mp4" << remove << 0 << "Please add a video!";
    QTest::newRow("video on addition") << "start.mp4" << int(StartPage::Add) << 2 << QString();
    QTest::newRow("addition page alone") << QString() << int(StartPage::Add) << 2 << QString();
}

void TestMainWindow::startRequestOpensItsPage()
{
    QFETCH(QString, name);
    QFETCH(int, page);
    QFETCH(int, shownPage);
    QFETCH(QString, tip);
    const QString clip = TestMedia::clipWithLogo("mw_clip.mp4", 320, 180, 2.0, 20, 20, 40, 30);
    QVERIFY(!clip.isEmpty());
    // Both files are recreated for every row, because QFile::copy fails when the target exists.
    for (const char* n : {"start.mp4", "start.txt"}) {
        QFile::remove(work.path() + "/" + n);
        QVERIFY(QFile::copy(clip, work.path() + "/" + n));
    }
    // An empty name gives an empty path: a request to open the page without a file.
    const QString path = name.isEmpty() ? QString() : work.path() + "/" + name;

    // Called directly, as the window would be handed a request from a later start.
    window->openStartRequest(StartRequest{StartPage(page), path});
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), shownPage);
    // Each tip shows exactly when it is the row's expected tip; an empty tip means neither may
    // show.
    for (const QString& t : {QString("Please add a video!"), QString("New Features are coming soon...")})
        QCOMPARE(tipShowing(t), t == tip);
    // File checks apply only when a workflow page opened with a file.
    if (shownPage > 0 && !path.isEmpty()) {
        QWidget* workflow = child<QStackedWidget>("stackedWidget")->widget(shownPage);
        QCOMPARE(workflow->findChild<QLabel*>("titleLabel")->text(), name);
        QTRY_VERIFY_WITH_TIMEOUT(!workflow->findChild<ContainerWd*>()->getVideoSize().isEmpty(), 20000);
    }
}

// SIGTERM through the application's own hook while a job runs: the job is
// cancelled and the process ends cleanly, leaving only the source behind.
void TestMainWindow::sigtermWhileRemoving()
{
    // Same child-process pattern as closeWhileRemovingAnsweredYes, with SIGTERM as the way out.
    QTemporaryDir dir;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PLUMORA_SIGTERM_CHILD_DIR", dir.path());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"sigtermWhileRemovingChild"});
    QVERIFY(child.waitForFinished(120000));
    const QString out = QString::fromLocal8Bit(child.readAll());
    QVERIFY2(out.contains("SIGTERM sent"), qPrintable(out));
    QVERIFY2(!out.contains("Totals:"), qPrintable(out));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QTRY_COMPARE(ffmpegWritingInto(dir.path()), 0);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(", "), QString("long.mp4"));
}

void TestMainWindow::sigtermWhileRemovingChild()
{
    const QString dir = qEnvironmentVariable("PLUMORA_SIGTERM_CHILD_DIR");
    if (dir.isEmpty())
        QSKIP("runs only as the child of sigtermWhileRemoving");
    // As main() wires it.
    connect(UnixSignals::install(qApp), &UnixSignals::terminateRequested, window, &MainWindow::quitNow);
    const QString clip = TestMedia::make("wf_long.mp4", {
        "-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=30:duration=40",
        "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    QVERIFY(!clip.isEmpty());
    const QString path = dir + "/long.mp4";
    QVERIFY(QFile::copy(clip, path));
    dropOn(child<QPushButton>("videoRemoveBtn"), path);
    auto* removal = child<VideoRemovePage>("videoRemovePage");
    auto* layer = removal->findChild<ContainerWd*>();
    QTRY_VERIFY_WITH_TIMEOUT(!layer->getVideoSize().isEmpty(), 20000);
    layer->addRemoveWidget();
    QTest::mouseClick(removal->findChild<QPushButton*>("startBtn"), Qt::LeftButton);
    QVERIFY(JobQueue::instance()->hasActive(JobSpec::Kind::Removal));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(dir + "/.long(1).mp4.part").size() > 0, 20000);
    // Printed before the signal, so the parent can tell that the child reached this point.
    qInfo("SIGTERM sent");
    ::kill(::getpid(), SIGTERM);
    // The handler ends the process from the event loop; running on is the fault.
    QTest::qWait(10000);
    // Reaching this line means the signal did not end the process.
    QFAIL("the application is still running after SIGTERM");
}

void TestMainWindow::secondStartBringsWindowBack()
{
    // Socket path inside the work folder, so it cannot meet a real running instance.
    const QString name = work.path() + "/serve.socket";
    SingleInstance single(name);
    // Must succeed, making this object the instance that serves later starts on this name.
    QVERIFY(single.tryRun());
    // The window serves requests through it; it is reset to nullptr at the end because single is
    // destroyed when this case returns.
    window->setSingleInstance(&single);
    // Minimised first, so coming back to the front can be observed.
    window->showMinimized();
    QTRY_VERIFY(window->isMinimized());

    // A later start without a file, from its own thread as it would block
    // this one waiting for the answer.
    QThread* later = QThread::create([name] { SingleInstance(name).tryRun(StartRequest{}); });
    later->start();
    // The thread ends once its request has been answered.
    QTRY_VERIFY(later->isFinished());
    delete later;
    QTRY_VERIFY_WITH_TIMEOUT(!window->isMinimized() && window->isVisible(), 3000);
    // A request without a file leaves the home page showing.
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 0);
    // No request stays pending in single once the window has served it.
    QVERIFY(!single.takeRequest());
    window->setSingleInstance(nullptr);
}

void TestMainWindow::secondStartOfTheApplication()
{
    // This window is the running instance; the real binary, started with a
    // file, is the second start. The runtime folder is this test's own.
    QTemporaryDir runtime;
    // Restricts the runtime folder to its owner.
    QVERIFY(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The binary is started with XDG_RUNTIME_DIR set to this folder, so it looks for the running
    // instance here instead of in the user's own runtime folder.
    SingleInstance single(runtime.path() + "/plumora.socket");
    QVERIFY(single.tryRun());
    window->setSingleInstance(&single);
    window->showMinimized();
    QTRY_VERIFY(window->isMinimized());

    const QString clip = TestMedia::clipWithLogo("mw_clip.mp4", 320, 180, 2.0, 20, 20, 40, 30);
    QVERIFY(!clip.isEmpty());
    // The space in the name checks that it arrives as one argument.
    QFile::remove(work.path() + "/handed over.mkv");
    QVERIFY(QFile::copy(clip, work.path() + "/handed over.mkv"));

    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    second.setProcessEnvironment(env);
    // The relative file name on the command line resolves against this folder.
    second.setWorkingDirectory(work.path());
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(PLUMORA_BINARY, {"handed over.mkv"});   // relative to its folder
    QVERIFY(second.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 30000);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 255);   // -1 as an exit status

    // Served within about a second: to the front, the file on the removal page.
    QTRY_VERIFY_WITH_TIMEOUT(!window->isMinimized() && window->isVisible(), 3000);
    // A video file handed over without a page opens on the removal page, index 1.
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 1);
    auto* removal = child<VideoRemovePage>("videoRemovePage");
    QCOMPARE(removal->findChild<QLabel*>("titleLabel")->text(), QString("handed over.mkv"));
    QTRY_VERIFY_WITH_TIMEOUT(!removal->findChild<ContainerWd*>()->getVideoSize().isEmpty(), 20000);
    // Detached before single is destroyed at the end of this case.
    window->setSingleInstance(nullptr);
}

PLUMORA_TEST_MAIN_WITH_HOME(TestMainWindow, QApplication)
#include "tst_main_window.moc"
