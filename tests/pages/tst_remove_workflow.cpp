// Drives the removal page as a user would: a video dropped on the landing
// page, areas drawn with the mouse over the playing preview, Start, the
// progress bar and the result dialogs, with the real ffmpeg program.
#include <QDir>
#include <functional>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QtTest>

#include "ModalAnswerer.h"
#include "RequireChild.h"
#include "TestHome.h"
#include "TestDrop.h"
#include "TipProbe.h"
#include "TestMedia.h"
#include "base/Letterbox.h"
#include "app/Config.h"
#include "jobs/JobQueue.h"
#include "app/StoragePath.h"
#include "common/FunctionTransfer.h"
#include "pages/RemoveHomePage.h"
#include "pages/VideoRemovePage.h"
#include "uikit/AutoCloseFloatTip.h"
#include "uikit/RemoveSuccessMessageBox.h"
#include "player/VideoPlayer.h"
#include "preview/ContainerWd.h"

namespace {

// The logo's box in the pixels of the 480x270 logo clip made in initTestCase.
const QRect kLogo(200, 40, 80, 48);

bool isLogoColour(QRgb c)
{
    // The logo colour is told apart by high red and blue with low green.
    return qRed(c) > 190 && qGreen(c) < 80 && qBlue(c) > 190;
}

// Share of the logo's pixels that still carry its colour.
double logoShare(const QImage& frame)
{
    int hits = 0, total = 0;
    for (int y = kLogo.top() + 4; y < kLogo.bottom() - 4; ++y)
        for (int x = kLogo.left() + 4; x < kLogo.right() - 4; ++x, ++total)
            hits += isLogoColour(frame.pixel(x, y)) ? 1 : 0;
    // A zero total gives 0 rather than a division by zero.
    return total ? double(hits) / total : 0.0;
}

} // namespace

class TestRemoveWorkflow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startToFinish_data();
    void startToFinish();
    void dropOnLanding_data();
    void dropOnLanding();
    void progressIsClamped_data();
    void progressIsClamped();
    void sourceDeletedBeforeStart();
    void areasOnlyOverBarsDoNotStart();
    void cancelThenFailedRun();
    void backWhileProcessing();
    void locationChoiceFollowsSetting();

private:
    // Looks up a named child of the current page through requireChild.
    template <typename T> T* child(const char* name) { return requireChild<T>(page, name); }
    QString copyClip(const QString& clip, const QString& folder, const QString& name);
    // Opens the video by a drop on the landing page and waits for pictures.
    void openAndWaitForPicture(const QString& path);
    // Draws one area with the mouse over the given rectangle in video pixels.
    void drawArea(const QRect& videoRect);
    void clickStart();

    QString logoClip;
    QString longClip;
    QWidget* window = nullptr;
    VideoRemovePage* page = nullptr;
    QTemporaryDir* work = nullptr;
};

