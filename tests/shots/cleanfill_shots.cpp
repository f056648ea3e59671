// Screenshots of two pictures of a panning clip with a see-through logo,
// cleaned by "Blur (fast)" and by "Automatic" in the live result, with the
// area's menu open between them; beside each whole screen, the area and its
// surround enlarged. Not part of the suite:
//   PLUMORA_SHOTS_DIR=/tmp/shots xvfb-run -a -s "-screen 0 1600x1000x24" ./build/tests/cleanfill_shots
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include "AppLook.h"
#include "CleanCorpus.h"
#include "ScreenShot.h"
#include "TestDrop.h"
#include "TestHome.h"
#include "TestMedia.h"
#include "base/Letterbox.h"
#include "pages/VideoRemovePage.h"
#include "player/VideoPlayer.h"
#include "preview/AreaRangeMenu.h"
#include "preview/CleanFillAnalyser.h"
#include "preview/ContainerWd.h"
#include "preview/PlayerWd.h"
#include "preview/TContainer.h"
#include "shell/MainWindow.h"

using namespace CleanCorpus;

namespace {
constexpr int kW = 1280, kH = 720, kFrames = 100;
constexpr int kSettleMs = 800;

// The clip as a lossless file, made once per build tree.
QString panClip(const LogoArt& logo)
{
    const QString path = TestMedia::mediaDir() + "/shots-cleanfill-pan-corner.mkv";
    if (QFile::exists(path))
        return path;
    QTemporaryDir dir;
    QFile raw(dir.path() + "/frames.yuv");
    if (!raw.open(QIODevice::WriteOnly))
        return QString();
    for (const YuvFrame& f : composite(cleanClip(Content::Pan, kW, kH, kFrames), logo))
        raw.write(f.toRaw());
    raw.close();
    return TestMedia::runFfmpeg({"-f", "rawvideo", "-pix_fmt", "yuv420p", "-s",
               QString("%1x%2").arg(kW).arg(kH), "-r", "25", "-i", raw.fileName(), "-c:v", "ffv1", path})
            == 0
        ? path
        : QString();
}

// The area with as much around it again, three times as large.
void saveCloseUp(PlayerWd* panel, const QRect& videoRect, const QString& name)
{
    ContainerWd* layer = panel->container();
    const Letterbox fit(QSize(kW, kH), layer->size());
    const QRect shown(fit.toDisplay(videoRect.topLeft()), fit.toDisplay(videoRect.bottomRight()));
    const QRect around
        = shown.adjusted(-shown.width() / 2, -shown.height() / 2, shown.width() / 2, shown.height() / 2);
    const QPixmap whole = panel->grab(QRect(layer->mapTo(panel, around.topLeft()), around.size()));
    whole.scaled(whole.size() * 3, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .save(ScreenShot::dir() + "/" + name + ".png");
}
}  // namespace

class CleanFillShots : public QObject
{
    Q_OBJECT
private slots:
    void run()
    {
        if (ScreenShot::dir().isEmpty())
            QSKIP("set PLUMORA_SHOTS_DIR to take screenshots");
        AppLook::install();
        const LogoArt logo = makeLogo(Logo::Transparent, Place::Corner, kW, kH);
        const QString clip = panClip(logo);
        QVERIFY(!clip.isEmpty());

        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.findChild<QPushButton*>("menuRemoveBtn"), Qt::LeftButton);
        auto* page = w.findChild<VideoRemovePage*>();
        dropOn(page->findChild<QWidget*>("removeHomePage"), clip);
        auto* panel = page->findChild<PlayerWd*>();
        ContainerWd* layer = panel->container();
        QTRY_VERIFY_WITH_TIMEOUT(!layer->getVideoSize().isEmpty(), 20000);
        panel->pause();
        panel->player()->seek(2000000);
        QTest::qWait(1500);

        const Letterbox fit(QSize(kW, kH), layer->size());
        const QRect r = logo.rect;
        QTest::mousePress(layer, Qt::LeftButton, {}, fit.toDisplay(r.topLeft()));
        QTest::mouseMove(layer, fit.toDisplay(r.bottomRight()));
        QTest::mouseRelease(layer, Qt::LeftButton, {}, fit.toDisplay(r.bottomRight()));
        QTRY_COMPARE(layer->widgets().size(), 1);
        TContainer* box = layer->widgets().first();
        ScreenShot::save("cleanfill-marked", kSettleMs);

        // Two moments of the pan over the fractal's detail.
        const double times[] = {2.0, 3.4};
        auto shotsAt = [&](const QString& method) {
            for (double t : times) {
                panel->player()->seek(int64_t(t * 1e6));
                QTest::qWait(1500);
                const QString name = QString("cleanfill-%1-%2s").arg(method).arg(t, 0, 'f', 1);
                ScreenShot::save(name, kSettleMs);
                saveCloseUp(panel, r, name + "-closeup");
            }
        };
        page->findChild<QPushButton*>("previewBtn")->click();
        shotsAt("blur-fast");
        panel->player()->seek(2000000);
        QTest::qWait(1000);

        // The method from the area's own menu, as a user picks it.
        QSignalSpy ready(panel->cleanFillAnalyser(), &CleanFillAnalyser::sReady);
        const QPoint at = box->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
        QApplication::sendEvent(box, &event);
        auto* menu = layer->findChild<QMenu*>("areaRangeMenu");
        QVERIFY(menu);
        ScreenShot::save("cleanfill-area-menu", kSettleMs);
        menu->findChild<QAction*>(AreaRangeMenu::methodActionName(CleanFillMethod::Automatic))->trigger();
        menu->close();
        QVERIFY(ready.wait(120000));
        shotsAt("automatic");
    }
};
PLUMORA_TEST_MAIN_WITH_HOME(CleanFillShots, QApplication)
#include "cleanfill_shots.moc"
