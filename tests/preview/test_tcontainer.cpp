// Watermark boxes: the layer <-> video mapping, the sizes of each kind, the
// scale slot, and moving, resizing and deleting with mouse and keys.
#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "model/BoxList.h"
#include "preview/TContainer.h"

namespace {

// Sends a mouse move with the given buttons held; QTest's own move does not
// carry buttons reliably across versions.
void dragTo(QWidget* w, QPoint global, Qt::MouseButtons buttons = Qt::LeftButton)
{
    const QPoint local = w->mapFromGlobal(global);
    // A move event changes no button, so the event's own button is NoButton and the held buttons
    // go only in the buttons state; passing NoButton there makes a plain hover.
    QMouseEvent e(QEvent::MouseMove, local, global, Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Runs pending deleteLater requests at once, so a test can check through a QPointer that a box
// asking to be deleted is really gone, without waiting for the event loop.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The frame of a box (its widget less the 6-pixel handle band) in video
// pixels, for the cases at two video pixels per layer pixel without bars.
QRect frameAtScale2(const QWidget* box)
{
    return QRect((box->pos() + QPoint(6, 6)) * 2, (box->size() - QSize(12, 12)) * 2);
}

// Writes a solid opaque picture of the given size into the temporary directory and returns its
// path, with the file format taken from the name's extension. A second call with the same name
// overwrites the file, as scaledSlot does with two same-sized pictures.
QString makeImage(const QTemporaryDir& dir, const QString& name, QSize size)
{
    QImage img(size, QImage::Format_ARGB32);
    img.fill(QColor(18, 140, 241));
    const QString path = dir.path() + "/" + name;
    img.save(path);
    return path;
}

} // namespace

// Test fixture for the watermark boxes: one window and one 960x540 layer are made once and shared
// by every test, and each test adds its boxes to the layer and to the shared list `boxes`. Boxes
// are created straight from their constructors with a video size and a display size, then driven
// by mouse, key or list calls. Their widget geometry, video-pixel geometry and list signals are
// read back. `cleanup()` runs after every test and returns the layer and the list to the same
// starting state, so no test depends on another's boxes.
class TestTContainer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void mapping_data();
    void mapping();
    void kindSizes_data();
    void kindSizes();
    void centredCascade();
    void scaledSlot_data();
    void scaledSlot();
    void videoRectForDelogo();
    void propertySlotsFollowOwnId();

    void resizeHandles_data();
    void resizeHandles();
    void imageCornerKeepsShape_data();
    void imageCornerKeepsShape();
    void moveStaysOnLayer();
    void deleteHandleSelectsThenDeletes();
    void keys_data();
    void keys();
    void deleteKey();

private:
    // Both widgets live for the whole run; boxes are made as direct children of `layer`, which is
    // what `cleanup()` relies on to find them.
    QWidget* window = nullptr;
    QWidget* layer = nullptr;
    // Shared box list that every box registers with on construction; tests drive boxes through it
    // by id and spy on its signals.
    BoxList boxes;
    // Holds the pictures made by `makeImage()` for the image boxes.
    QTemporaryDir dir;
};

void TestTContainer::initTestCase()
{
    window = new QWidget;
    window->resize(1000, 600);
    layer = new QWidget(window);
    // 960x540 is 1920x1080 at half size, so most tests run at exactly two video pixels per layer
    // pixel with no bars.
    layer->setGeometry(20, 20, 960, 540);
    window->show();
    window->activateWindow();
    // Focus-based checks such as `hasFocus()` and selection on `setFocus()` only work once the
    // window is active, so the run stops here if it never becomes so.
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void TestTContainer::cleanup()
{
    // Only direct children are taken, since boxes are made on the layer itself; they are deleted
    // before the list is cleared.
    qDeleteAll(layer->findChildren<TContainer*>(QString(), Qt::FindDirectChildrenOnly));
    boxes.clear();
    // Tests that resize the layer would otherwise leave it at their size; `resizeHandles` and
    // `keys` rely on this reset to 960x540.
    layer->setGeometry(20, 20, 960, 540);
}

void TestTContainer::mapping_data()
{
    QTest::addColumn<QSize>("video");
    QTest::addColumn<QSize>("display");
    QTest::addColumn<QRect>("drawn");
    QTest::addColumn<QRect>("widget");
    QTest::addColumn<double>("scale");
    // The drawn frame in video pixels.
    QTest::addColumn<QPoint>("videoPos");
    QTest::addColumn<QSize>("videoBoxSize");

    // Drawn frame (206, 106, 100, 50) grows by the 6-pixel band on each side to widget (200, 100,
    // 112, 62); the video position is 206*2 = 412 and 106*2 = 212.
    QTest::newRow("same aspect, scale 2")
        << QSize(1920, 1080) << QSize(960, 540) << QRect(206, 106, 100, 50)
        << QRect(200, 100, 112, 62) << 2.0 << QPoint(412, 212) << QSize(200, 100);
    // A 1200x540 layer shows the 16:9 picture 960 wide, leaving a 120-pixel bar on each side,
    // which is 240 video pixels: 412 - 240 = 172.
    QTest::newRow("wider layer, offX 240")
        << QSize(1920, 1080) << QSize(1200, 540) << QRect(206, 106, 100, 50)
        << QRect(200, 100, 112, 62) << 2.0 << QPoint(172, 212) << QSize(200, 100);
    // The picture is 540 high on a 700-high layer, giving 80-pixel bars top and bottom, 160 video
    // pixels: 206*2 - 160 = 252.
    QTest::newRow("taller layer, offY 160")
        << QSize(1920, 1080) << QSize(960, 700) << QRect(106, 206, 100, 50)
        << QRect(100, 200, 112, 62) << 2.0 << QPoint(212, 252) << QSize(200, 100);
    QTest::newRow("drawn 100x50 at (40, 30)")
        << QSize(1920, 1080) << QSize(960, 540) << QRect(40, 30, 100, 50)
        << QRect(34, 24, 112, 62) << 2.0 << QPoint(80, 60) << QSize(200, 100);
    // Scale 1280/960 = 1.333: 46 * 1.333 = 61.3 rounds to 61, 100 * 1.333 = 133.3 to 133 and 50 *
    // 1.333 = 66.7 to 67.
    QTest::newRow("fractional scale rounds to the nearest pixel")
        << QSize(1280, 720) << QSize(960, 540) << QRect(46, 46, 100, 50)
        << QRect(40, 40, 112, 62) << 1280.0 / 960 << QPoint(61, 61) << QSize(133, 67);
}

void TestTContainer::mapping()
{
    QFETCH(QSize, video);
    QFETCH(QSize, display);
    QFETCH(QRect, drawn);
    layer->resize(display);
    // This constructor takes the frame as drawn in layer pixels and places the widget 6 pixels up
    // and left of it.
    auto* box = new TContainer(layer, &boxes, drawn.x(), drawn.y(), drawn.width(), drawn.height(),
                               video, display);
    QTEST(box->geometry(), "widget");
    QTEST(box->getScale(), "scale");
    QTEST(box->getVideoPos(), "videoPos");
    QTEST(box->getVideoBoxSize(), "videoBoxSize");
    // A box built from an explicit rectangle is a remove area, the kind used by
    // `videoRectForDelogo`.
    QCOMPARE(box->type(), int(TContainer::RemoveArea));
}

void TestTContainer::kindSizes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("video");
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("videoBoxSize");
    QTest::addColumn<int>("scaled");

    // Kinds 0, 1 and 2 are matched directly against `type()` below, so the row's number is also
    // the expected type.
    QTest::newRow("default area 1280x720") << 0 << QSize(1280, 720) << QSize() << QSize(182, 102) << 100;
    QTest::newRow("text 1280x720") << 1 << QSize(1280, 720) << QSize() << QSize(365, 205) << 100;
    // The picture is fitted into the default 182x102 area with its shape kept: 400x100 fills the
    // width at 182, the height follows at 45, and `scaled` reports about 45 percent of the
    // picture's width.
    QTest::newRow("image 400x100 on 1280x720") << 2 << QSize(1280, 720) << QSize(400, 100)
                                               << QSize(182, 45) << 45;
    QTest::newRow("tall image 100x400 on 1280x720") << 2 << QSize(1280, 720) << QSize(100, 400)
                                                    << QSize(25, 102) << 25;
    // 3000x2 fitted to width 182 would be 0.12 pixels high; the height is kept at 1, and 182/3000
    // gives the 6 percent scale. Its widget then falls back to the 24-pixel minimum height.
    QTest::newRow("thin image keeps a height") << 2 << QSize(1280, 720) << QSize(3000, 2)
                                              << QSize(182, 1) << 6;
}

void TestTContainer::kindSizes()
{
    QFETCH(int, kind);
    QFETCH(QSize, video);
    QFETCH(QSize, image);
    const QSize display(640, 360);
    layer->resize(display);
    TContainer* box = nullptr;
    if (kind == 0)
        box = new TContainer(layer, &boxes, video, display);
    else if (kind == 1)
        box = new TContainer(layer, &boxes, QString("x"), QFont("Arial"), 36, video, display);
    else
        box = new TContainer(layer, &boxes, makeImage(dir, "img.png", image), video, display);
    QCOMPARE(box->type(), kind);
    QTEST(box->getVideoBoxSize(), "videoBoxSize");
    QTEST(box->getScaled(), "scaled");
    // Widget size is the video size at this scale plus the 6-pixel band on
    // each side, never below the 24-pixel minimum.
    const double scale = 2.0;
    QCOMPARE(box->getScale(), scale);
    const QSize vbs = box->getVideoBoxSize();
    // For the default area: qRound(182 / 2) + 12 = 103 and qRound(102 / 2) + 12 = 63. For the thin
    // image, 1/2 rounds to 1, giving 13, which the minimum lifts to 24.
    QCOMPARE(box->size(), QSize(std::max(24, qRound(vbs.width() / scale) + 12),
                                std::max(24, qRound(vbs.height() / scale) + 12)));
    if (kind == 2) {
        QCOMPARE(box->getPixmap().size(), image);
    }
}

void TestTContainer::centredCascade()
{
    const QSize video(1920, 1080), display(960, 540);
    layer->resize(display);
    QVector<int> shifts;
    // New boxes are centred on the layer plus a shift `c`, the same on both axes. The shift runs
    // through the 11 values 0, 2, …, 20 before wrapping, so 13 boxes show the wrap whatever shift
    // the first box got.
    for (int i = 0; i < 13; ++i) {
        auto* box = new TContainer(layer, &boxes, video, display);
        // Integer division as here; a box whose centring leaves a half pixel still yields a
        // whole-number shift.
        const int c = box->x() - (display.width() - box->width()) / 2;
        QCOMPARE(box->y() - (display.height() - box->height()) / 2, c);
        // The video position matches the frame's position (no bars here).
        QCOMPARE(box->getVideoPos(), (box->pos() + QPoint(6, 6)) * 2);
        shifts << c;
    }
    // Successive boxes step by two pixels and wrap after 20.
    for (int i = 1; i < shifts.size(); ++i) {
        const int expected = shifts[i - 1] + 2 > 20 ? 0 : shifts[i - 1] + 2;
        QCOMPARE(shifts[i], expected);
    }
    // Both ends of the cycle must appear, which 13 boxes guarantee only if the step really wraps
    // at 20.
    QVERIFY(shifts.contains(0) && shifts.contains(20));
}

void TestTContainer::scaledSlot_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("scaled");
    QTest::addColumn<QSize>("videoBoxSize");

