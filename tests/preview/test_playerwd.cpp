// The player panel with the real engine on generated clips: time text, the
// seek buttons and slider, the end of the file, opening and dropping files,
// the overlay layer over the picture, and the panel's lifetime against the
// engine's threads.
#include <QApplication>
#include <QLabel>
#include <QLoggingCategory>
#include <QMimeData>
#include <QMutex>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <thread>

#include "TestDrop.h"
#include "TestHome.h"
#include "TipProbe.h"
#include "TestMedia.h"
#include "analytics/GAnalytics.h"
#include "base/PlaybackTime.h"
#include "common/FunctionTransfer.h"
#include "player/VideoPlayer.h"
#include "preview/ContainerWd.h"
#include "preview/PlayerWd.h"
#include "preview/ShowVideoWidget.h"
#include "preview/TContainer.h"

namespace {

const int kWait = 20000;

// Qt debug lines of the panel (and the analytics client), kept for checks.
QMutex gLogLock;
QStringList gLog;

void recordMessage(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    {
        QMutexLocker lock(&gLogLock);
        gLog << msg;
    }
    if (type != QtDebugMsg && type != QtInfoMsg)
        fprintf(stderr, "%s\n", qPrintable(msg));
}

int logCount(const QString& needle)
{
    QMutexLocker lock(&gLogLock);
    int n = 0;
    for (const QString& line : qAsConst(gLog))
        if (line.contains(needle))
            ++n;
    return n;
}

void clearLog()
{
    QMutexLocker lock(&gLogLock);
    gLog.clear();
}

// The luma of every picture is 16 + 3 x its whole second, so the shown
// picture tells its time; a tone makes the sound clock drive the position.
QString clip65()
{
    return TestMedia::make("panel-65s.mp4", {
        "-f", "lavfi", "-i",
        "color=c=black:s=160x90:r=10:d=65,format=yuv420p,geq=lum='16+3*floor(T)':cb=128:cr=128",
        "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=65",
        "-c:v", "libx264", "-preset", "ultrafast", "-qp", "0", "-g", "10", "-pix_fmt", "yuv420p",
        "-c:a", "aac", "-ac", "2", "-shortest"});
}

QString clipHours()
{
    return TestMedia::make("panel-3725s.mp4", {
        "-f", "lavfi", "-i", "color=c=blue:s=64x36:r=1:d=3725",
        "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
}

QString clipMkv()
{
    return TestMedia::make("clip.MKV", {
        "-f", "lavfi", "-i", "testsrc2=s=128x72:r=10:d=4",
        "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
}


// Mean luma of the middle of the view as it is drawn: the grey shown, back
// in limited range as the clip stores it.
int shownLuma(PlayerWd* panel)
{
    auto* view = panel->findChild<ShowVideoWidget*>("videoPlayerWd");
    const QImage img = view->grabFramebuffer();
    if (img.isNull())
        return -1;
    const QPoint c = img.rect().center();
    long sum = 0;
    int n = 0;
    for (int y = c.y() - 5; y <= c.y() + 5; ++y)
        for (int x = c.x() - 5; x <= c.x() + 5; ++x) {
            sum += qGreen(img.pixel(x, y));
            ++n;
        }
    return int(std::lround(16 + double(sum) / n * 219.0 / 255.0));
}

} // namespace

class TestPlayerWd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formAndLayer();
    void openShowsTotal_data();
    void openShowsTotal();
    void timerShowsPosition();
    void backAndForwardAndEnd();
    void sliderWhilePausedStaysPaused();
    void clickOnTrackJumpsThere_data();
    void clickOnTrackJumpsThere();
    void secondFileClearsBoxes();
    void droppedFiles();
    void unreadableFileShowsTipAndDropsFile();
    void callablesNeverReachDestroyedPanel();
    void destroyWhilePlaying();
    void layerComposesOverPicture();

private:
    PlayerWd* newPanel();
    QLabel* label() { return panel->findChild<QLabel*>("durationLabel"); }
    QSlider* slider() { return panel->findChild<QSlider*>("playSlider"); }
    QPushButton* button(const char* name) { return panel->findChild<QPushButton*>(name); }
    bool waitState(int state) { return QTest::qWaitFor([&] { return panel->state() == state; }, kWait); }

    PlayerWd* panel = nullptr;
};

void TestPlayerWd::initTestCase()
{
    FunctionTransfer::init(QThread::currentThreadId());
    VideoPlayer::initLibraries();
    qInstallMessageHandler(recordMessage);
    // The panel's and the engine's lines are quiet unless asked for.
    QLoggingCategory::setFilterRules("plumora.engine.debug=true");
    QVERIFY(!clip65().isEmpty());
    QVERIFY(!clipHours().isEmpty());
    QVERIFY(!clipMkv().isEmpty());
    // Analytics posts to a closed local port; the queued hit is logged.
    GAnalytics* ga = GAnalytics::instance();
    ga->setEndpoint(QUrl("http://127.0.0.1:9/collect"));
    ga->setLogLevel(0);
    ga->setSendInterval(20);
    ga->setIsSending(true);
}

PlayerWd* TestPlayerWd::newPanel()
{
    auto* p = new PlayerWd;
    p->resize(830, 544);
    p->show();
    return p;
}

void TestPlayerWd::init()
{
    clearLog();
    panel = newPanel();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
}

void TestPlayerWd::cleanup()
{
    delete panel;
    panel = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("AutoCloseFloatTip"))
            w->close();
    QCoreApplication::processEvents();
}

void TestPlayerWd::formAndLayer()
{
    QCOMPARE(panel->objectName(), QString("PlayerWd"));
    QVERIFY(button("playPauseBtn")->isChecked());
    QVERIFY(button("playPauseBtn")->isCheckable());
    QCOMPARE(button("fbBtn")->size(), QSize(32, 32));
    QCOMPARE(label()->text(), QString());
    // The play button gets the keyboard focus half a second after creation.
    panel->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(button("playPauseBtn")->hasFocus(), kWait);

    auto* view = panel->findChild<ShowVideoWidget*>("videoPlayerWd");
    ContainerWd* layer = panel->container();
    auto overView = [&] {
        return layer->geometry() == QRect(view->mapTo(panel, QPoint(0, 0)), view->size());
    };
    QVERIFY(overView());
    QVERIFY(layer->isVisible());
    // Above the picture: a point in the middle of the view hits the layer.
    QCOMPARE(panel->childAt(view->mapTo(panel, view->rect().center())), layer);
    panel->resize(1100, 700);
    QTRY_VERIFY_WITH_TIMEOUT(overView(), kWait);
    QVERIFY(view->width() > 1000);

    QSignalSpy count(panel, &PlayerWd::sWidgetCount);
    panel->addTextWidget();
    QCOMPARE(count.count(), 1);
    QCOMPARE(panel->widgetCount(), 1);
}

void TestPlayerWd::openShowsTotal_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QSize>("size");
    QTest::newRow("65 s") << clip65() << "00:00/01:05" << 65 << QSize(160, 90);
    QTest::newRow("3725 s") << clipHours() << "00:00:00/01:02:05" << 3725 << QSize(64, 36);
}

void TestPlayerWd::openShowsTotal()
{
    QFETCH(QString, path);
    QSignalSpy played(panel, &PlayerWd::sPlayFile);
    panel->openFile(path);
    QCOMPARE(played.count(), 1);
    QCOMPARE(played.at(0).at(0).toString(), path);
    QCOMPARE(panel->currentFile(), path);
    QFETCH(QString, text);
    QTRY_COMPARE_WITH_TIMEOUT(label()->text(), text, kWait);
    QTEST(slider()->maximum(), "maximum");
    QCOMPARE(slider()->pageStep(), 0);
    QVERIFY(waitState(VideoPlayerCallBack::Playing));
    QVERIFY(button("playPauseBtn")->isChecked());
    // Frames reach the view and give the layer the video size.
    QTRY_VERIFY_WITH_TIMEOUT(panel->container()->getVideoSize().width() > 0, kWait);
    QTEST(panel->container()->getVideoSize(), "size");
    // The import is reported once.
    QTRY_VERIFY_WITH_TIMEOUT(logCount("ea=G_import_files") >= 1, kWait);
    QVERIFY(logCount("ec=General") >= 1);
}

void TestPlayerWd::timerShowsPosition()
{
    panel->openFile(clip65());
    QVERIFY(waitState(VideoPlayerCallBack::Playing));
    panel->pause();
    QVERIFY(waitState(VideoPlayerCallBack::Pause));
    panel->on_playSlider_sliderMoved(7);
    // Paused at seven seconds: the picture of second 7 is shown.
    QTRY_COMPARE_WITH_TIMEOUT(shownLuma(panel) / 2, (16 + 3 * 7) / 2, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(int(panel->player()->currentPositionSeconds()) == 7, kWait);
    panel->onTimerTimeOut();
    QCOMPARE(label()->text(), QString("00:07/01:05"));
    QCOMPARE(slider()->value(), 7);
}

void TestPlayerWd::backAndForwardAndEnd()
{
    VideoPlayer* player = panel->player();
    panel->openFile(clip65());
    QVERIFY(waitState(VideoPlayerCallBack::Playing));
    panel->on_playSlider_sliderMoved(3);
    QTRY_VERIFY_WITH_TIMEOUT(player->currentPositionSeconds() >= 3.2, kWait);
    QTest::mouseClick(button("fbBtn"), Qt::LeftButton);
    // Back to the start, and still playing.
    QTRY_VERIFY_WITH_TIMEOUT(player->currentPositionSeconds() < 1.0, kWait);
    QVERIFY(!player->paused());
    QCOMPARE(panel->state(), int(VideoPlayerCallBack::Playing));

    panel->on_playSlider_sliderMoved(62);
    QTRY_VERIFY_WITH_TIMEOUT(player->currentPositionSeconds() >= 62.0, kWait);
    QVERIFY(player->currentPositionSeconds() < 63.5);
    // Forward within five seconds of the end goes to the end: the file stops.
    QTest::mouseClick(button("ffBtn"), Qt::LeftButton);
    QVERIFY(waitState(VideoPlayerCallBack::Stop));
    QCOMPARE(label()->text(), QString("01:05/01:05"));
    QCOMPARE(slider()->value(), 65);
    QVERIFY(!button("playPauseBtn")->isChecked());

    // Play after the end starts again from the beginning.
    QTest::mouseClick(button("playPauseBtn"), Qt::LeftButton);
    QVERIFY(waitState(VideoPlayerCallBack::Playing));
    QVERIFY(button("playPauseBtn")->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(shownLuma(panel) >= 0 && shownLuma(panel) < 16 + 3 * 3, kWait);
    QVERIFY(player->currentPositionSeconds() < 3.0);
}

void TestPlayerWd::sliderWhilePausedStaysPaused()
{
    VideoPlayer* player = panel->player();
    panel->openFile(clip65());
    QVERIFY(waitState(VideoPlayerCallBack::Playing));
    QTest::mouseClick(button("playPauseBtn"), Qt::LeftButton);
    QVERIFY(waitState(VideoPlayerCallBack::Pause));
    QVERIFY(!button("playPauseBtn")->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(shownLuma(panel) >= 0 && shownLuma(panel) < 16 + 3 * 4, kWait);

    clearLog();
    panel->on_playSlider_sliderMoved(40);
    QTRY_COMPARE_WITH_TIMEOUT(shownLuma(panel) / 2, (16 + 3 * 40) / 2, kWait);
    // The engine hands the picture over before it pauses again; under load
    // that gap can be long. Once paused, it must stay so.
    QTRY_VERIFY_WITH_TIMEOUT(player->paused(), kWait);
    // Time for a wrong resume after the seek.
    QTest::qWait(300);
    QVERIFY(player->paused());
    QCOMPARE(panel->state(), int(VideoPlayerCallBack::Pause));
    QCOMPARE(logCount("Playing"), 0);
    QCOMPARE(shownLuma(panel) / 2, (16 + 3 * 40) / 2);

    // A second move right behind the first (the engine may be busy showing
    // the first picture) still leaves it paused, at the second place. The
    // engine ignores a seek while another is pending, so the second move
    // waits until the play thread has taken the first: its clock jumps to
    // the target, away from 40.
    clearLog();
    panel->on_playSlider_sliderMoved(20);
    QVERIFY(QTest::qWaitFor([&] { return player->currentPositionSeconds() < 35.0; }, kWait));
    panel->on_playSlider_sliderMoved(50);
    QTRY_COMPARE_WITH_TIMEOUT(shownLuma(panel) / 2, (16 + 3 * 50) / 2, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(player->paused(), kWait);
    // Time for a wrong resume after the seeks.
    QTest::qWait(300);
    QVERIFY(player->paused());
    QCOMPARE(panel->state(), int(VideoPlayerCallBack::Pause));
    QCOMPARE(logCount("Playing"), 0);

    // The back button while paused also stays paused. The position may have
    // moved on while the sound refilled during the hold; the first picture
    // shown is the first one (ten a second) at or after the target.
    const int64_t target = PlaybackTime::backwardTarget(player->currentPositionSeconds());
    const int targetSecond = int((target + 99999) / 100000 / 10);
    QTest::mouseClick(button("fbBtn"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(shownLuma(panel) / 2, (16 + 3 * targetSecond) / 2, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(player->paused(), kWait);
    QCOMPARE(panel->state(), int(VideoPlayerCallBack::Pause));
}

void TestPlayerWd::clickOnTrackJumpsThere_data()
{
    QTest::addColumn<bool>("paused");
    QTest::addColumn<double>("fraction"); // of the slider's width
    QTest::newRow("paused, three quarters in") << true << 0.75;
    QTest::newRow("paused, a quarter in") << true << 0.25;
    QTest::newRow("playing, two thirds in") << false << 0.66;
}

// A click on the track away from the handle takes the playhead to the
// clicked point, and leaves playing or paused as it was.
void TestPlayerWd::clickOnTrackJumpsThere()
{
    QFETCH(bool, paused);
    QFETCH(double, fraction);
    panel->openFile(clip65());
    QVERIFY(waitState(VideoPlayerCallBack::Playing));
    if (paused) {
        QTest::mouseClick(button("playPauseBtn"), Qt::LeftButton);
        QVERIFY(waitState(VideoPlayerCallBack::Pause));
    }
    QTRY_VERIFY_WITH_TIMEOUT(shownLuma(panel) >= 0 && shownLuma(panel) < 16 + 3 * 4, kWait);

    const int expected = int(fraction * 65);
    QTest::mouseClick(slider(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(int(fraction * slider()->width()), slider()->height() / 2));
    // The handle's own width makes the ends of the track a little short of
    // the ends of the slider: within two seconds.
    QVERIFY(std::abs(slider()->value() - expected) <= 2);
    QTRY_VERIFY_WITH_TIMEOUT(std::abs((shownLuma(panel) - 16) / 3 - expected) <= 2, kWait);
    QVERIFY(std::abs(panel->player()->currentPositionSeconds() - expected) <= 3);
    QCOMPARE(panel->state(), int(paused ? VideoPlayerCallBack::Pause : VideoPlayerCallBack::Playing));
}

void TestPlayerWd::secondFileClearsBoxes()
{
    panel->openFile(clip65());
    QVERIFY(waitState(VideoPlayerCallBack::Playing));
    QTRY_VERIFY_WITH_TIMEOUT(!panel->container()->getVideoSize().isEmpty(), kWait);
    panel->addRemoveWidget();
    panel->addTextWidget();
    QCOMPARE(panel->widgetCount(), 2);

    QSignalSpy played(panel, &PlayerWd::sPlayFile);
    QSignalSpy count(panel, &PlayerWd::sWidgetCount);
    panel->openFile(clipMkv());
    QCOMPARE(panel->widgetCount(), 0);
    QCOMPARE(count.count(), 1);
    QCOMPARE(count.at(0).at(0).toInt(), 0);
    QCOMPARE(played.count(), 1);
    QCOMPARE(played.at(0).at(0).toString(), clipMkv());
    QTRY_COMPARE_WITH_TIMEOUT(label()->text(), QString("00:00/00:04"), kWait);
    QVERIFY(waitState(VideoPlayerCallBack::Playing));
    QTRY_COMPARE_WITH_TIMEOUT(panel->container()->getVideoSize(), QSize(128, 72), kWait);
}

void TestPlayerWd::droppedFiles()
{
    QSignalSpy played(panel, &PlayerWd::sPlayFile);
    const QString notes = QDir(TestMedia::mediaDir()).filePath("notes.txt");
    dropOn(panel->container(), notes);
    QCOMPARE(played.count(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(tipShowing("Please add a video!"), kWait);
    QCOMPARE(panel->currentFile(), QString());

    panel->addTextWidget();
    dropOn(panel->container(), clipMkv());
    QCOMPARE(played.count(), 1);
    QCOMPARE(played.at(0).at(0).toString(), clipMkv());
    QCOMPARE(panel->currentFile(), clipMkv());
    QCOMPARE(panel->widgetCount(), 0);
    QVERIFY(waitState(VideoPlayerCallBack::Playing));
}

void TestPlayerWd::unreadableFileShowsTipAndDropsFile()
{
    // A picture, a box and a path of the file before...
    panel->openFile(clipMkv());
    QTRY_VERIFY_WITH_TIMEOUT(!panel->container()->getVideoSize().isEmpty(), kWait);
    QVERIFY(panel->videoStreamIndex() >= 0);
    panel->addTextWidget();
    QCOMPARE(panel->widgetCount(), 1);
    // ...are all gone once a file that cannot be previewed is opened.
    const QString missing = QDir(TestMedia::mediaDir()).filePath("no-such-clip.mp4");
    panel->openFile(missing);
    QTRY_VERIFY_WITH_TIMEOUT(logCount("open file failed 0") == 1, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(tipShowing("This file cannot be opened as a video."), kWait);
    // Time for a late report of the old file to change the panel.
    QTest::qWait(200);
    QCOMPARE(panel->state(), int(VideoPlayerCallBack::Stop));
    QCOMPARE(label()->text(), QString());
    QCOMPARE(panel->currentFile(), QString());
    QVERIFY(panel->container()->getVideoSize().isEmpty());
    QCOMPARE(panel->widgetCount(), 0);
    QCOMPARE(panel->videoStreamIndex(), -1);
    // Nothing can be marked on it.
    panel->addRemoveWidget();
    QCOMPARE(panel->widgetCount(), 0);
}

void TestPlayerWd::callablesNeverReachDestroyedPanel()
{
    // An engine-thread call whose work is still queued when the panel goes.
    std::thread([p = panel] { p->onOpenVideoFileFailed(7); }).join();
    delete panel;
    panel = nullptr;
    QCoreApplication::processEvents();
    QCOMPARE(logCount("open file failed 7"), 0);

    // The same call reaches a living panel.
    panel = newPanel();
    std::thread([p = panel] { p->onOpenVideoFileFailed(8); }).join();
    QCoreApplication::processEvents();
    QCOMPARE(logCount("open file failed 8"), 1);

    // Frames and sizes queued before the deletion are dropped as well.
    auto frame = std::make_shared<VideoFrame>();
    frame->allocatePlanes(64, 36);
    std::thread([p = panel, frame] {
        for (int i = 0; i < 20; ++i) {
            p->onVideoFrame(frame);
            p->onTotalTimeChanged(int64_t(9000000));
            p->onPlayerStateChanged(VideoPlayerCallBack::Playing, true, false);
        }
    }).join();
    delete panel;
    panel = nullptr;
    QCoreApplication::processEvents();
    QCOMPARE(logCount("PlayerWd::onPlayerStateChanged"), 0);
}

void TestPlayerWd::destroyWhilePlaying()
{
    panel->openFile(clip65());
    QVERIFY(waitState(VideoPlayerCallBack::Playing));
    QTRY_VERIFY_WITH_TIMEOUT(!panel->container()->getVideoSize().isEmpty(), kWait);
    // Frames and position reports are in flight while the panel goes.
    QTest::qWait(300);
    delete panel;
    panel = nullptr;
    clearLog();
    // Nothing of the engine is left to call in: no notification arrives
    // in this time.
    QTest::qWait(800);
    QCOMPARE(logCount("PlayerWd::onPlayerStateChanged"), 0);

    // A new panel plays again at once.
    panel = newPanel();
    panel->openFile(clipMkv());
    QVERIFY(waitState(VideoPlayerCallBack::Playing));
}

// What the user sees: the boxes drawn by the layer over the GL picture. With
// PLUMORA_SHOTS_DIR set the composed panel is also written there.
void TestPlayerWd::layerComposesOverPicture()
{
    const QString path = TestMedia::clipWithLogo("panel-look.mp4", 1280, 720, 30, 980, 40, 240, 90);
    QVERIFY(!path.isEmpty());
    // The panel hands the focus to its play button once, half a second after
    // it was built; let that pass so the text box keeps its selection. A
    // timer of the same length started now is due later, so it fires after
    // the panel's, however late the event loop gets to both.
    bool focusHandedOver = false;
    QTimer::singleShot(500, panel, [&] { focusHandedOver = true; });
    QTRY_VERIFY_WITH_TIMEOUT(focusHandedOver, kWait);
    panel->resize(960, 620);
    panel->openFile(path);
    QVERIFY(waitState(VideoPlayerCallBack::Playing));
    ContainerWd* layer = panel->container();
    QTRY_COMPARE_WITH_TIMEOUT(layer->getVideoSize(), QSize(1280, 720), kWait);
    panel->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(panel));

    // Two removal areas dragged over the picture, then a text box.
    auto dragArea = [&](QRect r) {
        QTest::mousePress(layer, Qt::LeftButton, Qt::NoModifier, r.topLeft());
        QMouseEvent move(QEvent::MouseMove, r.bottomRight(), layer->mapToGlobal(r.bottomRight()),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(layer, &move);
        QTest::mouseRelease(layer, Qt::LeftButton, Qt::NoModifier, r.bottomRight());
    };
    const double s = layer->height() > 0 ? 720.0 / layer->height() : 1.0;
    const int offX = int((layer->width() - 1280 / s) / 2);
    // Over the logo (top right of the picture) and one lower left.
    const QRect logo(offX + int(980 / s), int(40 / s), int(240 / s), int(90 / s));
    const QRect lower(offX + 40, layer->height() - 110, 190, 70);
    dragArea(logo);
    dragArea(lower);
    panel->addTextWidget();
    QCOMPARE(panel->widgetCount(), 3);
    TContainer* text = layer->widgets().last();
    layer->boxList()->setText(text->id(), "Plumora preview");
    layer->boxList()->setFontSize(text->id(), 40);
    QTRY_VERIFY_WITH_TIMEOUT(text->hasFocus(), kWait);
    QVERIFY(text->isSelected());
    QVERIFY(!layer->widgets().first()->isSelected());
    QTRY_VERIFY_WITH_TIMEOUT(panel->player()->currentPositionSeconds() > 0.5, kWait);
    panel->pause();
    QVERIFY(waitState(VideoPlayerCallBack::Pause));
    // The last picture before the pause reaches the view.
    QTest::qWait(200);

    QVERIFY(text->isSelected());
    const QImage shot = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString dir = qEnvironmentVariable("PLUMORA_SHOTS_DIR");
    if (!dir.isEmpty())
        QVERIFY(shot.save(dir + "/panel.png"));

    auto* view = panel->findChild<ShowVideoWidget*>("videoPlayerWd");
    const QImage bare = view->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    const QPoint viewAt = view->mapTo(panel, QPoint(0, 0));
    QCOMPARE(layer->pos(), viewAt);
    auto at = [&](QPoint layerPoint) { return shot.pixel(layerPoint + viewAt); };
    // Away from every box the panel shows the picture itself.
    const QPoint free(offX + int(640 / s), int(700 / s));
    QCOMPARE(at(free), bare.pixel(free));
    QVERIFY(qGray(bare.pixel(free)) > 0);
    // The removal frames are white lines on the dragged rectangles.
    QCOMPARE(at(QPoint(logo.left(), logo.center().y())), qRgb(255, 255, 255));
    QCOMPARE(at(QPoint(lower.center().x(), lower.bottom())), qRgb(255, 255, 255));
    // The selected text box darkens the picture under it.
    const QRect frame = text->geometry().adjusted(8, 8, -8, -8);
    const QPoint inside(frame.right() - 4, frame.bottom() - 4);
    QVERIFY(qGray(at(inside)) < qGray(bare.pixel(inside)) || qGray(bare.pixel(inside)) < 10);
    // The picture area is not black: the GL content made it into the panel.
    QVERIFY(qGray(at(QPoint(offX + 20, 20))) > 20);
}

PLUMORA_TEST_MAIN_WITH_HOME(TestPlayerWd, QApplication)
#include "test_playerwd.moc"