void TestRemoveWorkflow::initTestCase()
{
    FunctionTransfer::init(QThread::currentThreadId());
    VideoPlayer::initLibraries();
    // The logo is drawn at kLogo's position and size, so the checks on kLogo measure the removal.
    logoClip = TestMedia::clipWithLogo("wf_logo.mp4", 480, 270, 4.0, kLogo.x(), kLogo.y(),
                                       kLogo.width(), kLogo.height());
    QVERIFY(!logoClip.isEmpty());
    // Long and large enough that the job is still running while the test acts.
    longClip = TestMedia::make("wf_long.mp4", {
        "-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=30:duration=40",
        "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    QVERIFY(!longClip.isEmpty());
    // The source must really show the logo colour at kLogo's centre; otherwise a clean result
    // later would prove nothing.
    QVERIFY(isLogoColour(TestMedia::frameAt(logoClip, 1.0).pixel(kLogo.center())));
}

void TestRemoveWorkflow::init()
{
    // Every test gets a new window and page, so no areas, page state or open file carry over.
    work = new QTemporaryDir;
    window = new QWidget;
    window->resize(1100, 700);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    page = new VideoRemovePage(window);
    layout->addWidget(page);
    AutoCloseFloatTip::setMainWindow(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Set after every page build because startToFinish switches to a custom folder.
    StoragePath::instance()->setUseSourcePath(true);
}

void TestRemoveWorkflow::cleanup()
{
    // No job of one test may outlive it.
    if (page->isProcessing())
        page->on_cancelBtn_clicked();
    // Up to 10 seconds for the queue to drop every removal job.
    QTRY_VERIFY_WITH_TIMEOUT(!JobQueue::instance()->hasActive(JobSpec::Kind::Removal), 10000);
    delete window;
    window = nullptr;
    page = nullptr;
    // Lets the deleted window's deferred deletions (a cancelled job removes
    // its lock files then) run before the work folder goes.
    QTest::qWait(100);
    delete work;
    work = nullptr;
}

QString TestRemoveWorkflow::copyClip(const QString& clip, const QString& folder, const QString& name)
{
    // An existing file is removed first because QFile::copy does not overwrite.
    QDir().mkpath(folder);
    const QString path = folder + "/" + name;
    QFile::remove(path);
    return QFile::copy(clip, path) ? path : QString();
}

void TestRemoveWorkflow::openAndWaitForPicture(const QString& path)
{
    // Opening goes through a drop, as a user would do it, not through a direct call.
    dropOn(child<RemoveHomePage>("removeHomePage"), path);
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 1);
    auto* layer = page->findChild<ContainerWd*>();
    QVERIFY(layer);
    // The video size stays empty until a first picture is decoded, so this waits for it.
    QTRY_VERIFY_WITH_TIMEOUT(!layer->getVideoSize().isEmpty(), 20000);
}

void TestRemoveWorkflow::drawArea(const QRect& videoRect)
{
    auto* layer = page->findChild<ContainerWd*>();
    QVERIFY(layer);
    // Maps video pixels to the layer the same way the picture is fitted, so the area lands on the
    // intended video pixels.
    const Letterbox fit(layer->getVideoSize(), layer->size());
    auto toLayer = [&](QPoint v) { return fit.toDisplay(v); };
    const QPoint from = toLayer(videoRect.topLeft());
    // One pixel past the inclusive bottomRight, so the drag spans the full rectangle.
    const QPoint to = toLayer(videoRect.bottomRight() + QPoint(1, 1));
    QTest::mousePress(layer, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(layer, (from + to) / 2);
    QTest::mouseMove(layer, to);
    QTest::mouseRelease(layer, Qt::LeftButton, Qt::NoModifier, to);
}

void TestRemoveWorkflow::clickStart()
{
    auto* start = child<QPushButton>("startBtn");
    // Start shows only once an area exists, so a hidden button means an earlier step failed.
    QVERIFY(start->isVisible());
    QTest::mouseClick(start, Qt::LeftButton);
}

void TestRemoveWorkflow::startToFinish_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("expectedName");
    // The source folder already holds clip.mp4, so the output takes the free name clip(1).mp4; the
    // empty custom folder keeps clip.mp4.
    QTest::newRow("source folder") << "source" << "clip(1).mp4";
    QTest::newRow("custom folder") << "custom" << "clip.mp4";
    QTest::newRow("deleted custom folder falls back to Videos") << "gone" << "clip.mp4";
}

void TestRemoveWorkflow::startToFinish()
{
    QFETCH(QString, mode);
    QFETCH(QString, expectedName);
    const QString srcDir = work->path() + "/src";
    const QString source = copyClip(logoClip, srcDir, "clip.mp4");
    QVERIFY(!source.isEmpty());

    QString outDir = srcDir;
    if (mode != "source") {
        // The trailing slash checks that a chosen path ending in a separator still works.
        const QString custom = work->path() + "/out/";
        QDir().mkpath(custom);
        // A folder is chosen first, and then the Custom option is clicked to switch to it.
        StoragePath::instance()->chooseLocation(custom);
        QTest::mouseClick(child<QWidget>("customWd"), Qt::LeftButton);
        QVERIFY(child<QPushButton>("customCheck")->isChecked());
        QVERIFY(!StoragePath::instance()->isUseSourcePath());
        // The location display is a button named lineEdit; it is enabled only while Custom is
        // selected.
        QVERIFY(child<QPushButton>("lineEdit")->isEnabled());
        outDir = work->path() + "/out";
        if (mode == "gone") {
            // Both the chosen folder and Videos are gone: the output goes to
            // Videos, which is made again.
            QVERIFY(QDir(custom).removeRecursively());
            const QString videos = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
            QVERIFY(QDir(videos).removeRecursively());
            outDir = videos;
        }
    }

    openAndWaitForPicture(source);
    // A failing QVERIFY inside the helper returns only from the helper, so the test stops here
    // itself.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(child<QLabel>("titleLabel")->text(), QString("clip.mp4"));
    QVERIFY(child<QPushButton>("noneBtn")->isVisible());
    // With no area yet, a button named noneBtn shows in place of Start.
    QVERIFY(!child<QPushButton>("startBtn")->isVisible());

    // Two areas: the left half of the logo, then the whole logo. The filters
    // run in box order, so the last one sees only clean picture around it.
    drawArea(QRect(kLogo.x() - 6, kLogo.y() - 6, kLogo.width() / 2 + 6, kLogo.height() + 12));
    drawArea(kLogo.adjusted(-8, -8, 8, 8));
    auto* layer = page->findChild<ContainerWd*>();
    QCOMPARE(layer->widgetCount(), 2);
    QVERIFY(child<QPushButton>("startBtn")->isVisible());
    QVERIFY(!child<QPushButton>("noneBtn")->isVisible());

    // Keeps the highest value the bar ever took during the run.
    int maxProgress = -1;
    connect(child<QProgressBar>("progressBar"), &QProgressBar::valueChanged, this,
            [&](int v) { maxProgress = qMax(maxProgress, v); });
    ModalAnswerer answerer;
    // The lock files are gone by the time the result dialog shows.
    int locksAtDialog = -1;
    // Runs when a dialog shows and counts lock files in both folders at that moment.
    answerer.onDialog = [&] {
        locksAtDialog = QDir(srcDir).entryList({"temp*"}, QDir::Files).size()
                      + QDir(outDir).entryList({"temp*"}, QDir::Files).size();
    };
    const QStringList srcBefore = QDir(srcDir).entryList({"temp*"}, QDir::Files);
    // No lock files may exist before Start, so any found after it belong to this run.
    QVERIFY(srcBefore.isEmpty());
    clickStart();
    QVERIFY(page->isProcessing());
    QVERIFY(child<QWidget>("processingWd")->isVisible());
    // The percentage text starts at 0.
    QCOMPARE(child<QLabel>("numberLabel")->text(), QString("0"));
    // The lock files carry one stamp, beside the source and in the output folder.
    const QStringList srcLocks = QDir(srcDir).entryList({"temp*"}, QDir::Files);
    QCOMPARE(srcLocks.size(), 1);
    // The lock beside the source has a twin of the same name in the output folder.
    QVERIFY(QFile::exists(outDir + "/" + srcLocks.first()));

    // Up to two minutes for the real ffmpeg run to end in the success dialog.
    QTRY_VERIFY_WITH_TIMEOUT(answerer.seen.contains("RemoveSuccessMessageBox"), 120000);
    const QString dest = outDir + "/" + expectedName;
    // The dialog reports the exact output path picked by the folder rule of the data row.
    QCOMPARE(answerer.destPath, dest);
    QCOMPARE(answerer.messages.last(),
             QString("Congratulations! The watermark has been successfully removed."));
    QVERIFY(!page->isProcessing());
    QVERIFY(!child<QWidget>("processingWd")->isVisible());
    QVERIFY(child<QPushButton>("startBtn")->isVisible());
    QVERIFY2(maxProgress > 0, "the bar never showed progress");
    // The bar must have moved and never passed 100.
    QVERIFY(maxProgress <= 100);

    QVERIFY(QFile::exists(dest));
    // More than 3 seconds of output shows the clip was not cut short.
    QVERIFY(TestMedia::durationOf(dest) > 3.0);
    // The source still shows the logo at 2 seconds, while the result must keep under 5% of its
    // colour.
    QVERIFY(logoShare(TestMedia::frameAt(source, 2.0)) > 0.9);
    QVERIFY2(logoShare(TestMedia::frameAt(dest, 2.0)) < 0.05, "the logo is still there");
    QCOMPARE(locksAtDialog, 0);
    // Nothing but the result is left beside it.
    QVERIFY(QDir(outDir).entryList({".*.part"}, QDir::Files | QDir::Hidden).isEmpty());
    // The folder of the last opened video is remembered.
    QCOMPARE(Config::instance()->openVideoDir(), srcDir);
}

void TestRemoveWorkflow::dropOnLanding_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("opens");
    // The extension check ignores case, so MOVIE.MKV opens.
    QTest::newRow("upper-case MKV") << "MOVIE.MKV" << true;
    QTest::newRow("text file") << "notes.txt" << false;
}

void TestRemoveWorkflow::dropOnLanding()
{
    QFETCH(QString, name);
    QFETCH(bool, opens);
    const QString path = copyClip(logoClip, work->path(), name);
    // Counts how often the landing page asks to open a file.
    QSignalSpy opened(child<RemoveHomePage>("removeHomePage"), &RemoveHomePage::sOpenFile);
    dropOn(child<RemoveHomePage>("removeHomePage"), path);
    QCOMPARE(opened.count(), opens ? 1 : 0);
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), opens ? 1 : 0);
    // A refused drop shows this tip; an accepted one shows none.
    QCOMPARE(tipShowing("Please add a video!"), !opens);
    if (opens)
        QCOMPARE(child<QLabel>("titleLabel")->text(), name);
}