    // Requests are clamped to 10..800 percent of the picture: 5 becomes 10, so 100x50 becomes
    // 10x5.
    QTest::newRow("5 becomes 10") << QSize(100, 50) << 5 << 10 << QSize(10, 5);
    QTest::newRow("1000 becomes 800") << QSize(100, 50) << 1000 << 800 << QSize(800, 400);
    QTest::newRow("in range") << QSize(400, 100) << 150 << 150 << QSize(600, 150);
    // 500 percent of 400x100 would be 2000 wide, past the 1280x720 video; 320 percent is the
    // largest that fits, giving exactly 1280x320.
    QTest::newRow("too large: largest that fits") << QSize(400, 100) << 500 << 320
                                                  << QSize(1280, 320);
    // 300 percent of 100x400 would be 1200 high; 180 percent gives the video's full 720 height.
    QTest::newRow("too large on height") << QSize(100, 400) << 300 << 180 << QSize(180, 720);
}

void TestTContainer::scaledSlot()
{
    QFETCH(QSize, image);
    QFETCH(int, request);
    const QSize video(1280, 720), display(640, 360);
    layer->resize(display);
    auto* box = new TContainer(layer, &boxes, makeImage(dir, "s.png", image), video, display);
    auto* other = new TContainer(layer, &boxes, makeImage(dir, "s.png", image), video, display);
    const QSize otherBefore = other->getVideoBoxSize();
    const QPoint topLeft = box->pos();
    boxes.setVideoSize(video);
    boxes.setScale(box->id(), request);
    QTEST(box->getScaled(), "scaled");
    QTEST(box->getVideoBoxSize(), "videoBoxSize");
    const QSize vbs = box->getVideoBoxSize();
    // Rescaling keeps the widget's top-left corner and grows or shrinks it to the right and down.
    QCOMPARE(box->pos(), topLeft);
    // All expected video sizes here are even, so plain halving matches the rounding used in
    // kindSizes.
    QCOMPARE(box->size(), QSize(std::max(24, vbs.width() / 2 + 12), std::max(24, vbs.height() / 2 + 12)));
    // A scale request addressed by id must leave the other picture box, made from the same file,
    // untouched.
    QCOMPARE(other->getVideoBoxSize(), otherBefore);
}

