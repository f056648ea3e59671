// Screenshots of a removal with a logo that jumps corner half-way: two
// areas limited in time, the live result off and on, the slider's bands and
// the processing bar with the time left. Not part of the suite:
//   PLUMORA_SHOTS_DIR=/tmp/shots xvfb-run -a -s "-screen 0 1600x1000x24" ./build/tests/beyond_shots
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "AppLook.h"
#include "ScreenShot.h"
#include "TestDrop.h"
#include "TestHome.h"
#include "TestMedia.h"
#include "base/Letterbox.h"
#include "pages/VideoRemovePage.h"
#include "player/VideoPlayer.h"
#include "preview/ContainerWd.h"
#include "preview/PlayerWd.h"
#include "preview/TContainer.h"
#include "shell/MainWindow.h"

// Time for the live result to catch up before a picture.
constexpr int kSettleMs = 600;

class BeyondShots : public QObject
{
    Q_OBJECT
private slots:
    void run()
    {
        if (ScreenShot::dir().isEmpty())
            QSKIP("set PLUMORA_SHOTS_DIR to take screenshots");
        AppLook::install();
        const QString clip = TestMedia::make("shots-jumping-logo-1280x720.mp4", {
            "-f", "lavfi", "-i",
            "testsrc2=size=1280x720:rate=25:duration=20,"
            "drawbox=x=1000:y=40:w=220:h=90:color=0xFF00FF:t=fill:enable='lt(t,10)',"
            "drawbox=x=60:y=590:w=220:h=90:color=0xFF00FF:t=fill:enable='gte(t,10)'",
            "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
        QVERIFY(!clip.isEmpty());
        QTemporaryDir dir;
        QFile::copy(clip, dir.path() + "/jumping.mp4");

        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.findChild<QPushButton*>("menuRemoveBtn"), Qt::LeftButton);
        auto* page = w.findChild<VideoRemovePage*>();
        dropOn(page->findChild<QWidget*>("removeHomePage"), dir.path() + "/jumping.mp4");
        auto* panel = page->findChild<PlayerWd*>();
        ContainerWd* layer = panel->container();
        QTRY_VERIFY_WITH_TIMEOUT(!layer->getVideoSize().isEmpty(), 20000);
        QTest::qWait(1000);
        panel->pause();
        panel->player()->seek(4000000);
        QTest::qWait(1500);

        const Letterbox fit(QSize(1280, 720), layer->size());
        auto L = [&](int x, int y) { return fit.toDisplay(QPoint(x, y)); };
        for (QRect r : {QRect(990, 30, 240, 110), QRect(50, 580, 240, 110)}) {
            QTest::mousePress(layer, Qt::LeftButton, {}, L(r.left(), r.top()));
            QTest::mouseMove(layer, L(r.right(), r.bottom()));
            QTest::mouseRelease(layer, Qt::LeftButton, {}, L(r.right(), r.bottom()));
        }
        QTRY_COMPARE(layer->widgets().size(), 2);
        TContainer* first = layer->widgets().at(0);
        TContainer* second = layer->widgets().at(1);
        first->endAt(10.0);
        second->startAt(10.0);
        layer->setPlaybackTime(4.0);
        first->setFocus();
        ScreenShot::save("beyond-marking-ranges-preview-off", kSettleMs);

        auto* toggle = page->findChild<QPushButton*>("previewBtn");
        QVERIFY(toggle);
        toggle->click();
        QTest::qWait(1500);
        ScreenShot::save("beyond-preview-on-first-logo", kSettleMs);

        panel->player()->seek(14000000);
        layer->setPlaybackTime(14.0);
        second->setFocus();
        QTest::qWait(1500);
        ScreenShot::save("beyond-preview-on-second-logo-band", kSettleMs);

        QTest::mouseClick(page->findChild<QPushButton*>("startBtn"), Qt::LeftButton);
        // The picture wants the first estimate of the time left; on a fast
        // machine the run may end first, and its result dialog must not
        // hold the program.
        auto* timeLeft = page->findChild<QLabel*>("timeLeftLabel");
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        closer.start(500);
        QTRY_VERIFY_WITH_TIMEOUT(!page->isProcessing() || !timeLeft->text().isEmpty(), 60000);
        if (!page->isProcessing())
            QSKIP("the run ended before the first estimate of the time left");
        ScreenShot::save("beyond-processing-time-left", kSettleMs);
        // The whole run outlasts QtTest's time limit on a busy machine; the
        // cleaned result itself is checked by the job tests.
        QTest::mouseClick(page->findChild<QPushButton*>("cancelBtn"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!page->isProcessing(), 10000);
        // The job ends after the page has let it go; its lock in the folder
        // goes last, and the folder must outlive it.
        QTRY_VERIFY_WITH_TIMEOUT(QDir(dir.path()).entryList({"temp*"}, QDir::Files).isEmpty(), 10000);
    }
};
PLUMORA_TEST_MAIN_WITH_HOME(BeyondShots, QApplication)
#include "beyond_shots.moc"
