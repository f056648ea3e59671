// Not part of the suite: screenshots of each step of an addition, and the
// output frame beside the preview, for looking at it as a user does.
//   PLUMORA_SHOTS_DIR=/tmp/shots xvfb-run -a -s "-screen 0 1600x1000x24" ./build/tests/add_workflow_shots
#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "AppLook.h"
#include "ScreenShot.h"
#include "TestDrop.h"
#include "TestHome.h"
#include "TestMedia.h"
#include "pages/EditAddPage.h"
#include "pages/VideoAddPage.h"
#include "preview/ContainerWd.h"
#include "preview/TContainer.h"
#include "shell/MainWindow.h"

// Time for the page and the preview to settle before a picture.
constexpr int kSettleMs = 500;

// Builds a still clip and a logo in a temporary folder, then walks the main window through an
// addition and saves a picture at each step. At the end it sets the preview beside a frame of the
// output. Returns 0 when no shot folder is set, and 1 when the window, the video or the result
// dialog never appears.
int main(int argc, char** argv)
{
    TestHome home;
    QApplication app(argc, argv);
    // With no shot folder set, nothing is taken and the run counts as passed.
    if (ScreenShot::dir().isEmpty())
        return 0;
    AppLook::install();

    // A still picture, so the preview and the output show the same frame
    // whenever they are caught.
    const QString clip = TestMedia::make(
        "shots_add_still.mp4",
        {"-f", "lavfi", "-i", "color=c=0x3a6ea5:s=1280x720:r=25:d=20", "-vf",
         "drawbox=x=0:y=480:w=1280:h=240:color=0x2d4d2d:t=fill,drawbox=x=900:y=120:w=200:h=200:color=0xf2c14e:t=fill",
         "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    QTemporaryDir dir;
    // The result is read back later as beach(1).mp4 from this same folder, so the folder must hold
    // the source under this name.
    QFile::copy(clip, dir.path() + "/beach.mp4");
    QImage logo(320, 120, QImage::Format_ARGB32);
    // Starting transparent keeps the corners outside the rounded rectangle see-through in the
    // saved PNG.
    logo.fill(Qt::transparent);
    {
        // The painter lives in its own block so it has finished with the image before the image is
        // saved.
        QPainter p(&logo);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(220, 40, 60));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(logo.rect(), 24, 24);
        p.setPen(Qt::white);
        p.setFont(QFont("DejaVu Sans", 36, QFont::Bold));
        p.drawText(logo.rect(), Qt::AlignCenter, "LOGO");
    }
    const QString logoPath = dir.path() + "/logo.png";
    logo.save(logoPath);

    MainWindow w;
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return 1;
    QTest::qWait(1500);
    ScreenShot::save("add-home", kSettleMs);
    QTest::mouseClick(w.findChild<QPushButton*>("menuAddBtn"), Qt::LeftButton);
    ScreenShot::save("add-landing", kSettleMs);

    auto* page = w.findChild<VideoAddPage*>();
    // The image button then takes this logo at once instead of opening a file dialog.
    page->findChild<EditAddPage*>()->setImageChooser([logoPath](QWidget*, const QString&) { return logoPath; });
    dropOn(page->findChild<QWidget*>("addHomePage"), dir.path() + "/beach.mp4");
    auto* layer = page->findChild<ContainerWd*>();
    // An empty video size means the clip has not loaded yet; this waits up to 20 seconds.
    if (!QTest::qWaitFor([&] { return !layer->getVideoSize().isEmpty(); }, 20000))
        return 1;
    QTest::qWait(1000);
    page->pausePlayer();
    ScreenShot::save("add-editing-empty", kSettleMs);

    QTest::mouseClick(page->findChild<QPushButton*>("addTextBtn"), Qt::LeftButton);
    auto* edit = page->findChild<QPlainTextEdit*>("textEdit");
    edit->setFocus();
    edit->insertPlainText(QString::fromUtf8("Été à Kyoto · 京都 · Лето"));
    ScreenShot::save("add-editing-text", kSettleMs);
    QTest::mouseClick(page->findChild<QPushButton*>("addImageBtn"), Qt::LeftButton);
    // The image box goes down and left, off the text.
    if (TContainer* image = layer->findChildren<TContainer*>().last()) {
        const QPoint from = image->rect().center();
        const QPoint origin = image->mapToGlobal(QPoint(0, 0));
        // Each event is built from a global point, origin plus the offset, and mapped back into
        // the box's own coordinates.
        auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
            QMouseEvent e(type, image->mapFromGlobal(origin + at), origin + at, Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(image, &e);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        // Four steps of (-40, 30) reach (-160, 120), the point where the button is released, so
        // the drag ends where the last move left it.
        for (int i = 1; i <= 4; ++i)
            send(QEvent::MouseMove, from + QPoint(-40, 30) * i, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, from + QPoint(-160, 120), Qt::NoButton);
    }
    ScreenShot::save("add-editing-image", kSettleMs);

    // The preview as the screen shows it (the picture is drawn by OpenGL
    // below the boxes), beside the output later.
    QTest::qWait(500);
    const QPoint at = layer->mapToGlobal(QPoint(0, 0));
    // The screen is grabbed rather than the widget, since the video picture is drawn by OpenGL
    // beneath the boxes.
    const QPixmap preview = QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), layer->width(), layer->height());

    QTest::mouseClick(page->findChild<QPushButton*>("startBtn"), Qt::LeftButton);
    QTest::qWait(1500);
    ScreenShot::save("add-processing", kSettleMs);
    bool seen = false;
    QTimer t;
    // This polls every 50 ms; the flag lets only the first modal dialog be pictured, 800 ms after
    // it shows, and then closed.
    QObject::connect(&t, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (m && !seen) {
            seen = true;
            QTimer::singleShot(800, [m] {
                ScreenShot::save("add-success", kSettleMs);
                m->findChild<QPushButton*>("closeBtn")->click();
            });
        }
    });
    t.start(50);
    // The processing run gets up to 300000 ms, five minutes, to reach its result dialog.
    if (!QTest::qWaitFor([&] { return seen; }, 300000))
        return 1;
    QTest::qWait(1500);

    const QImage out = TestMedia::frameAt(dir.path() + "/beach(1).mp4", 2.0);
    const QImage outShown = out.scaled(preview.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Both pictures go side by side with a 10 px gap. For a 640x360 preview the canvas is
    // 1290x360, and the scaled output is centred in the right half starting at x = 650.
    QImage both(preview.width() * 2 + 10, preview.height(), QImage::Format_RGB32);
    both.fill(Qt::white);
    QPainter p(&both);
    p.drawPixmap(0, 0, preview);
    p.drawImage(preview.width() + 10 + (preview.width() - outShown.width()) / 2,
                (preview.height() - outShown.height()) / 2, outShown);
    p.end();
    both.save(ScreenShot::dir() + "/add-preview-vs-output.png");
    // QFile::copy does not overwrite an existing file, so an earlier result is removed first.
    QFile::remove(ScreenShot::dir() + "/add-result.mp4");
    QFile::copy(dir.path() + "/beach(1).mp4", ScreenShot::dir() + "/add-result.mp4");
    return 0;
}
