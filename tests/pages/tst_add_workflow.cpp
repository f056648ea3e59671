// Drives the addition page as a user would: a video dropped on the landing
// page, text and image boxes added from the column beside the preview,
// Start, and the output compared with what the preview showed, with the
// real ffmpeg program.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include "ModalAnswerer.h"
#include "RequireChild.h"
#include "TestDrop.h"
#include "TestHome.h"
#include "TestMedia.h"
#include "TipProbe.h"
#include "app/Config.h"
#include "jobs/JobQueue.h"
#include "app/StoragePath.h"
#include "base/Letterbox.h"
#include "common/FunctionTransfer.h"
#include "pages/AddHomePage.h"
#include "pages/EditAddPage.h"
#include "pages/VideoAddPage.h"
#include "player/VideoPlayer.h"
#include "preview/BoxDragController.h"
#include "preview/ContainerWd.h"
#include "preview/TContainer.h"
#include "uikit/SuccessMessageBox.h"

namespace {

// The grey of the generated clip (color source 0x404040, so 64 in each channel), which the output
// must still show wherever no box was placed.
const QColor kGrey(64, 64, 64);

// True only when every one of red, green and blue lies within tolerance of the colour, with alpha
// ignored; for example, p = (200,20,20) against (198,19,19) with tolerance 4 passes.
bool near(QRgb p, QColor c, int tolerance)
{
    return qAbs(qRed(p) - c.red()) <= tolerance && qAbs(qGreen(p) - c.green()) <= tolerance
           && qAbs(qBlue(p) - c.blue()) <= tolerance;
}

// Weighted brightness whose weights add up to 1, so a grey of 64 gives 64 and pure white gives
// 255; the red blend (198,19,19) gives about 72, well below the 200 the text check uses.
double luma(QRgb c)
{
    return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
}

}  // namespace

// Qt Test runs initTestCase once, then init, one test slot and cleanup for each slot, so every
// test gets its own window, page and work folder.
class TestAddWorkflow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void outputMatchesPreview();
    void tenBoxesAtMost();
    void deletingSelectedBoxHidesPanel();
    void imagePanelFollowsBox();
    void cancelShowsStartAgain();
    void failedRunShowsReason();

private:
    // Looks up a named descendant of the page through requireChild, so it is only usable after
    // init has built the page.
    template <typename T> T* child(const char* name) { return requireChild<T>(page, name); }
    void open(const QString& path);
    // Takes the last TContainer among the page's descendants as the box just added, or nullptr
    // when the page has none.
    TContainer* selectedBox();
    void dragBy(QWidget* box, QPoint delta);
    // The stacked panel inside editWd; the tests expect index 0 after adding text, 1 after adding
    // an image and 2 once no box is left.
    QStackedWidget* panels() { return child<EditAddPage>("editWd")->findChild<QStackedWidget*>("stackedWidget"); }

    // A 2 s grey clip, 1280x720 at 25 fps, made once in initTestCase and copied into each test's
    // folder by open.
    QString m_clip;
    // A 30 s clip, long enough that a run is still going when the cancel test clicks Cancel.
    QString m_longClip;
    // Path of a 128x72 opaque red PNG, written again into each test's work folder by init.
    QString m_red;
    QWidget* window = nullptr;
    VideoAddPage* page = nullptr;
    // Made fresh in init and deleted in cleanup; it holds the copied source and every output of
    // the test.
    QTemporaryDir* work = nullptr;
};

