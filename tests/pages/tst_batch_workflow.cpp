// Several files in the window: a drop of several files opens the first for
// marking and Start queues them all with the marks carried to each file's
// size; the output quality choice reaching the job.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include "ModalAnswerer.h"
#include "RequireChild.h"
#include "ScreenShot.h"
#include "TestDrop.h"
#include "TestHome.h"
#include "TestMedia.h"
#include "app/Config.h"
#include "app/StoragePath.h"
#include "common/FunctionTransfer.h"
#include "i18n/VantorTranslatorManage.h"
#include "jobs/JobQueue.h"
#include "pages/OutputQualityControl.h"
#include "pages/RemoveHomePage.h"
#include "pages/VideoRemovePage.h"
#include "platform/GraphicsEncoder.h"
#include "player/VideoPlayer.h"
#include "preview/ContainerWd.h"
#include "uikit/AutoCloseFloatTip.h"

// Lets addColumn and QFETCH carry the quality as test data.
Q_DECLARE_METATYPE(EncodePlan::Quality)

namespace {

// The logo of the small clip; the large clip has it at twice the place.
const QRect kLogo(200, 40, 80, 48);

// Bright red and blue with little green, the logo colour the clips are drawn with.
bool isLogoColour(QRgb c)
{
    return qRed(c) > 190 && qGreen(c) < 80 && qBlue(c) > 190;
}

// Share of the rectangle's inner pixels that carry the logo's colour.
double logoShare(const QImage& frame, const QRect& logo)
{
    // Only the rectangle shrunk by 4 px on each side is counted, so edge blur does not count;
    // kLogo gives 72x40 = 2880 pixels, and an empty rectangle gives 0.
    int hits = 0, total = 0;
    const QRect inner = logo.adjusted(4, 4, -4, -4);
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x, ++total)
            hits += isLogoColour(frame.pixel(x, y)) ? 1 : 0;
    return total ? double(hits) / total : 0.0;
}

JobSpec specOfRow(int row)
{
    JobQueue* queue = JobQueue::instance();
    // Reads the JobSpec stored in the queue model's row under SpecRole.
    return queue->data(queue->index(row), JobQueue::SpecRole).value<JobSpec>();
}

}  // namespace

class TestBatchWorkflow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void severalFilesOneMarking();
    void qualityReachesTheJob_data();
    void qualityReachesTheJob();

private:
    template <typename T> T* child(const char* name) { return requireChild<T>(page, name); }
    QString copyClip(const QString& clip, const QString& name);
    void makePage();
    void openAndWait(const QStringList& paths);

    QString small;    // 320x180
    QString large;    // 640x360, the same shape
    QString square;   // 320x240, another shape
    QString longClip;
    QWidget* window = nullptr;
    VideoRemovePage* page = nullptr;
    QTemporaryDir* work = nullptr;
};

