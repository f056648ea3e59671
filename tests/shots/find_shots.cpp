// Screenshots of the watermark search in the window: a clip whose logo moves
// to another corner half-way, the search running, and the two areas it found
// with their time spans. Not part of the suite:
//   PLUMORA_SHOTS_DIR=/tmp/shots xvfb-run -a -s "-screen 0 1600x1000x24" ./build/tests/find_shots
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "AppLook.h"
#include "ScreenShot.h"
#include "TestDrop.h"
#include "TestHome.h"
#include "TestMedia.h"
#include "pages/VideoRemovePage.h"
#include "player/VideoPlayer.h"
#include "preview/ContainerWd.h"
#include "preview/PlayerWd.h"
#include "shell/MainWindow.h"

class FindShots : public QObject
{
    Q_OBJECT
private slots:
    void run()
    {
        if (ScreenShot::dir().isEmpty())
            QSKIP("set PLUMORA_SHOTS_DIR to take screenshots");
        AppLook::install();
        // A panning picture with a see-through text logo, top right for the
        // first half and bottom left for the second.
        const QString clip = TestMedia::make("shots-find-1280x720.mp4", {
            "-f", "lavfi", "-i",
            "testsrc2=s=1920x1080:r=25:d=12,crop=1280:720:x='320+300*sin(t*0.7)':y='180+170*cos(t*0.5)',"
            "drawtext=text='PLUMORA':fontsize=56:fontcolor=white@0.6:x=1000:y=40:enable='lt(t,6)',"
            "drawtext=text='PLUMORA':fontsize=56:fontcolor=white@0.6:x=60:y=600:enable='gte(t,6)'",
            "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
        QVERIFY(!clip.isEmpty());
        QTemporaryDir dir;
        QFile::copy(clip, dir.path() + "/lesson.mp4");

        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.findChild<QPushButton*>("menuRemoveBtn"), Qt::LeftButton);
        auto* page = w.findChild<VideoRemovePage*>();
        dropOn(page->findChild<QWidget*>("removeHomePage"), dir.path() + "/lesson.mp4");
        auto* panel = page->findChild<PlayerWd*>();
        ContainerWd* layer = panel->container();
        QTRY_VERIFY_WITH_TIMEOUT(!layer->getVideoSize().isEmpty(), 20000);
        panel->pause();
        QTest::qWait(800);

        auto* find = page->findChild<QPushButton*>("findBtn");
        QVERIFY(find);
        QTest::mouseClick(find, Qt::LeftButton);
        QTest::qWait(300);
        ScreenShot::save("find-searching", 0);
        QTRY_VERIFY_WITH_TIMEOUT(find->text() == QStringLiteral("Find watermark"), 60000);
        QVERIFY(layer->widgetCount() >= 1);
        ScreenShot::save("find-found-first-half", 600);
        panel->player()->seek(8000000);
        QTest::qWait(1500);
        ScreenShot::save("find-found-second-half", 600);
    }
};

QTEST_MAIN(FindShots)
#include "find_shots.moc"
