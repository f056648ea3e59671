// The position the panel reads while a file plays on a machine whose cores
// are all busy: it never steps back between seeks, whatever the sound and
// the pictures of the file do. Pictures that fall behind the clock are
// dropped and counted.
#include <QFile>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "PlayerClips.h"
#include "RecordingReceiver.h"
#include "TestMedia.h"
#include "player/VideoPlayer.h"

using Rec = RecordingReceiver;

namespace {

constexpr int kWait = 60000;

// One spinning thread per core for as long as it lives.
class BusyCores
{
public:
    BusyCores()
    {
        const unsigned n = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < n; ++i)
            mThreads.emplace_back([this] {
                unsigned long spins = 0;
                while (!mStop.load(std::memory_order_relaxed))
                    ++spins;
                mSpins += spins;
            });
    }
    ~BusyCores()
    {
        mStop = true;
        for (std::thread& t : mThreads)
            t.join();
    }

private:
    std::atomic<bool> mStop{false};
    std::atomic<unsigned long> mSpins{0};
    std::vector<std::thread> mThreads;
};

QStringList tone(double seconds, int channels)
{
    return {"-f", "lavfi", "-i",
            QString("sine=frequency=440:sample_rate=44100:duration=%1").arg(seconds), "-ac",
            QString::number(channels)};
}

// Two MPEG-TS segments joined byte by byte; the sound turns from stereo to
// mono at the joint.
QString stereoThenMono()
{
    auto segment = [](const QString& name, int channels, const QString& offset) {
        QStringList args{"-f", "lavfi", "-i", "testsrc2=s=96x64:r=25:d=1.5"};
        args << tone(1.5, channels) << "-output_ts_offset" << offset << "-c:v" << "libx264"
             << "-preset" << "ultrafast" << "-pix_fmt" << "yuv420p" << "-c:a" << "mp2";
        return TestMedia::make(name, args);
    };
    const QString a = segment("clock-stereo.ts", 2, "0");
    const QString b = segment("clock-mono.ts", 1, "1.5");
    const QString path = TestMedia::mediaDir() + "/clock-stereo-then-mono.ts";
    QFile out(path), fa(a), fb(b);
    if (a.isEmpty() || b.isEmpty() || !out.open(QIODevice::WriteOnly) || !fa.open(QIODevice::ReadOnly)
        || !fb.open(QIODevice::ReadOnly))
        return QString();
    out.write(fa.readAll());
    out.write(fb.readAll());
    return path;
}

} // namespace

class PlayerClockTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { VideoPlayer::initLibraries(); }
    void positionNeverStepsBack_data();
    void positionNeverStepsBack();
    void latePicturesDroppedAndCounted_data();
    void latePicturesDroppedAndCounted();
};

void PlayerClockTest::positionNeverStepsBack_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<double>("seekTo"); // a backward seek half-way; negative: none

    QStringList avi{"-f", "lavfi", "-i", "testsrc2=s=160x96:r=25:d=3"};
    avi << tone(3, 2) << "-c:v" << "mpeg4" << "-c:a" << "libmp3lame";
    QTest::newRow("mpeg-4 avi") << TestMedia::make("clock-mpeg4.avi", avi) << -1.0;
    QStringList h263{"-f", "lavfi", "-i", "testsrc2=s=176x144:r=15:d=3"};
    h263 << tone(3, 1) << "-c:v" << "h263" << "-c:a" << "aac" << "-ar" << "8000";
    QTest::newRow("h.263 3gp") << TestMedia::make("clock-h263.3gp", h263) << -1.0;
    QStringList shortSound{"-f", "lavfi", "-i", "testsrc2=s=160x96:r=30:d=3"};
    shortSound << tone(1.2, 2) << "-c:v" << "libx264" << "-preset" << "ultrafast" << "-pix_fmt"
               << "yuv420p" << "-c:a" << "aac";
    const QString shorter = TestMedia::make("clock-short-sound.mp4", shortSound);
    QTest::newRow("h.264 mp4, sound ends first") << shorter << -1.0;
    QTest::newRow("stereo then mono") << stereoThenMono() << -1.0;
    QTest::newRow("seek back while playing") << shorter << 0.5;
}