void TestRemoveWorkflow::progressIsClamped_data()
{
    QTest::addColumn<int>("reported");
    QTest::addColumn<int>("shown");
    QTest::newRow("negative") << -3 << 0;
    QTest::newRow("inside") << 42 << 42;
    QTest::newRow("above") << 105 << 100;
}

void TestRemoveWorkflow::progressIsClamped()
{
    QFETCH(int, reported);
    QFETCH(int, shown);
    // The progress slot is called directly, with no job, to check clamping into 0..100 on the bar
    // and in the text.
    page->on_removeProcess_sProcess(reported);
    QCOMPARE(child<QProgressBar>("progressBar")->value(), shown);
    QCOMPARE(child<QLabel>("numberLabel")->text(), QString::number(shown));
}

void TestRemoveWorkflow::sourceDeletedBeforeStart()
{
    const QString source = copyClip(logoClip, work->path(), "gone.mp4");
    openAndWaitForPicture(source);
    if (QTest::currentTestFailed())
        return;
    drawArea(kLogo);
    // The source disappears after the area is drawn but before Start.
    QVERIFY(QFile::remove(source));
    ModalAnswerer answerer;
    clickStart();
    // The only dialog is the file-not-found one, and no job is queued.
    QCOMPARE(answerer.seen, QStringList{"FileNotExistsMessageBox"});
    QVERIFY(!page->isProcessing());
    QVERIFY(!JobQueue::instance()->hasActive(JobSpec::Kind::Removal));
    QVERIFY(!child<QWidget>("processingWd")->isVisible());
    // Nothing is left in the work folder: the source is gone and no lock files were made.
    QCOMPARE(QDir(work->path()).entryList(QDir::Files), QStringList());
}