void TestTContainer::videoRectForDelogo()
{
    const QSize video(1920, 1080), display(960, 540);
    layer->resize(display);
    // Frame from layer x 900 to 960, i.e. past the right edge of the picture.
    auto* right = new TContainer(layer, &boxes, 900, 500, 60, 40, video, display);
    const QRect r = right->videoRect(true);
    // The delogo form ends one pixel inside the picture: the frame's video x range 1800..1920 is
    // cut so that x + width = 1919, and likewise 1079 for the height.
    QCOMPARE(r.x() + r.width(), video.width() - 1);
    QCOMPARE(r.y() + r.height(), video.height() - 1);
    // The overlay form is the frame as drawn, up to the picture's edge.
    QCOMPARE(right->videoRect(false), QRect(1800, 1000, 120, 80));

    // Frame at the top-left corner: x and y compute to 0 and are clipped to 1.
    auto* corner = new TContainer(layer, &boxes, 0, 0, 50, 26, video, display);
    QCOMPARE(corner->videoRect(false).topLeft(), QPoint(0, 0));
    // Frame 50x26 at the origin is (0, 0, 100, 52) in video pixels; moving the start to 1 shortens
    // the width and height by one, so the far edges stay at 100 and 52.
    QCOMPARE(corner->videoRect(true), QRect(1, 1, 99, 51));

    // Inside the picture both forms are exactly the drawn frame in video
    // pixels.
    auto* inner = new TContainer(layer, &boxes, 100, 100, 100, 50, video, display);
    QCOMPARE(inner->videoRect(true), QRect(200, 200, 200, 100));
    QCOMPARE(inner->videoRect(false), QRect(200, 200, 200, 100));

    // The same holds on a letterboxed layer (offX 240 at 1200x540) and
    // after the box has been moved.
    layer->resize(1200, 540);
    // The bar is 120 layer pixels wide here, so frame x 220 maps to (220 - 120) * 2 = 200, the
    // same as the inner box.
    auto* boxed = new TContainer(layer, &boxes, 220, 100, 100, 50, video, QSize(1200, 540));
    QCOMPARE(boxed->videoRect(true), QRect(200, 200, 200, 100));
    boxed->show();
    boxed->setFocus();
    QTRY_VERIFY(boxed->hasFocus());
    // Each Ctrl+Right moves the box one layer pixel; ten of them are 20 video pixels, giving x
    // 220.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(boxed, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(boxed->videoRect(true), QRect(220, 200, 200, 100));

    // Over the left bar only its part on the picture counts; wholly over a
    // bar nothing does.
    auto* overLeft = new TContainer(layer, &boxes, 100, 100, 60, 50, video, QSize(1200, 540));
    // Frame 100..160 overlaps the picture from 120 to 160, i.e. 80 video pixels from 0. Clipping
    // the start to 1 leaves (1, 200, 79, 100).
    QCOMPARE(overLeft->videoRect(true), QRect(1, 200, 79, 100));
    auto* inBar = new TContainer(layer, &boxes, 10, 100, 60, 50, video, QSize(1200, 540));
    // Frame 10..70 lies wholly inside the 120-pixel bar, so no video rectangle remains.
    QVERIFY(inBar->videoRect(true).isEmpty());
}