// A QVERIFY failing here stops the whole run, so every test can rely on both clip paths being
// non-empty.
void TestAddWorkflow::initTestCase()
{
    FunctionTransfer::init(QThread::currentThreadId());
    VideoPlayer::initLibraries();
    // An ffmpeg lavfi colour source, 1280x720 at 25 fps for 2 s, encoded with x264 in yuv420p.
    m_clip = TestMedia::make("add_wf_grey_720p.mp4",
                             {"-f", "lavfi", "-i", "color=c=0x404040:s=1280x720:r=25:d=2", "-c:v",
                              "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    QVERIFY(!m_clip.isEmpty());
    m_longClip = TestMedia::make("add_wf_long.mp4",
                                 {"-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=30:duration=30",
                                  "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    QVERIFY(!m_longClip.isEmpty());
}

void TestAddWorkflow::init()
{
    work = new QTemporaryDir;
    // Filled with opaque red, so the output check can tell the image from the grey clip and from
    // the white text.
    QImage red(128, 72, QImage::Format_ARGB32);
    red.fill(Qt::red);
    m_red = work->path() + "/red.png";
    QVERIFY(red.save(m_red));
    window = new QWidget;
    window->resize(1100, 700);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    page = new VideoAddPage(window);
    layout->addWidget(page);
    AutoCloseFloatTip::setMainWindow(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Output is written beside the source, which here is the work folder that cleanup deletes.
    StoragePath::instance()->setUseSourcePath(true);
    // A local copy is captured by value, so the chooser does not depend on the test object; it
    // ignores both of its arguments and always returns the red PNG.
    const QString chosen = m_red;
    child<EditAddPage>("editWd")->setImageChooser([chosen](QWidget*, const QString&) { return chosen; });
}

void TestAddWorkflow::cleanup()
{
    // A run left going by a failed check is cancelled before its page goes away.
    if (page->isProcessing())
        page->on_cancelBtn_clicked();
    // Waits up to 10 s until the queue holds no active Overlay job, so nothing is still running
    // when the window and folder are deleted.
    QTRY_VERIFY_WITH_TIMEOUT(!JobQueue::instance()->hasActive(JobSpec::Kind::Overlay), 10000);
    delete window;
    window = nullptr;
    page = nullptr;
    // Lets the deleted window's deferred deletions (a cancelled job removes
    // its lock files then) run before the work folder goes.
    QTest::qWait(100);
    delete work;
    work = nullptr;
}

void TestAddWorkflow::open(const QString& source)
{
    // Each test works on a copy with the same file name in its own folder; failedRunShowsReason
    // relies on that name when it overwrites the copy.
    const QString path = work->path() + "/" + QFileInfo(source).fileName();
    QVERIFY(QFile::copy(source, path));
    dropOn(child<AddHomePage>("addHomePage"), path);
    // Compared at once with no waiting, so the drop must switch the page stack to its editing page
    // before dropOn returns.
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 1);
    auto* layer = page->findChild<ContainerWd*>();
    // Waits up to 20 s for the preview to learn the video size; the Letterbox mapping and the box
    // geometry depend on it.
    QTRY_VERIFY_WITH_TIMEOUT(!layer->getVideoSize().isEmpty(), 20000);
}

// A drag with the left button held, as the box reads it from the events.
void TestAddWorkflow::dragBy(QWidget* box, QPoint delta)
{
    const QPoint from = box->rect().center();
    // The pointer's path on screen; the box moves under it.
    const QPoint origin = box->mapToGlobal(QPoint(0, 0));
    auto send = [box, origin](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        const QPoint global = origin + at;
        QMouseEvent e(type, box->mapFromGlobal(global), global, Qt::LeftButton, buttons,
                      Qt::NoModifier);
        QApplication::sendEvent(box, &e);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    // Four equal moves, each a quarter of delta, the last landing on from + delta.
    for (int step = 1; step <= 4; ++step)
        send(QEvent::MouseMove, from + delta * step / 4, Qt::LeftButton);
    // A release reports the button that changed in button and no buttons still held.
    send(QEvent::MouseButtonRelease, from + delta, Qt::NoButton);
}

TContainer* TestAddWorkflow::selectedBox()
{
    const QList<TContainer*> boxes = page->findChildren<TContainer*>();
    return boxes.isEmpty() ? nullptr : boxes.last();
}

void TestAddWorkflow::outputMatchesPreview()
{
    open(m_clip);
    auto* layer = page->findChild<ContainerWd*>();
    // Maps between the preview widget's pixels and the 1280x720 video; it is built after open,
    // once the video size is known.
    const Letterbox fit(layer->getVideoSize(), layer->size());

    QTest::mouseClick(child<QPushButton>("addImageBtn"), Qt::LeftButton);
    TContainer* image = selectedBox();
    QVERIFY(image);
    QCOMPARE(panels()->currentIndex(), 1);
    // Sets the image box's value to 30, which the pixel check below expects to come out as red at
    // alpha 0.7.
    page->findChild<ContainerWd*>()->boxList()->setOpacity(image->id(), 30);
    // The image's frame in video pixels, taken before the text box is added and dragged.
    const QRect imageShown = fit.toVideo(BoxDragController::frameOf(image->geometry()));

    QTest::mouseClick(child<QPushButton>("addTextBtn"), Qt::LeftButton);
    TContainer* text = selectedBox();
    QVERIFY(text && text != image);
    QCOMPARE(panels()->currentIndex(), 0);
    auto* edit = child<QPlainTextEdit>("textEdit");
    edit->setFocus();
    QTest::keyClicks(edit, "TEST");
    // Dragged left, off the image box.
    dragBy(text, QPoint(-250, 40));
    const QRect textShown = fit.toVideo(BoxDragController::frameOf(text->geometry()));
    QVERIFY2(!imageShown.intersects(textShown),
             qPrintable(QString("%1,%2 %3x%4 / %5,%6 %7x%8").arg(imageShown.x()).arg(imageShown.y()).arg(imageShown.width()).arg(imageShown.height())
                        .arg(textShown.x()).arg(textShown.y()).arg(textShown.width()).arg(textShown.height())));

    // Records each modal dialog that appears and the output path, which is then read as destPath.
    ModalAnswerer answerer;
    QTest::mouseClick(child<QPushButton>("startBtn"), Qt::LeftButton);
    QVERIFY(page->isProcessing());
    // An encode can take a while, so the success dialog gets up to 120 s.
    QTRY_VERIFY_WITH_TIMEOUT(answerer.seen.contains("SuccessMessageBox"), 120000);
    QVERIFY(!page->isProcessing());

    // Reads the frame at 1 s, the middle of the 2 s clip.
    const QImage out = TestMedia::frameAt(answerer.destPath, 1.0);
    QCOMPARE(out.size(), QSize(1280, 720));
    // Red where the preview showed the image, to within two video pixels,
    // at the blend of alpha 0.7 over the grey.
    const QColor blend(qRound(0.7 * 255 + 0.3 * 64), qRound(0.3 * 64), qRound(0.3 * 64));
    // Red 0.7*255 + 0.3*64 gives 198, and green and blue 0.3*64 give 19; the corners are probed 2
    // px inside and at the centre, with a tolerance of 4 per channel.
    for (QPoint p : {imageShown.topLeft() + QPoint(2, 2), imageShown.bottomRight() - QPoint(2, 2),
                     imageShown.center()})
        QVERIFY2(near(out.pixel(p), blend, 4), qPrintable(QColor(out.pixel(p)).name()));
    // 3 px outside the frame the clip must still be grey within 6 per channel, which bounds the
    // image's extent to within a few pixels.
    for (QPoint p : {imageShown.topLeft() - QPoint(3, 3), imageShown.bottomRight() + QPoint(3, 3)})
        QVERIFY2(near(out.pixel(p), kGrey, 6), qPrintable(QColor(out.pixel(p)).name()));
    // The text's white within its box, nowhere else.
    int white = 0;
    // Scans every pixel; any pixel brighter than 200 must lie within the text rectangle grown by 2
    // px, and the first stray pixel ends the test.
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (luma(out.pixel(x, y)) > 200) {
                QVERIFY(textShown.adjusted(-2, -2, 2, 2).contains(x, y));
                ++white;
            }
    // More than 50 bright pixels, so the text was really drawn and not merely kept out of the
    // wrong place.
    QVERIFY(white > 50);
}

void TestAddWorkflow::tenBoxesAtMost()
{
    open(m_clip);
    auto* layer = page->findChild<ContainerWd*>();
    // An even i adds text and an odd i adds an image, giving five of each.
    for (int i = 0; i < 10; ++i)
        QTest::mouseClick(child<QPushButton>(i % 2 ? "addImageBtn" : "addTextBtn"), Qt::LeftButton);
    QCOMPARE(layer->widgetCount(), 10);
    // An eleventh box of either kind is refused: the count stays at 10 and the limit tip appears
    // within QTRY's default timeout.
    for (const char* button : {"addTextBtn", "addImageBtn"}) {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
        QCOMPARE(layer->widgetCount(), 10);
        QTRY_VERIFY(tipShowing("You can select 10 areas at most."));
    }
}

void TestAddWorkflow::deletingSelectedBoxHidesPanel()
{
    open(m_clip);
    QTest::mouseClick(child<QPushButton>("addImageBtn"), Qt::LeftButton);
    TContainer* box = selectedBox();
    QVERIFY(box);
    QCOMPARE(panels()->currentIndex(), 1);
    // The Delete key only reaches the box once the box holds focus.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Delete);
    // The removal is polled, not checked at once, before the panel and the noneBtn are checked.
    QTRY_COMPARE(page->findChild<ContainerWd*>()->widgetCount(), 0);
    QCOMPARE(panels()->currentIndex(), 2);
    QVERIFY(child<QPushButton>("noneBtn")->isVisible());
}

// The image panel and the box stay in step both ways: a corner dragged on the
// preview shows its scale in the panel, and the opacity control's keys reach
// the box.
void TestAddWorkflow::imagePanelFollowsBox()
{
    open(m_clip);
    QTest::mouseClick(child<QPushButton>("addImageBtn"), Qt::LeftButton);
    TContainer* box = selectedBox();
    QVERIFY(box);
    auto* imagePage = child<QWidget>("imagePage");
    auto* sizeEdit = imagePage->findChild<QLineEdit*>("sizeEdit");
    const int before = box->getScaled();
    QCOMPARE(sizeEdit->text(), QString::number(before));

    // The bottom-right handle sits on the frame's corner.
    const QPoint handle = box->mapToGlobal(box->rect().bottomRight() - QPoint(5, 5));
    auto send = [box](QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
        QMouseEvent e(type, box->mapFromGlobal(global), global, Qt::LeftButton, buttons,
                      Qt::NoModifier);
        QApplication::sendEvent(box, &e);
    };
    send(QEvent::MouseButtonPress, handle, Qt::LeftButton);
    send(QEvent::MouseMove, handle + QPoint(20, 0), Qt::LeftButton);
    send(QEvent::MouseMove, handle + QPoint(40, 0), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, handle + QPoint(40, 0), Qt::NoButton);
    // The scale only has to grow; both the size field and the slider must then show the same
    // value.
    QVERIFY(box->getScaled() > before);
    QCOMPARE(sizeEdit->text(), QString::number(box->getScaled()));
    QCOMPARE(imagePage->findChild<QSlider*>("sizeSlider")->value(), box->getScaled());

    auto* opacity = imagePage->findChild<QSlider*>("opacitySlider");
    // The slider starts at 100 and PageDown lowers it by one page step.
    QCOMPARE(opacity->value(), 100);
    opacity->setFocus();
    QTest::keyClick(opacity, Qt::Key_PageDown);
    QCOMPARE(imagePage->findChild<QLineEdit*>("opacityEdit")->text(),
             QString::number(opacity->value()));
    // The box stores 100 minus the slider's value, so the starting 100 is a box value of 0 and one
    // step down leaves it above 0.
    QCOMPARE(box->getOpacity(), 100 - opacity->value());
    QVERIFY(box->getOpacity() > 0);
}

void TestAddWorkflow::cancelShowsStartAgain()
{
    // The 30 s clip keeps the run going long enough for Cancel to find it active.
    open(m_longClip);
    QTest::mouseClick(child<QPushButton>("addTextBtn"), Qt::LeftButton);
    QTest::keyClicks(child<QPlainTextEdit>("textEdit"), "Busy");
    QTest::mouseClick(child<QPushButton>("startBtn"), Qt::LeftButton);
    QVERIFY(page->isProcessing());
    QVERIFY(child<QWidget>("processingWd")->isVisible());
    QTest::mouseClick(child<QPushButton>("cancelBtn"), Qt::LeftButton);
    // At once, without waiting for the child.
    QVERIFY(!page->isProcessing());
    QVERIFY(!child<QWidget>("processingWd")->isVisible());
    QVERIFY(child<QPushButton>("startBtn")->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!JobQueue::instance()->hasActive(JobSpec::Kind::Overlay), 10000);
    // Once the job has ended, the folder, hidden files included, must hold only the source mp4
    // within 20 s, so no partial output is left behind.
    QTRY_COMPARE_WITH_TIMEOUT(QDir(work->path()).entryList({"*.mp4"}, QDir::Files | QDir::Hidden),
                              QStringList{"add_wf_long.mp4"}, 20000);
}

void TestAddWorkflow::failedRunShowsReason()
{
    open(m_clip);
    QTest::mouseClick(child<QPushButton>("addTextBtn"), Qt::LeftButton);
    QTest::keyClicks(child<QPlainTextEdit>("textEdit"), "Gone");
    // The file turns to garbage after it was opened.
    const QString source = work->path() + "/add_wf_grey_720p.mp4";
    // The copy is truncated and filled with 4096 bytes of 'x', after the page has opened it, so
    // only the run itself meets the broken file.
    QFile f(source);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(4096, 'x'));
    f.close();
    ModalAnswerer answerer;
    QTest::mouseClick(child<QPushButton>("startBtn"), Qt::LeftButton);
    // The failure dialog must appear within 60 s with a reason that is not empty, and the page
    // must be back to showing Start.
    QTRY_VERIFY_WITH_TIMEOUT(answerer.seen.contains("FailedMessageBox"), 60000);
    QVERIFY(!answerer.reasons.last().isEmpty());
    QVERIFY(!page->isProcessing());
    QVERIFY(child<QPushButton>("startBtn")->isVisible());
}

PLUMORA_TEST_MAIN_WITH_HOME(TestAddWorkflow, QApplication)
#include "tst_add_workflow.moc"
