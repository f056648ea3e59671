// Removal areas limited in time: the range rules, the menu that sets them
// from the playback position, the areas handed to the job, the slider's
// bands and the chain the engine gets while the result preview is on.
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>

#include "TestHome.h"
#include "TestMedia.h"
#include "common/FunctionTransfer.h"
#include "preview/AreaRangeMenu.h"
#include "model/BoxModel.h"
#include "preview/ContainerWd.h"
#include "preview/PlayerWd.h"
#include "preview/RangeBands.h"
#include "preview/TContainer.h"
#include "player/VideoPlayer.h"

namespace {

constexpr int kW = 160, kH = 120, kFps = 30;

// Every picture differs from the next; lossless, so the ffmpeg program
// decodes exactly the pictures the engine shows.
QString movingClip()
{
    return TestMedia::make("ranges-moving-30fps.mp4",
                           {"-f", "lavfi", "-i", QString("testsrc2=size=%1x%2:rate=%3:duration=4").arg(kW).arg(kH).arg(kFps),
                            "-c:v", "libx264", "-preset", "ultrafast", "-qp", "0", "-pix_fmt", "yuv420p"});
}

QByteArray decodeAll(const QString& clip, const QString& filters, const QString& out)
{
    QStringList args{"-i", clip};
    if (!filters.isEmpty())
        args << "-vf" << filters;
    args << "-pix_fmt" << "yuv420p" << "-f" << "rawvideo" << out;
    if (TestMedia::runFfmpeg(args) != 0)
        return QByteArray();
    QFile f(out);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool lumaDiffers(const VideoFrame& a, const VideoFrame& b, const QRect& r)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        if (std::memcmp(a.buffer + y * kW + r.left(), b.buffer + y * kW + r.left(), size_t(r.width())) != 0)
            return true;
    return false;
}

// Chooses an entry of the area's own menu, as a right click opens it.
void chooseFromMenu(TContainer* box, const char* action)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, box->rect().center(), box->mapToGlobal(box->rect().center()));
    QApplication::sendEvent(box, &event);
    QMenu* menu = box->parentWidget()->findChild<QMenu*>("areaRangeMenu");
    QVERIFY(menu);
    menu->findChild<QAction*>(action)->trigger();
    menu->close();
    delete menu;
}

} // namespace