void TestTContainer::propertySlotsFollowOwnId()
{
    const QSize video(1280, 720), display(640, 360);
    layer->resize(display);
    auto* a = new TContainer(layer, &boxes, QString(), QFont("Arial"), 36, video, display);
    auto* b = new TContainer(layer, &boxes, QString(), QFont("Arial"), 36, video, display);
    boxes.setText(b->id(), "Hello");
    boxes.setFontSize(b->id(), 48);
    boxes.setColor(b->id(), QColor(255, 0, 0));
    boxes.setOpacity(b->id(), 30);
    QFont f("Open Sans");
    boxes.setFont(b->id(), f);
    QCOMPARE(b->getText(), QString("Hello"));
    QCOMPARE(b->getFontSize(), 48);
    QCOMPARE(b->getColor(), QColor(255, 0, 0));
    QCOMPARE(b->getOpacity(), 30);
    QCOMPARE(b->getFont().family(), f.family());
    // Box `a` keeps its construction defaults: empty text, opacity 0 and white ink.
    QCOMPARE(a->getText(), QString());
    QCOMPARE(a->getOpacity(), 0);
    QCOMPARE(a->getColor(), QColor(Qt::white));

    // The text picture is the box's size in video pixels and carries red ink.
    const QImage pic = b->getPixmap().toImage();
    QCOMPARE(pic.size(), b->getVideoBoxSize());
    bool ink = false;
    // Both loops stop at the first opaque, strongly red pixel, so one hit is enough to pass.
    for (int y = 0; y < pic.height() && !ink; ++y)
        for (int x = 0; x < pic.width() && !ink; ++x)
            ink = qAlpha(pic.pixel(x, y)) > 200 && qRed(pic.pixel(x, y)) > 200;
    QVERIFY(ink);

    // select() tells the list which box the panels are to show.
    QSignalSpy spy(&boxes, &BoxList::sSelected);
    b->select();
    QCOMPARE(spy.count(), 1);
    // The signal carries the box's id, the same id the list's setters above take.
    QCOMPARE(spy.at(0).at(0).toInt(), b->id());

    // Only the chosen box shows as selected, also when the other one was
    // selected without ever holding the focus.
    a->select();
    QVERIFY(a->isSelected());
    QVERIFY(!b->isSelected());
    b->select();
    QVERIFY(b->isSelected());
    QVERIFY(!a->isSelected());
}

