// The live result preview: the engine's pictures with the removal areas'
// filters against the ffmpeg program's for the same areas, and a changed
// area re-filtering the picture on screen while paused, without a seek.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <memory>
#include <thread>

#include "RecordingReceiver.h"
#include "TestMedia.h"
#include "base/DelogoArea.h"
#include "player/VideoPlayer.h"

using Rec = RecordingReceiver;
Q_DECLARE_METATYPE(DelogoArea)

namespace {

constexpr int kWait = 30000;
constexpr int kW = 320, kH = 240, kFrames = 75;  // 25 fps, 3 s
const QRect kFirstLogo(220, 20, 60, 40);   // 0 to 1.5 s
const QRect kSecondLogo(30, 170, 60, 40);  // 1.5 to 3 s

QString jumpingLogoClip()
{
    auto box = [](const QRect& r, const char* when) {
        return QString("drawbox=x=%1:y=%2:w=%3:h=%4:color=0xFF00FF:t=fill:enable='%5'")
            .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(when);
    };
    return TestMedia::make("preview-jumping-logo-320x240.mp4",
                           {"-f", "lavfi", "-i",
                            "testsrc2=size=320x240:rate=25:duration=3," + box(kFirstLogo, "lt(t,1.5)") + ","
                                + box(kSecondLogo, "gte(t,1.5)"),
                            "-c:v", "libx264", "-preset", "ultrafast", "-qp", "0", "-pix_fmt", "yuv420p"});
}

// Mean absolute difference of two I420 pictures inside r, over the luma
// and both chroma planes.
double meanDiff(const uint8_t* a, const uint8_t* b, const QRect& r)
{
    double sum = 0;
    long n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x, ++n)
            sum += std::abs(int(a[y * kW + x]) - int(b[y * kW + x]));
    for (int plane = 0; plane < 2; ++plane) {
        const int offset = kW * kH + plane * (kW / 2) * (kH / 2);
        for (int y = r.top() / 2; y <= r.bottom() / 2; ++y)
            for (int x = r.left() / 2; x <= r.right() / 2; ++x, ++n) {
                const int i = offset + y * (kW / 2) + x;
                sum += std::abs(int(a[i]) - int(b[i]));
            }
    }
    return sum / n;
}

struct Session
{
    Rec rec;
    std::unique_ptr<VideoPlayer> player;
    Session() : player(new VideoPlayer) { player->setCallBack(&rec); }
    bool waitFrames(int n) { return Rec::waitFor([&] { return rec.count(Rec::Frame) >= n; }, kWait); }
    void settle()
    {
        int before = -1;
        while (before != rec.count(Rec::Frame)) {
            before = rec.count(Rec::Frame);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
    }
    std::shared_ptr<VideoFrame> last() const
    {
        const auto f = rec.frames();
        return f.empty() ? nullptr : f.back().frame;
    }
};

} // namespace

class PlayerPreviewTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        VideoPlayer::initLibraries();
        QVERIFY(!jumpingLogoClip().isEmpty());
    }

    void matchesFfmpeg_data()
    {
        QTest::addColumn<QVector<DelogoArea>>("areas");
        QTest::newRow("two areas, whole video")
            << QVector<DelogoArea>{DelogoArea(kFirstLogo.adjusted(-4, -4, 4, 4)),
                                   DelogoArea(kSecondLogo.adjusted(-4, -4, 4, 4))};
        QTest::newRow("two ranged areas")
            << QVector<DelogoArea>{DelogoArea(kFirstLogo.adjusted(-4, -4, 4, 4), 0, 1.5),
                                   DelogoArea(kSecondLogo.adjusted(-4, -4, 4, 4), 1.5, 3)};
    }
    void matchesFfmpeg()
    {
        QFETCH(QVector<DelogoArea>, areas);
        const QString clip = jumpingLogoClip();
        const QString chain = DelogoArea::chain(areas);
        QTemporaryDir dir;
        const QString raw = dir.path() + "/ref.yuv";
        const QString plain = dir.path() + "/plain.yuv";
        QCOMPARE(TestMedia::runFfmpeg({"-i", clip, "-vf", chain, "-pix_fmt", "yuv420p", "-f", "rawvideo", raw}), 0);
        QCOMPARE(TestMedia::runFfmpeg({"-i", clip, "-pix_fmt", "yuv420p", "-f", "rawvideo", plain}), 0);
        QFile refFile(raw), plainFile(plain);
        QVERIFY(refFile.open(QIODevice::ReadOnly) && plainFile.open(QIODevice::ReadOnly));
        const QByteArray ref = refFile.readAll(), source = plainFile.readAll();
        const int frameBytes = kW * kH * 3 / 2;
        QCOMPARE(ref.size(), frameBytes * kFrames);

        Session s;
        s.player->setPacingEnabled(false);
        s.player->setPreviewFilter(chain.toStdString());
        s.player->startPlayback(clip.toStdString());
        QVERIFY(Rec::waitFor([&] { return s.rec.count(Rec::StateChanged, VideoPlayer::Stop) >= 1; }, kWait));
        const auto frames = s.rec.frames();
        QCOMPARE(int(frames.size()), kFrames);
        for (int i : {5, 30, 37, 38, 45, 70}) {
            const VideoFrame& f = *frames[size_t(i)].frame;
            QCOMPARE(QSize(f.width, f.height), QSize(kW, kH));
            const auto* want = reinterpret_cast<const uint8_t*>(ref.constData()) + size_t(i) * frameBytes;
            const auto* before = reinterpret_cast<const uint8_t*>(source.constData()) + size_t(i) * frameBytes;
            const QRect logo = i <= 37 ? kFirstLogo : kSecondLogo;  // frame 37 is at 1.48 s
            // The logo is there in the source and gone in ffmpeg's result, so
            // a preview without the filters would be far off.
            QVERIFY(meanDiff(before, want, logo) > 20);
            for (const DelogoArea& a : areas) {
                const double d = meanDiff(f.buffer, want, a.rect);
                QVERIFY2(d <= 1.0, qPrintable(QString("frame %1, area %2: %3").arg(i).arg(a.rect.x()).arg(d)));
            }
        }
    }

    // Paused, a new area and then a moved one each bring the same picture
    // again, cleaned where the area now is, with no seek and no other picture.
    void changedAreaWhilePausedRefilters()
    {
        Session s;
        s.player->startPlayback(jumpingLogoClip().toStdString());
        QVERIFY(s.waitFrames(5));
        QVERIFY(s.player->pause());
        s.settle();
        const std::shared_ptr<VideoFrame> shown = s.last();
        const double position = s.player->currentPositionSeconds();
        QVERIFY(position < 1.4);  // the first logo is on screen
        s.rec.clear();

        const QRect area = kFirstLogo.adjusted(-4, -4, 4, 4);
        const QRect moved = area.translated(-60, 40);
        std::shared_ptr<VideoFrame> previous = shown;
        for (const QRect& r : {area, moved}) {
            const int before = s.rec.count(Rec::Frame);
            s.player->setPreviewFilter(DelogoArea::chain({DelogoArea(r)}).toStdString());
            QVERIFY(s.waitFrames(before + 1));
            s.settle();
            QCOMPARE(s.rec.count(Rec::Frame), before + 1);
            const std::shared_ptr<VideoFrame> now = s.last();
            QVERIFY(meanDiff(now->buffer, shown->buffer, r) > 5);
            // Outside both the old and the new area it is the same picture.
            const QRect untouched(0, 120, kW, 60);
            QVERIFY(!untouched.intersects(area) && !untouched.intersects(moved));
            QCOMPARE(meanDiff(now->buffer, shown->buffer, untouched), 0.0);
            QVERIFY(previous != now);
            previous = now;
        }
        QCOMPARE(s.rec.count(Rec::StateChanged), 0);
        QVERIFY(std::abs(s.player->currentPositionSeconds() - position) < 1e-6);
        // Moved away, the first area's place shows the logo as before.
        QCOMPARE(meanDiff(previous->buffer, shown->buffer, QRect(230, 16, 50, 30)), 0.0);
    }
};

QTEST_GUILESS_MAIN(PlayerPreviewTest)
#include "tst_playerpreview.moc"
