/*
 * Drives the real main window through one logo removal and saves a full-screen picture at each
 * stage: home, the remove page, the marks drawn, processing and the success dialog. A generated
 * 1280x720 clip with a filled box is copied into a temporary folder as holiday.mp4 and dropped on
 * the remove page. Marks are given in video pixels and mapped into the preview widget through
 * Letterbox, so they land on the same picture area whatever size the widget has. After the result
 * dialog is closed, the output the application wrote beside the input is copied next to the
 * pictures.
 */
#include <QDir>
#include <QDebug>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include "AppLook.h"
#include "ScreenShot.h"
#include "TestHome.h"
#include "TestDrop.h"
#include "TestMedia.h"
#include "app/StoragePath.h"
#include "base/Letterbox.h"
#include "pages/VideoRemovePage.h"
#include "preview/ContainerWd.h"
#include "shell/MainWindow.h"

// Screenshots of the whole screen at each step of a removal, for looking at
// the application as a user sees it. Runs only when PLUMORA_SHOTS_DIR names a
// folder.
class Shots : public QObject
{
    Q_OBJECT
private slots:
    void run()
    {
        if (ScreenShot::dir().isEmpty())
            QSKIP("set PLUMORA_SHOTS_DIR to take screenshots");
        AppLook::install();
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Gives the window time to finish drawing before the first picture.
        QTest::qWait(1500);
        ScreenShot::save("workflow-home");
        QTest::mouseClick(w.findChild<QPushButton*>("menuRemoveBtn"), Qt::LeftButton);
        ScreenShot::save("workflow-remove-landing");
        const QString clip = TestMedia::clipWithLogo("shots_logo.mp4", 1280, 720, 30.0, 900, 60, 260, 110);
        QTemporaryDir dir;
        QFile::copy(clip, dir.path() + "/holiday.mp4");
        auto* page = w.findChild<VideoRemovePage*>();
        dropOn(page->findChild<QWidget*>("removeHomePage"), dir.path() + "/holiday.mp4");
        auto* layer = page->findChild<ContainerWd*>();
        // Marks are mapped through the video size, so the test waits up to 20 s for the preview to
        // report one.
        QTRY_VERIFY_WITH_TIMEOUT(!layer->getVideoSize().isEmpty(), 20000);
        QTest::qWait(1500);
        const Letterbox fit(QSize(1280, 720), layer->size());
        auto L = [&](int x, int y) { return fit.toDisplay(QPoint(x, y)); };
        // Two overlapping drags, 890..1029 and 1020..1169 across and 50..179 down, together cover
        // the box drawn at 900..1159 by 60..169.
        for (QRect r : {QRect(890, 50, 140, 130), QRect(1020, 50, 150, 130)}) {
            QTest::mousePress(layer, Qt::LeftButton, {}, L(r.left(), r.top()));
            QTest::mouseMove(layer, L(r.right(), r.bottom()));
            QTest::mouseRelease(layer, Qt::LeftButton, {}, L(r.right(), r.bottom()));
        }
        QTest::qWait(800);
        ScreenShot::save("workflow-marking");
        QTest::mouseClick(page->findChild<QPushButton*>("startBtn"), Qt::LeftButton);
        QTest::qWait(3000);
        ScreenShot::save("workflow-processing");
        bool seen = false;
        QTimer t;
        // Polls every 50 ms; `seen` makes only the first modal dialog be photographed and closed,
        // although polling continues while the delayed shot is pending.
        connect(&t, &QTimer::timeout, this, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (m && !seen) {
                seen = true;
                QTimer::singleShot(800, [m] {
                    ScreenShot::save("workflow-success");
                    m->findChild<QPushButton*>("closeBtn")->click();
                });
            }
        });
        t.start(50);
        QTRY_VERIFY_WITH_TIMEOUT(seen, 300000);
        QTest::qWait(2000);
        // Kept beside the shots, to look at the result itself.
        const QString shotsDir = ScreenShot::dir();
        // QFile::copy does not overwrite, so a result from an earlier run is removed first.
        QFile::remove(shotsDir + "/workflow-result.mp4");
        // The copy expects the output as holiday(1).mp4 in the input's folder.
        QVERIFY(QFile::copy(dir.path() + "/holiday(1).mp4", shotsDir + "/workflow-result.mp4"));
    }
};
PLUMORA_TEST_MAIN_WITH_HOME(Shots, QApplication)
#include "tst_shots.moc"