void TestTContainer::resizeHandles_data()
{
    QTest::addColumn<QPoint>("press"); // in the box's own coordinates
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QRect>("geometry");

    // The box starts at (194, 194) with size 112 x 62. Every dragged edge
    // moves by the pointer's way, wherever in its zone the press was.
    QTest::newRow("top-left") << QPoint(4, 4) << QPoint(-10, -8) << 2 << QRect(184, 186, 122, 70);
    QTest::newRow("top") << QPoint(50, 4) << QPoint(0, -8) << 3 << QRect(194, 186, 112, 70);
    QTest::newRow("right") << QPoint(108, 30) << QPoint(10, 0) << 5 << QRect(194, 194, 122, 62);
    QTest::newRow("bottom-right") << QPoint(108, 58) << QPoint(10, 8) << 6
                                  << QRect(194, 194, 122, 70);
    QTest::newRow("bottom") << QPoint(50, 58) << QPoint(0, 8) << 7 << QRect(194, 194, 112, 70);
    QTest::newRow("bottom-left") << QPoint(4, 58) << QPoint(-10, 8) << 8
                                 << QRect(184, 194, 122, 70);
    QTest::newRow("left") << QPoint(4, 30) << QPoint(-10, 0) << 9 << QRect(184, 194, 122, 62);
    // Dragging the bottom-right corner far up and left stops at 24x24, with the top-left corner
    // held at (194, 194).
    QTest::newRow("shrink stops at 24") << QPoint(108, 58) << QPoint(-200, -200) << 6
                                        << QRect(194, 194, 24, 24);
    // Growth stops at the layer's own size of 960x540, not at the layer's right and bottom edges;
    // the position is unchanged.
    QTest::newRow("grow stops at the layer") << QPoint(108, 58) << QPoint(2000, 2000) << 6
                                             << QRect(194, 194, 960, 540);
}