class TestAreaRanges : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        FunctionTransfer::init(QThread::currentThreadId());
        VideoPlayer::initLibraries();
    }

    // Steps on one area: S start here, E end here, W whole video.
    void rangeRules_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::newRow("start only") << "S2" << 2.0 << -1.0;
        QTest::newRow("end only") << "E3" << 0.0 << 3.0;
        QTest::newRow("start then end") << "S1 E4" << 1.0 << 4.0;
        QTest::newRow("end then start") << "E4 S1" << 1.0 << 4.0;
        QTest::newRow("start past the end drops the end") << "E2 S3" << 3.0 << -1.0;
        QTest::newRow("end before the start drops the start") << "S3 E2" << 0.0 << 2.0;
        QTest::newRow("whole video") << "S1 E4 W0" << 0.0 << -1.0;
    }
    void rangeRules()
    {
        QFETCH(QString, steps);
        QFETCH(double, start);
        QFETCH(double, end);
        BoxModel m;
        for (const QString& step : steps.split(' ')) {
            const double t = step.mid(1).toDouble();
            if (step[0] == 'S')
                m.startAt(t);
            else if (step[0] == 'E')
                m.endAt(t);
            else
                m.wholeVideo();
        }
        QCOMPARE(m.start, start);
        QCOMPARE(m.end, end);
        QCOMPARE(m.limited(), start > 0 || end >= 0);
    }

    // The menu takes the position it was opened at; the layer hands the
    // ranged area on to the job and the preview, the unranged one as before.
    void menuRangesReachTheJob()
    {
        ContainerWd layer;
        layer.resize(640, 360);
        layer.setVideoSize(1280, 720);
        QSignalSpy changed(&layer, &ContainerWd::sAreasChanged);
        layer.addRemoveWidget();
        layer.addRemoveWidget();
        TContainer* ranged = layer.widgets().at(1);
        QVERIFY(changed.count() >= 2);

        std::unique_ptr<QMenu> atTwo(AreaRangeMenu::create(ranged, 2.5, &layer));
        QVERIFY(!atTwo->findChild<QAction*>("wholeVideoAction")->isEnabled());
        atTwo->findChild<QAction*>("startHereAction")->trigger();
        std::unique_ptr<QMenu> atFour(AreaRangeMenu::create(ranged, 4.25, &layer));
        atFour->findChild<QAction*>("endHereAction")->trigger();
        QVERIFY(atFour->findChild<QAction*>("wholeVideoAction")->isEnabled());

        const QVector<DelogoArea> areas = layer.getAreas();
        QCOMPARE(areas.size(), 2);
        QVERIFY(areas[0].whole());
        QCOMPARE(areas[1].start, 2.5);
        QCOMPARE(areas[1].end, 4.25);
        QCOMPARE(areas[1].rect, ranged->videoRect(true));
        QCOMPARE(QVector<QRect>({areas[0].rect, areas[1].rect}), layer.getRects());

        const int before = changed.count();
        ranged->wholeVideo();
        QCOMPARE(changed.count(), before + 1);
        QVERIFY(layer.getAreas()[1].whole());
    }

    // While the file plays, "Start here" and "End here" take the picture on
    // screen: in the job's filters the first cleaned picture is the one
    // shown at "Start here" and the last the one shown at "End here".
    void rangeFromShownPictures()
    {
        const QString clip = movingClip();
        QVERIFY(!clip.isEmpty());
        PlayerWd panel;
        panel.resize(640, 480);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.openFile(clip);
        QTRY_VERIFY_WITH_TIMEOUT(panel.shownFrame() && panel.container()->widgets().isEmpty(), 30000);
        panel.addRemoveWidget();
        TContainer* box = panel.container()->widgets().first();

        auto shownAfter = [&](double seconds) {
            QTRY_VERIFY_WITH_TIMEOUT(panel.shownFrame() && panel.shownFrame()->pts >= seconds, 30000);
        };
        shownAfter(1.0);
        const std::shared_ptr<VideoFrame> first = panel.shownFrame();
        chooseFromMenu(box, "startHereAction");
        shownAfter(first->pts + 0.5);
        const std::shared_ptr<VideoFrame> last = panel.shownFrame();
        chooseFromMenu(box, "endHereAction");
        const QVector<DelogoArea> areas = panel.getAreas();
        QCOMPARE(areas.size(), 1);
        QCOMPARE(areas[0].start, first->pts);
        QCOMPARE(areas[0].end, last->pts);

        QTemporaryDir dir;
        const QByteArray plain = decodeAll(clip, QString(), dir.path() + "/plain.yuv");
        const QByteArray cleaned = decodeAll(clip, DelogoArea::chain(areas), dir.path() + "/cleaned.yuv");
        const int frameBytes = kW * kH * 3 / 2;
        QCOMPARE(plain.size(), frameBytes * 4 * kFps);
        QCOMPARE(cleaned.size(), plain.size());
        auto indexOf = [&](const VideoFrame& f) {
            const QByteArray shown(reinterpret_cast<const char*>(f.buffer), frameBytes);
            for (int i = 0; i < 4 * kFps; ++i)
                if (plain.mid(i * frameBytes, frameBytes) == shown)
                    return i;
            return -1;
        };
        const int from = indexOf(*first);
        const int to = indexOf(*last);
        QVERIFY(from > 0 && to > from && to + 1 < 4 * kFps);
        QString touched;
        for (int i = 0; i < 4 * kFps; ++i)
            if (plain.mid(i * frameBytes, frameBytes) != cleaned.mid(i * frameBytes, frameBytes))
                touched += QString::number(i) + ' ';
        QString expected;
        for (int i = from; i <= to; ++i)
            expected += QString::number(i) + ' ';
        QCOMPARE(touched, expected);
    }

    // Paused, turning the result preview on brings the same picture again,
    // cleaned, at once: mid-file, after a seek made while paused, and on
    // the last picture.
    void resultPreviewRefreshesStill_data()
    {
        QTest::addColumn<double>("seekTo"); // seconds; negative: no seek
        QTest::newRow("paused while playing") << -1.0;
        QTest::newRow("paused, then moved") << 2.0;
        QTest::newRow("paused on the last picture") << 3.96;
    }
    void resultPreviewRefreshesStill()
    {
        QFETCH(double, seekTo);
        const QString clip = movingClip();
        QVERIFY(!clip.isEmpty());
        PlayerWd panel;
        panel.resize(640, 480);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.openFile(clip);
        QTRY_VERIFY_WITH_TIMEOUT(panel.shownFrame() && panel.shownFrame()->pts >= 0.5, 30000);
        panel.pause();
        QTRY_COMPARE_WITH_TIMEOUT(panel.state(), int(VideoPlayerCallBack::Pause), 30000);
        if (seekTo >= 0) {
            panel.player()->seek(int64_t(seekTo * 1e6));
            QTRY_VERIFY_WITH_TIMEOUT(std::abs(panel.shownFrame()->pts - seekTo) < 0.05, 30000);
        }
        panel.addRemoveWidget();
        // Whatever was on its way is on screen.
        QTest::qWait(300);
        const std::shared_ptr<VideoFrame> still = panel.shownFrame();
        const DelogoArea area = panel.getAreas().first();
        panel.setResultPreview(true);
        QTRY_VERIFY_WITH_TIMEOUT(panel.shownFrame() != still, 5000);
        const std::shared_ptr<VideoFrame> cleaned = panel.shownFrame();
        QCOMPARE(cleaned->pts, still->pts);
        // Cleaned inside the area, the same picture outside it.
        QVERIFY(lumaDiffers(*cleaned, *still, area.rect));
        QVERIFY(!lumaDiffers(*cleaned, *still, QRect(0, 0, kW, kH).adjusted(0, 0, 0, -(kH - area.rect.top()))));
        QCOMPARE(panel.state(), int(VideoPlayerCallBack::Pause));
    }

    // The selected area's range shows as a band under the slider; while
    // the result preview is on, the engine gets the job's chain.
    void bandsAndPreviewChain()
    {
        PlayerWd panel;
        panel.resize(800, 500);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        ContainerWd* layer = panel.container();
        layer->setVideoSize(1280, 720);
        panel.addRemoveWidget();
        TContainer* box = layer->widgets().first();
        box->setFocus();
        QTRY_VERIFY(box->isSelected());
        box->startAt(1.0);
        RangeBands* bands = panel.rangeBands();
        QCOMPARE(bands->ranges(), (QVector<QPair<double, double>>{{1.0, -1.0}}));
        QVERIFY(panel.previewChain().isEmpty());

        panel.setResultPreview(true);
        QCOMPARE(panel.previewChain(), DelogoArea::chain(layer->getAreas()));
        QVERIFY(panel.previewChain().contains(":enable='gte(t,0.999)'"));
        // Moving the area moves the filter with it.
        const QString before = panel.previewChain();
        QTest::keyClick(box, Qt::Key_Right, Qt::ControlModifier);
        QVERIFY(panel.previewChain() != before);
        QCOMPARE(panel.previewChain(), DelogoArea::chain(layer->getAreas()));

        panel.setResultPreview(false);
        QVERIFY(panel.previewChain().isEmpty());
    }
};

PLUMORA_TEST_MAIN_WITH_HOME(TestAreaRanges, QApplication)
#include "test_area_ranges.moc"