void TestRemoveWorkflow::areasOnlyOverBarsDoNotStart()
{
    const QString source = copyClip(logoClip, work->path(), "bars.mp4");
    openAndWaitForPicture(source);
    if (QTest::currentTestFailed())
        return;
    // The page is wider than the clip, so the picture has bars at its sides.
    auto* layer = page->findChild<ContainerWd*>();
    const QSize video = layer->getVideoSize();
    // The picture rect's x is the width of the left bar.
    const int barWidth = Letterbox(video, layer->size()).pictureRect().x();
    QVERIFY2(barWidth > 60, "the layer must have bars at its sides");
    // The whole drag stays inside the left bar, from x=2 to 8 pixels short of the picture.
    QTest::mousePress(layer, Qt::LeftButton, Qt::NoModifier, QPoint(2, 40));
    QTest::mouseMove(layer, QPoint(30, 60));
    QTest::mouseMove(layer, QPoint(barWidth - 8, 90));
    QTest::mouseRelease(layer, Qt::LeftButton, Qt::NoModifier, QPoint(barWidth - 8, 90));
    // An area is still made, but it covers no video pixels.
    QCOMPARE(layer->widgetCount(), 1);

    ModalAnswerer answerer;
    clickStart();
    // Start is refused with a tip rather than a dialog.
    QVERIFY(answerer.seen.isEmpty());
    QVERIFY(!page->isProcessing());
    QVERIFY(!JobQueue::instance()->hasActive(JobSpec::Kind::Removal));
    QVERIFY(tipShowing("No area covers the picture."));
    // Only the source remains, with no lock files and no output.
    QCOMPARE(QDir(work->path()).entryList(QDir::Files), QStringList{"bars.mp4"});
}