void TestTContainer::resizeHandles()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, delta);
    const QSize video(1920, 1080), display(960, 540);
    // The layer is not resized here, so this test relies on `cleanup()` having set it back to
    // 960x540, the scale-2 case that `frameAtScale2` assumes.
    auto* box = new TContainer(layer, &boxes, 200, 200, 100, 50, video, display);
    box->show();
    box->select();
    QCOMPARE(box->geometry(), QRect(194, 194, 112, 62));
    QSignalSpy geo(box, &TContainer::newGeometry);

    const QPoint start = box->mapToGlobal(press);
    // The press both focuses the box and fixes the drag mode from where it landed, before any
    // move.
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, press);
    QTRY_VERIFY(box->hasFocus());
    QTEST(box->getDragMode(), "mode");
    // Two moves, half way and then all the way, check that each step is measured from the press
    // and not added twice; each step reports a geometry, hence at least two signals.
    dragTo(box, start + delta / 2);
    dragTo(box, start + delta);
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, box->mapFromGlobal(start + delta));
    QTEST(box->geometry(), "geometry");
    QVERIFY(geo.count() >= 2);
    // The video box follows the widget.
    QCOMPARE(QRect(box->getVideoPos(), box->getVideoBoxSize()), frameAtScale2(box));
}

void TestTContainer::imageCornerKeepsShape_data()
{
    QTest::addColumn<int>("corner");  // the drag mode of the handle
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<bool>("bothAxes");  // the drag runs along the picture's diagonal

    // The same mode numbers as in `resizeHandles`: 2 top-left, 6 bottom-right, 8 bottom-left.
    const int tl = 2, br = 6, bl = 8;
    QTest::newRow("bottom-right sideways") << br << QPoint(40, 0) << false;
    QTest::newRow("bottom-right down") << br << QPoint(3, 30) << false;
    QTest::newRow("bottom-right along the diagonal") << br << QPoint(60, 20) << true;
    QTest::newRow("bottom-right shrinks") << br << QPoint(-45, -12) << false;
    QTest::newRow("top-left sideways") << tl << QPoint(-40, 0) << false;
    QTest::newRow("top-left along the diagonal") << tl << QPoint(-30, -10) << true;
    QTest::newRow("bottom-left along the diagonal") << bl << QPoint(-30, 10) << true;
}

// Screen pixels throughout: the handle the press grabbed stays under the
// pointer, and the frame keeps the picture's 3:1 shape.
void TestTContainer::imageCornerKeepsShape()
{
    QFETCH(int, corner);
    QFETCH(QPoint, delta);
    QFETCH(bool, bothAxes);
    const QSize video(1280, 720), display(640, 360), picture(300, 100);
    layer->resize(display);
    auto* box = new TContainer(layer, &boxes, makeImage(dir, "wide.png", picture), video, display);
    box->show();
    box->setFocus();
    QTRY_VERIFY(box->isSelected());

    // The handles are drawn centred on the frame's corners.
    auto handle = [&]() {
        // The widget less its 6-pixel band on each side is the frame.
        const QRect f = box->rect().adjusted(6, 6, -6, -6);
        // QRect's bottom and right are the last pixel inside, so adding 1 gives the outer corner
        // where the handle is centred.
        const QPoint local = corner == 2   ? f.topLeft()
                             : corner == 6 ? f.bottomRight() + QPoint(1, 1)
                                           : QPoint(f.x(), f.bottom() + 1);
        return box->mapToGlobal(local);
    };
    const QPoint start = handle();
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, box->mapFromGlobal(start));
    QCOMPARE(box->getDragMode(), corner);
    QSignalSpy changed(&boxes, &BoxList::sChanged);

    for (int step = 1; step <= 4; ++step) {
        // Each drag goes a quarter of the way further, so the handle is checked at four points
        // along the path.
        const QPoint pointer = start + delta * step / 4;
        // Mostly sideways drags are led by x, mostly vertical ones by y.
        const QPoint way = pointer - start;
        // Compares |dx|/300 with |dy|/100 by cross-multiplying: for (40, 0), 4000 >= 0 and x
        // leads; for (3, 30), 300 < 9000 and y leads. Along the diagonal (60, 20), 6000 >= 6000,
        // and `bothAxes` checks y as well.
        const bool xLeads =
            std::abs(way.x()) * picture.height() >= std::abs(way.y()) * picture.width();
        dragTo(box, pointer);
        const QPoint at = handle();
        if (xLeads || bothAxes)
            QVERIFY2(std::abs(at.x() - pointer.x()) <= 1,
                     qPrintable(QString("x %1 vs %2").arg(at.x()).arg(pointer.x())));
        if (!xLeads || bothAxes)
            QVERIFY2(std::abs(at.y() - pointer.y()) <= 1,
                     qPrintable(QString("y %1 vs %2").arg(at.y()).arg(pointer.y())));
        const QSize frame = box->size() - QSize(12, 12);
        // A 3:1 frame has width = 3 * height; a 3-pixel slack allows for the height rounding to
        // whole pixels.
        QVERIFY2(std::abs(frame.width() - frame.height() * 3) <= 3,
                 qPrintable(QString("%1 x %2").arg(frame.width()).arg(frame.height())));
    }
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, box->mapFromGlobal(start + delta));

    // The video box keeps the shape exactly, and its scale follows the
    // width; the list tells its readers.
    const QSize vbs = box->getVideoBoxSize();
    QVERIFY(std::abs(vbs.width() - 3 * vbs.height()) <= 3);
    // The percentage is taken from the width: a 240-pixel-wide video box on the 300-pixel picture
    // gives 80.
    QCOMPARE(box->getScaled(), qRound(vbs.width() * 100.0 / picture.width()));
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.last().at(0).toInt(), box->id());
}

