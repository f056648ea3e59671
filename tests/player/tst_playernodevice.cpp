#include <QtTest>

#include <memory>

#include "PlayerClips.h"
#include "RecordingReceiver.h"
#include "player/VideoPlayer.h"

using Rec = RecordingReceiver;

// Runs with ALSA configured to have no devices (see CMakeLists.txt).
class PlayerNoDeviceTest : public QObject
{
    Q_OBJECT

private slots:
    void playsSilentlyOnTheWallClock()
    {
        VideoPlayer::initLibraries();
        const QString clip = PlayerClips::counting(true);
        QVERIFY(!clip.isEmpty());
        Rec rec;
        auto player = std::make_unique<VideoPlayer>();
        player->setCallBack(&rec);
        player->startPlayback(clip.toStdString());
        QVERIFY(Rec::waitFor([&] { return rec.count(Rec::StateChanged, VideoPlayer::Stop) == 1; }, 30000));

        const auto events = rec.events();
        int sdlFailed = -1, playing = -1;
        for (size_t i = 0; i < events.size(); ++i) {
            if (events[i].kind == Rec::SdlFailed && sdlFailed < 0)
                sdlFailed = int(i);
            if (events[i].kind == Rec::StateChanged && events[i].value == VideoPlayer::Playing && playing < 0)
                playing = int(i);
        }
        QVERIFY(sdlFailed >= 0);
        QCOMPARE(int(events[sdlFailed].value), -1);
        QVERIFY(sdlFailed < playing);
        QCOMPARE(rec.count(Rec::OpenFailed), 0);

        // The whole picture, paced by the wall clock (3 s of media).
        const auto frames = rec.frames();
        // Every picture shown, or counted as dropped on a loaded machine.
        QCOMPARE(int(frames.size()) + player->picturesDropped(), 75);
        QVERIFY(frames.back().atMs - frames.front().atMs >= 2500);
        QVERIFY(player->currentPositionSeconds() > 2.5);
    }
};

QTEST_GUILESS_MAIN(PlayerNoDeviceTest)
#include "tst_playernodevice.moc"