void TestRemoveWorkflow::cancelThenFailedRun()
{
    const QString source = copyClip(longClip, work->path(), "clip.mp4");
    // clip.mp4 already exists in this folder, so the output gets the "(1)" name.
    const QString dest = work->path() + "/clip(1).mp4";
    // ffmpeg writes under a hidden name until the result is complete.
    const QString temp = work->path() + "/.clip(1).mp4.part";
    openAndWaitForPicture(source);
    if (QTest::currentTestFailed())
        return;
    drawArea(QRect(100, 100, 200, 100));
    ModalAnswerer answerer;

    clickStart();
    QVERIFY(JobQueue::instance()->hasActive(JobSpec::Kind::Removal));
    // Waits until ffmpeg has written into the part file, so the cancel hits a run in progress.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(temp).size() > 0, 20000);
    QVERIFY(!QFile::exists(dest));
    QTest::mouseClick(child<QPushButton>("cancelBtn"), Qt::LeftButton);
    // Idle at once, without waiting for the program to end.
    QVERIFY(!page->isProcessing());
    QVERIFY(!child<QWidget>("processingWd")->isVisible());
    QVERIFY(child<QPushButton>("startBtn")->isVisible());
    QVERIFY(!JobQueue::instance()->hasActive(JobSpec::Kind::Removal));
    // The part file goes away after the cancel, possibly a moment later, hence the retrying check.
    QTRY_VERIFY(!QFile::exists(temp));
    QVERIFY(!QFile::exists(dest));
    QVERIFY(answerer.seen.isEmpty());

    // The source turns into something ffmpeg cannot read: the run fails.
    {
        QFile f(source);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // 4096 bytes of 'x' replace the video, so the next run reads garbage.
        f.write(QByteArray(4096, 'x'));
    }
    clickStart();
    QTRY_VERIFY_WITH_TIMEOUT(answerer.seen.contains("FailedMessageBox"), 30000);
    QCOMPARE(answerer.messages.last(), QString("The process failed. Please re-upload the video."));
    // ffmpeg's own words on why, below the message.
    QCOMPARE(answerer.reasons.last(), source + ": Invalid data found when processing input");
    QVERIFY(!page->isProcessing());
    QVERIFY(!QFile::exists(dest));
    // Hidden files are listed too, so no .part file may remain beside the source.
    QTRY_COMPARE(QDir(work->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"clip.mp4"});
}

void TestRemoveWorkflow::backWhileProcessing()
{
    const QString source = copyClip(longClip, work->path(), "clip.mp4");
    const QString dest = work->path() + "/clip(1).mp4";
    openAndWaitForPicture(source);
    if (QTest::currentTestFailed())
        return;
    drawArea(QRect(100, 100, 200, 100));
    auto* stack = child<QStackedWidget>("stackedWidget");

    {
        ModalAnswerer answerer;
        answerer.answer("CancelProcessMessageBox", "cancelBtn");   // NO
        clickStart();
        // Back while processing asks first; answering no keeps the job, the editing view and the
        // drawn area.
        QTest::mouseClick(child<QPushButton>("returnBtn"), Qt::LeftButton);
        QCOMPARE(answerer.seen, QStringList{"CancelProcessMessageBox"});
        QVERIFY(page->isProcessing());
        QVERIFY(JobQueue::instance()->hasActive(JobSpec::Kind::Removal));
        QCOMPARE(stack->currentIndex(), 1);
        QCOMPARE(page->findChild<ContainerWd*>()->widgetCount(), 1);
    }
    {
        ModalAnswerer answerer;
        // This time the dialog is answered yes.
        answerer.answer("CancelProcessMessageBox", "yesBtn");
        QTest::mouseClick(child<QPushButton>("returnBtn"), Qt::LeftButton);
        QCOMPARE(answerer.seen, QStringList{"CancelProcessMessageBox"});
        QVERIFY(!page->isProcessing());
        QVERIFY(!JobQueue::instance()->hasActive(JobSpec::Kind::Removal));
        // The job is cancelled, the landing page shows again and the drawn areas are cleared.
        QCOMPARE(stack->currentIndex(), 0);
        QCOMPARE(page->findChild<ContainerWd*>()->widgetCount(), 0);
        QVERIFY(child<QPushButton>("noneBtn")->isVisible());
        QVERIFY(!child<QPushButton>("startBtn")->isVisible());
        // The output of the cancelled run never appears.
        QTRY_VERIFY(!QFile::exists(dest));
    }
}