void TestTContainer::moveStaysOnLayer()
{
    const QSize video(1920, 1080), display(960, 540);
    auto* box = new TContainer(layer, &boxes, 200, 200, 100, 50, video, display);
    box->show();
    const QPoint start = box->mapToGlobal(QPoint(50, 30));
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, QPoint(50, 30));
    // A press inside the frame, away from the band and corners, is mode 1, a move.
    QCOMPARE(box->getDragMode(), 1);

    dragTo(box, start + QPoint(30, -20));
    // The box follows the pointer exactly: (194, 194) + (30, -20) = (224, 174).
    QCOMPARE(box->geometry(), QRect(224, 174, 112, 62));
    dragTo(box, start + QPoint(-1000, -1000));
    // Moves are clamped to the layer, so the box stops at the origin and its frame at (6, 6),
    // which is (12, 12) in video pixels.
    QCOMPARE(box->pos(), QPoint(0, 0));
    QCOMPARE(box->getVideoPos(), QPoint(12, 12));
    dragTo(box, start + QPoint(3000, 3000));
    // The far clamp puts the right and bottom edges on the layer's: 960 - 112 = 848 and 540 - 62 =
    // 478.
    QCOMPARE(box->pos(), QPoint(960 - 112, 540 - 62));
    QCOMPARE(box->size(), QSize(112, 62));
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, box->mapFromGlobal(start));

    // Without a button the move only updates the mode for the cursor.
    dragTo(box, box->mapToGlobal(QPoint(4, 30)), Qt::NoButton);
    // A hover over the left band sets mode 9 and the horizontal resize cursor without moving the
    // box.
    QCOMPARE(box->getDragMode(), 9);
    QCOMPARE(box->cursor().shape(), Qt::SizeHorCursor);
    QCOMPARE(box->pos(), QPoint(960 - 112, 540 - 62));
}

