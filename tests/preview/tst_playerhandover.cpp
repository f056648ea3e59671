// The hand-over from the engine to the GUI thread: while the GUI thread is
// blocked the newest picture waits in one slot, so memory does not grow by
// a queue of 4K pictures, and playback goes on afterwards; a state report
// that arrives late does not make the panel show a state the engine left.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QtTest>

#include <chrono>
#include <thread>

#include "TestHome.h"
#include "TestMedia.h"
#include "common/FunctionTransfer.h"
#include "player/VideoPlayer.h"
#include "preview/ContainerWd.h"
#include "preview/PlayerWd.h"

namespace {

// Resident memory of this process in MB.
long residentMb()
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong() / 1024;
    return -1;
}

} // namespace

class TestPlayerHandOver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        FunctionTransfer::init(QThread::currentThreadId());
        VideoPlayer::initLibraries();
    }

    void blockedGuiDropsPictures()
    {
        const QString clip = TestMedia::make("handover-4k.mp4", {
            "-f", "lavfi", "-i", "testsrc2=s=3840x2160:r=25:d=8",
            "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
        QVERIFY(!clip.isEmpty());
        PlayerWd panel;
        panel.resize(830, 544);
        panel.show();
        panel.openFile(clip);
        QTRY_VERIFY_WITH_TIMEOUT(panel.container()->getVideoSize() == QSize(3840, 2160), 30000);
        // Memory is measured once playback runs steadily.
        QTRY_VERIFY_WITH_TIMEOUT(panel.player()->currentPositionSeconds() > 0.5, 30000);
        const long before = residentMb();
        const double at = panel.player()->currentPositionSeconds();

        // The GUI thread does nothing for two seconds.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const long blocked = residentMb();
        QCoreApplication::processEvents();
        // One 4K picture is 12 MB; a queue would hold one per frame decoded.
        QVERIFY2(blocked - before < 60, qPrintable(QString("%1 -> %2 MB").arg(before).arg(blocked)));

        // Playback went on meanwhile and goes on now. How far depends on how
        // fast a loaded machine decodes 4K; a stall would leave it in place.
        const double after = panel.player()->currentPositionSeconds();
        QVERIFY2(after > at + 0.25, qPrintable(QString("%1 -> %2").arg(at).arg(after)));
        QTRY_VERIFY_WITH_TIMEOUT(panel.player()->currentPositionSeconds() > after + 0.5, 30000);
        QCOMPARE(panel.container()->getVideoSize(), QSize(3840, 2160));
    }

    // Reports made at about the same time on two threads (a pause as the
    // file opens, the previous file's close) may reach the GUI thread in
    // either order: the last one handled shows the engine's state.
    void lateReportShowsEngineState()
    {
        const QString clip = TestMedia::make("handover-small.mp4", {
            "-f", "lavfi", "-i", "testsrc2=s=160x96:r=25:d=10",
            "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
        QVERIFY(!clip.isEmpty());
        PlayerWd panel;
        panel.openFile(clip);
        QTRY_COMPARE_WITH_TIMEOUT(panel.state(), int(VideoPlayerCallBack::Playing), 30000);
        panel.pause();
        QTRY_COMPARE_WITH_TIMEOUT(panel.state(), int(VideoPlayerCallBack::Pause), 30000);
        auto* button = panel.findChild<QAbstractButton*>("playPauseBtn");
        QVERIFY(button && !button->isChecked());

        // The Playing of the start, handled after the pause.
        panel.onPlayerStateChanged(VideoPlayerCallBack::Playing, true, false);
        QCoreApplication::processEvents();
        QCOMPARE(panel.state(), int(VideoPlayerCallBack::Pause));
        QVERIFY(!button->isChecked());

        // The Stop of a file closed before, handled after the next opened.
        panel.player()->play();
        QTRY_COMPARE_WITH_TIMEOUT(panel.state(), int(VideoPlayerCallBack::Playing), 30000);
        panel.onPlayerStateChanged(VideoPlayerCallBack::Stop, true, false);
        QCoreApplication::processEvents();
        QCOMPARE(panel.state(), int(VideoPlayerCallBack::Playing));
        QVERIFY(button->isChecked());
    }
};

PLUMORA_TEST_MAIN_WITH_HOME(TestPlayerHandOver, QApplication)
#include "tst_playerhandover.moc"