void TestRemoveWorkflow::locationChoiceFollowsSetting()
{
    auto* sourceCheck = child<QPushButton>("sourceFolderCheck");
    auto* customCheck = child<QPushButton>("customCheck");
    auto* lineEdit = child<QPushButton>("lineEdit");
    // The source-folder option starts checked because init sets that setting.
    QVERIFY(sourceCheck->isChecked());
    QVERIFY(!lineEdit->isEnabled());

    QTest::mouseClick(child<QLabel>("label_9"), Qt::LeftButton);   // "Custom"
    QVERIFY(customCheck->isChecked() && !sourceCheck->isChecked());
    QVERIFY(lineEdit->isEnabled());
    QVERIFY(!StoragePath::instance()->isUseSourcePath());
    // The folder button's tooltip is checked after switching to Custom.
    QVERIFY(child<QPushButton>("folderBtn")->toolTip().contains("Open saved folder"));

    QTest::mouseClick(sourceCheck, Qt::LeftButton);
    QVERIFY(sourceCheck->isChecked() && !customCheck->isChecked());
    QVERIFY(!lineEdit->isEnabled());
    QVERIFY(StoragePath::instance()->isUseSourcePath());

    // A change of the setting elsewhere moves the mark; a chosen folder shows.
    StoragePath::instance()->setUseSourcePath(false);
    QVERIFY(customCheck->isChecked());
    const QString folder = work->path() + "/chosen/";
    QDir().mkpath(folder);
    StoragePath::instance()->chooseLocation(folder);
    // The update may come later, so this retries; the path is shown with native separators.
    QTRY_VERIFY(lineEdit->text().endsWith(QDir::toNativeSeparators("/chosen/")));
    // Either the full folder fits, or it is shortened and the full path is in the tooltip.
    QVERIFY(lineEdit->text() == QDir::toNativeSeparators(folder)
            || lineEdit->toolTip().contains(QDir::toNativeSeparators(folder)));

    // A deep folder is shortened in the middle to fit, whole in the tooltip;
    // a '&' in it is shown as a letter, not taken as a shortcut mark.
    const QString deep = work->path() + "/R&D/" + QString(80, 'x') + "/final";
    QDir().mkpath(deep);
    StoragePath::instance()->chooseLocation(deep);
    QTRY_VERIFY2(lineEdit->text().endsWith("final/"), qPrintable(lineEdit->text()));
    QVERIFY(lineEdit->text().contains(QChar(0x2026)));
    // After removing escaped pairs "&&", no lone '&' may remain, since a lone one would be taken
    // as a shortcut mark on the button.
    QVERIFY(!QString(lineEdit->text()).remove("&&").contains('&'));
    // The shortened text must fit within the button's width.
    QVERIFY(lineEdit->fontMetrics().horizontalAdvance(lineEdit->text()) < lineEdit->width());
    // The tooltip holds the whole path, HTML-escaped, so the '&' shows as a letter.
    QVERIFY(lineEdit->toolTip().contains(QDir::toNativeSeparators(deep).toHtmlEscaped()));
}

PLUMORA_TEST_MAIN_WITH_HOME(TestRemoveWorkflow, QApplication)
#include "tst_remove_workflow.moc"