void TestTContainer::deleteHandleSelectsThenDeletes()
{
    const QSize video(1920, 1080), display(960, 540);
    auto* first = new TContainer(layer, &boxes, 100, 100, 100, 50, video, display);
    first->show();
    auto* second = new TContainer(layer, &boxes, 400, 300, 100, 50, video, display);
    second->show();
    second->setFocus();
    QTRY_VERIFY(second->isSelected());
    QVERIFY(!first->isSelected());
    QSignalSpy del(first, &TContainer::sDeleteMe);
    QPointer<TContainer> guard(first);
    // Top-right 12 x 12 corner of a box that is not selected yet.
    QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, QPoint(first->width() - 4, 4));
    // The click both selects the box and asks for its deletion; the signal carries the box itself,
    // so a receiver can tell which box to remove.
    QVERIFY(del.count() >= 1);
    QCOMPARE(del.at(0).at(0).value<TContainer*>(), first);
    // After the posted deletions run the box must be gone, while the box that was selected is left
    // in place.
    flushDeletes();
    QVERIFY(guard.isNull());
    QVERIFY(second->isVisible());

    // A press just outside that corner resizes instead of deleting.
    QSignalSpy del2(second, &TContainer::sDeleteMe);
    // At y 14 the press is below the 12-pixel delete corner but still on the right band, so it
    // starts a right-edge resize (mode 5).
    QTest::mousePress(second, Qt::LeftButton, Qt::NoModifier, QPoint(second->width() - 4, 14));
    QCOMPARE(second->getDragMode(), 5);
    QTest::mouseRelease(second, Qt::LeftButton, Qt::NoModifier, QPoint(second->width() - 4, 14));
    QCOMPARE(del2.count(), 0);
}

void TestTContainer::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QRect>("geometry");

    // The box starts at (0, 94) with size 112 x 62.
    const int ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
    // Unlike mouse moves, Ctrl+arrow moves are not clamped to the layer, so the box can go to x
    // -1.
    QTest::newRow("ctrl+left passes the edge") << int(Qt::Key_Left) << ctrl << QRect(-1, 94, 112, 62);
    QTest::newRow("ctrl+right") << int(Qt::Key_Right) << ctrl << QRect(1, 94, 112, 62);
    QTest::newRow("ctrl+up") << int(Qt::Key_Up) << ctrl << QRect(0, 93, 112, 62);
    QTest::newRow("ctrl+down") << int(Qt::Key_Down) << ctrl << QRect(0, 95, 112, 62);
    // Shift+arrows resize from the bottom-right, keeping the position: Up and Left shrink by one
    // pixel, Down and Right grow by one.
    QTest::newRow("shift+up") << int(Qt::Key_Up) << shift << QRect(0, 94, 112, 61);
    QTest::newRow("shift+down") << int(Qt::Key_Down) << shift << QRect(0, 94, 112, 63);
    QTest::newRow("shift+left") << int(Qt::Key_Left) << shift << QRect(0, 94, 111, 62);
    QTest::newRow("shift+right") << int(Qt::Key_Right) << shift << QRect(0, 94, 113, 62);
    QTest::newRow("plain arrow does nothing") << int(Qt::Key_Left) << 0 << QRect(0, 94, 112, 62);
    QTest::newRow("ctrl+shift does nothing") << int(Qt::Key_Left) << (ctrl | shift)
                                             << QRect(0, 94, 112, 62);
}

void TestTContainer::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    const QSize video(1920, 1080), display(960, 540);
    // Frame x 6 puts the widget at x 0, right on the layer's left edge, so the Ctrl+Left row can
    // show it passing that edge.
    auto* box = new TContainer(layer, &boxes, 6, 100, 100, 50, video, display);
    box->show();
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    QSignalSpy geo(box, &TContainer::newGeometry);
    QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTEST(box->geometry(), "geometry");
    // Every key press reports the geometry; QTest presses the modifiers too.
    const int modifierKeys = ((modifiers & Qt::ControlModifier) ? 1 : 0)
                             + ((modifiers & Qt::ShiftModifier) ? 1 : 0);
    QCOMPARE(geo.count(), 1 + modifierKeys);
    QCOMPARE(geo.last().at(0).toRect(), box->geometry());
    QCOMPARE(QRect(box->getVideoPos(), box->getVideoBoxSize()), frameAtScale2(box));
}

void TestTContainer::deleteKey()
{
    const QSize video(1920, 1080), display(960, 540);
    auto* box = new TContainer(layer, &boxes, 100, 100, 100, 50, video, display);
    box->show();
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    QPointer<TContainer> guard(box);
    QSignalSpy del(box, &TContainer::sDeleteMe);
    // Delete on the focused box asks once for deletion, and the box is gone once the posted
    // deletions run.
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(del.count(), 1);
    flushDeletes();
    QVERIFY(guard.isNull());
}

QTEST_MAIN(TestTContainer)
#include "test_tcontainer.moc"