void TestBatchWorkflow::initTestCase()
{
    FunctionTransfer::init(QThread::currentThreadId());
    VideoPlayer::initLibraries();
    // English as the application speaks it: counted texts need their forms.
    QVERIFY(VantorTranslatorManage::instance()->setLanguage(QString()));
    small = TestMedia::clipWithLogo("batch_small.mp4", 320, 180, 2.0, kLogo.x(), kLogo.y(), kLogo.width(),
                                    kLogo.height());
    large = TestMedia::clipWithLogo("batch_large.mp4", 640, 360, 2.0, 2 * kLogo.x(), 2 * kLogo.y(),
                                    2 * kLogo.width(), 2 * kLogo.height());
    square = TestMedia::clipWithLogo("batch_square.mp4", 320, 240, 2.0, 20, 20, 40, 30);
    longClip = TestMedia::make("wf_long.mp4", {"-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=30:duration=40",
                                               "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    QVERIFY(!small.isEmpty() && !large.isEmpty() && !square.isEmpty() && !longClip.isEmpty());
}

void TestBatchWorkflow::init()
{
    // Each test starts from the same settings: quality same as source, codec not kept, card
    // unused.
    work = new QTemporaryDir;
    StoragePath::instance()->setUseSourcePath(true);
    Config::instance()->setOutputQuality(EncodePlan::Quality::SameAsSource);
    Config::instance()->setKeepSourceCodec(false);
    Config::instance()->setUseGraphicsCard(false);
    // No card unless a test brings one.
    OutputQualityControl::setCardFinder([] { return QString(); });
}

// Kept out of init, because the quality test has to set the card finder and settings before the
// page is built.
void TestBatchWorkflow::makePage()
{
    window = new QWidget;
    window->resize(1100, 700);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    page = new VideoRemovePage(window);
    layout->addWidget(page);
    AutoCloseFloatTip::setMainWindow(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestBatchWorkflow::cleanup()
{
    // Every queued job is cancelled before the page and folder go; QTest::qWait(100) then lets
    // deferred deletions run before the folder is removed.
    JobQueue::instance()->cancelAll();
    delete window;
    window = nullptr;
    page = nullptr;
    QTest::qWait(100);
    delete work;
    work = nullptr;
}

QString TestBatchWorkflow::copyClip(const QString& clip, const QString& name)
{
    const QString path = work->path() + "/" + name;
    // QFile::copy fails when the target already exists, and in that case an empty path is
    // returned.
    return QFile::copy(clip, path) ? path : QString();
}

void TestBatchWorkflow::openAndWait(const QStringList& paths)
{
    // Compared at once, so the drop must switch the page stack before dropOn returns; the video
    // size is then awaited for up to 20 s.
    dropOn(child<RemoveHomePage>("removeHomePage"), paths);
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 1);
    auto* layer = page->findChild<ContainerWd*>();
    QVERIFY(layer);
    QTRY_VERIFY_WITH_TIMEOUT(!layer->getVideoSize().isEmpty(), 20000);
}

void TestBatchWorkflow::severalFilesOneMarking()
{
    makePage();
    const QString a = copyClip(small, "a.mp4");
    const QString b = copyClip(large, "b.mp4");
    const QString c = copyClip(square, "c.mp4");
    const QString notes = work->path() + "/notes.txt";
    // An empty file, which is enough to fail as a video.
    QFile(notes).open(QIODevice::WriteOnly);
    // The text file first: the first video opens, the rest come along.
    openAndWait({notes, a, b, c});
    // A failed QVERIFY inside openAndWait returns only from the helper, so the test has to stop
    // here itself.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(child<QLabel>("titleLabel")->text(), QString("a.mp4"));
    // The other dropped files are kept in drop order, the text file included, and the label counts
    // all three.
    QCOMPARE(page->batchFiles(), (QStringList{notes, b, c}));
    QCOMPARE(child<QLabel>("batchLabel")->text(), QString("+ 3 more files"));
    QVERIFY(child<QLabel>("batchLabel")->isVisible());
    ScreenShot::save(window, "batch-marking");

    auto* layer = page->findChild<ContainerWd*>();
    const QRect logoArea = kLogo.adjusted(-8, -8, 8, 8);
    const QRect ranged(20, 100, 40, 30);
    // Areas are in a.mp4's 320x180 pixels: the logo grown by 8 px to (192,32,96,64), and a second
    // area limited to 0.5 s to 1.5 s.
    QVERIFY(layer->addRemoveArea(logoArea, 0, -1));
    QVERIFY(layer->addRemoveArea(ranged, 0.5, 1.5));

    JobQueue* queue = JobQueue::instance();
    const int rowsBefore = queue->rowCount();
    ModalAnswerer answerer("firstBtn");
    QTest::mouseClick(child<QPushButton>("startBtn"), Qt::LeftButton);
    // One dialog lists both refused files with their reasons, and only those two.
    QTRY_COMPARE(answerer.seen, QStringList{"StdMessageBox"});
    QCOMPARE(answerer.messages.last(), QString("2 files could not take these marks and were not queued:"));
    QCOMPARE(answerer.reasons.last(),
             QString("notes.txt \u2014 not a video file\nc.mp4 \u2014 another picture shape (320\u00d7240)"));

    // Only a and b are queued; b is 640x360, so each rectangle is doubled, for example
    // (192,32,96,64) becomes (384,64,192,128), while the times stay the same.
    QCOMPARE(queue->rowCount(), rowsBefore + 2);
    const JobSpec first = specOfRow(rowsBefore);
    const JobSpec second = specOfRow(rowsBefore + 1);
    QCOMPARE(first.sourcePath, a);
    QCOMPARE(second.sourcePath, b);
    // The output is written beside the source with "(1)" added to its name.
    QCOMPARE(second.outputPath, work->path() + "/b(1).mp4");
    QCOMPARE(first.areas.size(), 2);
    QCOMPARE(second.areas.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QRect r = first.areas[i].rect;
        QCOMPARE(second.areas[i].rect, QRect(2 * r.x(), 2 * r.y(), 2 * r.width(), 2 * r.height()));
        QCOMPARE(second.areas[i].start, first.areas[i].start);
        QCOMPARE(second.areas[i].end, first.areas[i].end);
    }
    QCOMPARE(second.areas[1].start, 0.5);
    // Each job gets its own lock path.
    QVERIFY(second.sourceLockPath != first.sourceLockPath);
    QVERIFY(page->isProcessing());
    // The batch went to the queue; another Start would not queue it again.
    QVERIFY(page->batchFiles().isEmpty());
    QVERIFY(!child<QLabel>("batchLabel")->isVisible());

    // Up to 120 s for the whole batch; still no dialog beyond the first must have appeared.
    QTRY_VERIFY_WITH_TIMEOUT(!page->isProcessing(), 120000);
    QVERIFY(!child<QWidget>("processingWd")->isVisible());
    // The batch's ends show in the queue panel, not one dialog per file.
    QCOMPARE(answerer.seen, QStringList{"StdMessageBox"});
    const QRect largeLogo(2 * kLogo.x(), 2 * kLogo.y(), 2 * kLogo.width(), 2 * kLogo.height());
    // The source b still shows the logo on more than 90 % of the inner pixels, while the outputs
    // must show it on fewer than 5 %, and c is never written.
    QVERIFY(logoShare(TestMedia::frameAt(b, 1.0), largeLogo) > 0.9);
    QVERIFY2(logoShare(TestMedia::frameAt(work->path() + "/b(1).mp4", 1.0), largeLogo) < 0.05,
             "the logo of the larger file is still there");
    QVERIFY(logoShare(TestMedia::frameAt(work->path() + "/a(1).mp4", 1.0), kLogo) < 0.05);
    QVERIFY(!QFile::exists(work->path() + "/c(1).mp4"));
}

void TestBatchWorkflow::qualityReachesTheJob_data()
{
    QTest::addColumn<bool>("card");
    QTest::addColumn<EncodePlan::Quality>("quality");
    QTest::newRow("smaller, no card") << false << EncodePlan::Quality::Smaller;
    QTest::newRow("lossless, a card that encodes") << true << EncodePlan::Quality::Lossless;
}

void TestBatchWorkflow::qualityReachesTheJob()
{
    QFETCH(bool, card);
    QFETCH(EncodePlan::Quality, quality);
    // A render node that passes the test encode, found by the real search.
    QTemporaryDir dri;
    QFile(dri.path() + "/renderD128").open(QIODevice::WriteOnly);
    if (card)
        OutputQualityControl::setCardFinder(
            [folder = dri.path()] { return GraphicsEncoder::find(folder, [](const QString&) { return true; }); });
    // The wish for the card is on in both rows, so the job's flag shows whether a card was found.
    Config::instance()->setUseGraphicsCard(true);
    makePage();
    QTRY_VERIFY_WITH_TIMEOUT(OutputQualityControl::cardSearchDone(), 10000);
    QCOMPARE(OutputQualityControl::cardFound(), card);

    auto* button = child<QToolButton>("qualityBtn");
    QVERIFY(button->isVisible());
    QCOMPARE(button->text(), QString("Same as source"));
    QMenu* menu = button->menu();
    QVERIFY(menu);
    QAction* useCard = requireChild<QAction>(menu, "useCardAction");
    QCOMPARE(useCard->isVisible(), card);
    QAction* chosen = nullptr;
    // Quality entries are the checkable actions with no object name whose data equals the enum's
    // value; named actions such as useCardAction are left out.
    for (QAction* action : menu->actions())
        if (action->isCheckable() && action->data().toInt() == int(quality) && action->objectName().isEmpty())
            chosen = action;
    QVERIFY(chosen);
    chosen->trigger();
    requireChild<QAction>(menu, "keepCodecAction")->trigger();
    QCOMPARE(Config::instance()->outputQuality(), quality);
    QVERIFY(Config::instance()->keepSourceCodec());
    QCOMPARE(button->text(), chosen->text());
    QVERIFY(button->toolTip().contains(chosen->toolTip()));
    // Screenshots are taken only in the card row and only when a screenshot folder is set.
    if (card && !ScreenShot::dir().isEmpty()) {
        ScreenShot::save(page->findChild<QWidget*>("bottomBar"), "quality-control-bar");
        menu->popup(button->mapToGlobal(QPoint(0, button->height())));
        ScreenShot::save("quality-control-menu");
        menu->hide();
    }

    const QString source = copyClip(small, "q.mp4");
    openAndWait({source});
    if (QTest::currentTestFailed())
        return;
    QVERIFY(page->findChild<ContainerWd*>()->addRemoveArea(kLogo, 0, -1));
    JobQueue* queue = JobQueue::instance();
    const int rows = queue->rowCount();
    QTest::mouseClick(child<QPushButton>("startBtn"), Qt::LeftButton);
    // Start queues the job at once, so the row count is checked with no waiting.
    QCOMPARE(queue->rowCount(), rows + 1);
    const JobSpec spec = specOfRow(rows);
    QCOMPARE(spec.encode.quality, quality);
    QVERIFY(spec.encode.keepSourceCodec);
    // The stored wish for the card counts only where a card was found.
    QCOMPARE(spec.encode.useGraphicsCard, card);
}

PLUMORA_TEST_MAIN_WITH_HOME(TestBatchWorkflow, QApplication)
#include "tst_batch_workflow.moc"