// Reads the position over and over while the file plays to its end beside
// a spinning thread on every core. Between seeks no reading may be below
// the one before it; a seek may take it back once, to the seek's target.
void PlayerClockTest::positionNeverStepsBack()
{
    QFETCH(QString, clip);
    QFETCH(double, seekTo);
    QVERIFY(!clip.isEmpty());

    Rec rec;
    auto player = std::make_unique<VideoPlayer>();
    player->setCallBack(&rec);
    const BusyCores load;
    QVERIFY(player->startPlayback(clip.toStdString()));
    QVERIFY(Rec::waitFor([&] { return rec.count(Rec::Frame) >= 1; }, kWait));
    QCOMPARE(rec.count(Rec::SdlFailed), 0);

    double previous = player->currentPositionSeconds();
    int readings = 0;
    bool sought = seekTo < 0;
    std::vector<QString> backward;
    while (rec.count(Rec::StateChanged, VideoPlayer::Stop) == 0) {
        if (!sought && previous >= 1.5) {
            player->seek(int64_t(seekTo * 1e6));
            sought = true;
            // The engine jumps to the target once the seek is made.
            QVERIFY(Rec::waitFor([&] { return player->currentPositionSeconds() < 1.0; }, kWait));
            previous = player->currentPositionSeconds();
            continue;
        }
        const double now = player->currentPositionSeconds();
        ++readings;
        if (now < previous)
            backward.push_back(QString("%1 -> %2").arg(previous, 0, 'f', 4).arg(now, 0, 'f', 4));
        previous = now;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    QVERIFY(sought);
    QVERIFY2(readings > 100, qPrintable(QString::number(readings)));
    QVERIFY2(backward.empty(), qPrintable(QString("%1 of %2 readings stepped back, first %3")
                                              .arg(backward.size()).arg(readings)
                                              .arg(backward.empty() ? QString() : backward.front())));
}

void PlayerClockTest::latePicturesDroppedAndCounted_data()
{
    QTest::addColumn<bool>("withSound");
    QTest::newRow("wall clock") << false;
    QTest::newRow("sound clock") << true;
}

// The receiver holds one picture for a second, as a stalled machine would:
// the pictures that fell due meanwhile are dropped, not shown late one by
// one, and every picture of the file is either shown or counted dropped.
void PlayerClockTest::latePicturesDroppedAndCounted()
{
    QFETCH(bool, withSound);
    const QString clip = PlayerClips::counting(withSound); // 75 pictures, 25 a second
    QVERIFY(!clip.isEmpty());
    Rec rec;
    auto player = std::make_unique<VideoPlayer>();
    player->setCallBack(&rec);
    QVERIFY(player->startPlayback(clip.toStdString()));
    QVERIFY(Rec::waitFor([&] { return rec.count(Rec::Frame) >= 5; }, kWait));
    QCOMPARE(player->picturesDropped(), 0);

    rec.holdOnFrame(true);
    QVERIFY(rec.waitUntilHeld(kWait));
    const int heldIndex = int(rec.frames().back().value);
    QVERIFY(heldIndex < 40);
    QVERIFY(Rec::waitFor([&] { return player->currentPositionSeconds() >= heldIndex / 25.0 + 1.0; }, kWait));
    const size_t before = rec.frames().size();
    rec.release();
    QVERIFY(Rec::waitFor([&] { return rec.count(Rec::StateChanged, VideoPlayer::Stop) == 1; }, kWait));

    const auto frames = rec.frames();
    QVERIFY(frames.size() > before);
    // A second late: about 25 pictures fell due meanwhile. Only a few of
    // them (those already queued, one every half second) reach the screen
    // before it has caught up with the clock again.
    int lateShown = 0;
    QString shown;
    for (size_t i = before; i < frames.size() && frames[i].value < heldIndex + 25; ++i, ++lateShown)
        shown += QString::number(frames[i].value) + ' ';
    QVERIFY2(lateShown <= 6, qPrintable(QString("held at %1, then %2").arg(heldIndex).arg(shown)));
    QVERIFY(player->picturesDropped() >= 15);
    QCOMPARE(player->picturesShown(), int(frames.size()));
    QCOMPARE(player->picturesShown() + player->picturesDropped(), 75);
}

QTEST_GUILESS_MAIN(PlayerClockTest)
#include "tst_playerclock.moc"
