// The overlay layer: drawing removal areas, the limit of ten, numbering,
// clearing, the lists handed to the jobs, resizing and dropped files.
#include <QApplication>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "TipProbe.h"
#include "preview/ContainerWd.h"
#include "preview/TContainer.h"

namespace {

// The tip limitOfTen waits for after a refused eleventh area, and checks is gone once closeTips
// has run.
const QString kLimitText = QStringLiteral("You can select 10 areas at most.");


// Tips are found by class name through inherits(), so no tip header is needed. Both cleanup and
// limitOfTen call this, so a tip left by one step cannot satisfy the next tipShowing check.
void closeTips()
{
    // The layer's tips are looked for among top-level windows, so every one of them is scanned.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("AutoCloseFloatTip"))
            w->close();
    // Lets the close requests be handled before the caller checks again for the tip.
    QCoreApplication::processEvents();
}

// A move with the left button held, delivered straight to the widget.
void moveHeld(QWidget* w, QPoint local)
{
    // The button is NoButton because a move presses or releases none; buttons carries LeftButton
    // so the layer treats the move as part of a drag.
    QMouseEvent e(QEvent::MouseMove, local, w->mapToGlobal(local), Qt::NoButton, Qt::LeftButton,
                  Qt::NoModifier);
    // sendEvent is synchronous, so the layer has handled the move before the following
    // mouseRelease arrives.
    QApplication::sendEvent(w, &e);
}

// Widgets removed with deleteLater only go when their DeferredDelete events run. Flushing them
// here lets QPointer checks see null and keeps dead boxes out of the next test.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Box ids in the layer's own order, used to check the numbering after adds, deletes and clears.
QList<int> ids(const ContainerWd* layer)
{
    QList<int> out;
    for (TContainer* b : layer->widgets())
        out << b->id();
    return out;
}

} // namespace

// Each test gets a fresh layer from init on one shared window, and cleanup removes it, so no
// boxes, tips or pending deletes carry over.
class TestContainerWd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dragDrawsArea_data();
    void dragDrawsArea();
    void noAreaBeforeVideoSize();
    void drawingCanBeTurnedOff();
    void limitOfTen();
    void numbering();
    void textFontSize_data();
    void textFontSize();
    void imageFiles_data();
    void imageFiles();
    void rectsKeepBoxOrder();
    void itemsCarryRectAndTransparency();
    void resizeKeepsBoxesOnVideo();
    void dropOpensFileAndClears();

private:
    // Created once in initTestCase and shown for the whole run; every layer is its child.
    QWidget* window = nullptr;
    // A new layer for each test function, deleted in cleanup.
    ContainerWd* layer = nullptr;
    // Holds the image files and drop paths; the directory and its files go when the test object is
    // destroyed.
    QTemporaryDir dir;
};

// The window must be active because numbering gives a box keyboard focus and sends Delete to it.
void TestContainerWd::initTestCase()
{
    window = new QWidget;
    window->resize(1000, 600);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// A 960x540 layer over a 1920x1080 video gives a scale of 2 with no black bars, so one layer pixel
// is two video pixels.
void TestContainerWd::init()
{
    layer = new ContainerWd(window);
    // Offset 20 from the window; boxes are placed in layer coordinates, so the offset never shows
    // in the expected values.
    layer->setGeometry(20, 20, 960, 540);
    layer->setVideoSize(1920, 1080);
    layer->show();
}

// The layer is deleted first, so that its tips and deferred deletes can then be flushed.
void TestContainerWd::cleanup()
{
    delete layer;
    layer = nullptr;
    closeTips();
    flushDeletes();
}

// A drag smaller than 50x26, or one going up and left, still gives a 50x26 frame anchored at the
// press point, not at the release.
void TestContainerWd::dragDrawsArea_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("frame"); // the painted frame = widget minus 6 each side

    QTest::newRow("10x10 drag gives 50x26") << QPoint(100, 100) << QPoint(110, 110)
                                           << QRect(100, 100, 50, 26);
    QTest::newRow("plain drag") << QPoint(100, 100) << QPoint(300, 180) << QRect(100, 100, 200, 80);
    QTest::newRow("drag up-left gives 50x26 at the start") << QPoint(300, 300) << QPoint(200, 250)
                                                          << QRect(300, 300, 50, 26);
}

// The box's geometry less 6 on each side gives the frame. At scale 2 the video rect doubles it,
// e.g. the plain drag's (100,100,200,80) becomes (200,200,400,160).
void TestContainerWd::dragDrawsArea()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, frame);
    // Exactly one emission is expected, carrying the new count of 1.
    QSignalSpy count(layer, &ContainerWd::sWidgetCount);
    QTest::mousePress(layer, Qt::LeftButton, Qt::NoModifier, from);
    moveHeld(layer, to);
    QTest::mouseRelease(layer, Qt::LeftButton, Qt::NoModifier, to);
    QCOMPARE(layer->widgetCount(), 1);
    QCOMPARE(count.count(), 1);
    QCOMPARE(count.at(0).at(0).toInt(), 1);
    TContainer* box = layer->widgets().first();
    QCOMPARE(box->geometry().adjusted(6, 6, -6, -6), frame);
    QVERIFY(box->isVisible());
    QVERIFY(box->isSelected());
    QCOMPARE(box->videoRect(false), QRect(frame.topLeft() * 2, frame.size() * 2));
}

// A zero width or a zero height is enough to block both drawing and addRemoveWidget; the 1920x0
// step checks the height alone.
void TestContainerWd::noAreaBeforeVideoSize()
{
    layer->setVideoSize(0, 0);
    QTest::mousePress(layer, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    moveHeld(layer, QPoint(200, 200));
    QTest::mouseRelease(layer, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    layer->addRemoveWidget();
    QCOMPARE(layer->widgetCount(), 0);
    layer->setVideoSize(1920, 0);
    layer->addRemoveWidget();
    QCOMPARE(layer->widgetCount(), 0);
}

// With drawing off, a left drag makes no box; once it is back on, a right-button drag still makes
// none.
void TestContainerWd::drawingCanBeTurnedOff()
{
    layer->setDrawEnabled(false);
    QTest::mousePress(layer, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseRelease(layer, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    QCOMPARE(layer->widgetCount(), 0);
    layer->setDrawEnabled(true);
    QTest::mousePress(layer, Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseRelease(layer, Qt::RightButton, Qt::NoModifier, QPoint(200, 200));
    QCOMPARE(layer->widgetCount(), 0);
}

// The limit holds on both paths, the mouse drag and addRemoveWidget. Neither emits sWidgetCount
// when refused, and each shows the tip again.
void TestContainerWd::limitOfTen()
{
    for (int i = 0; i < 10; ++i)
        layer->addRemoveWidget();
    QCOMPARE(layer->widgetCount(), 10);
    QVERIFY(!tipShowing(kLimitText));

    QSignalSpy count(layer, &ContainerWd::sWidgetCount);
    QTest::mousePress(layer, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    moveHeld(layer, QPoint(150, 150));
    QTest::mouseRelease(layer, Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
    QCOMPARE(layer->widgetCount(), 10);
    QCOMPARE(count.count(), 0);
    QTRY_VERIFY(tipShowing(kLimitText));

    closeTips();
    QVERIFY(!tipShowing(kLimitText));
    layer->addRemoveWidget();
    QCOMPARE(layer->widgetCount(), 10);
    QCOMPARE(count.count(), 0);
    QTRY_VERIFY(tipShowing(kLimitText));
}

// Ids start at 1 and a deleted id is not reused: after deleting 2 the next box is 4. Only
// clearWidgets starts the numbering again at 1.
void TestContainerWd::numbering()
{
    QSignalSpy deleted(layer->boxList(), &BoxList::sRemoved);
    QSignalSpy count(layer, &ContainerWd::sWidgetCount);
    for (int i = 0; i < 3; ++i)
        layer->addTextWidget();
    QCOMPARE(ids(layer), (QList<int>{1, 2, 3}));

    QPointer<TContainer> second = layer->widgets().at(1);
    second->setFocus();
    QTRY_VERIFY(second->hasFocus());
    // Delete on the focused box removes it from the list at once, but the widget itself goes only
    // at the deferred delete.
    QTest::keyClick(second, Qt::Key_Delete);
    QCOMPARE(ids(layer), (QList<int>{1, 3}));
    QCOMPARE(count.last().at(0).toInt(), 2);
    QCOMPARE(deleted.count(), 1);
    flushDeletes();
    QVERIFY(second.isNull());

    // A box the layer no longer lists changes nothing.
    BoxList elsewhere;
    // This box is listed by another BoxList; passing it to the layer must change neither its count
    // nor sRemoved.
    TContainer* stray = new TContainer(window, &elsewhere, QSize(1920, 1080), QSize(960, 540));
    layer->onDeleteTContainer(stray);
    delete stray;
    QCOMPARE(layer->widgetCount(), 2);
    QCOMPARE(deleted.count(), 1);

    layer->addRemoveWidget();
    QCOMPARE(ids(layer), (QList<int>{1, 3, 4}));

    // QPointers show whether clearWidgets really destroys every box, and not just empties the
    // list.
    QList<QPointer<TContainer>> old;
    for (TContainer* b : layer->widgets())
        old << b;
    layer->clearWidgets();
    QCOMPARE(layer->widgetCount(), 0);
    QCOMPARE(count.last().at(0).toInt(), 0);
    QCOMPARE(deleted.count(), 1); // clearing is not a user deletion
    flushDeletes();
    for (const auto& b : old)
        QVERIFY(b.isNull());

    layer->addTextWidget();
    QCOMPARE(ids(layer), (QList<int>{1}));
}

// Widths of 1500 and above give 72, while 1280 and an unknown width of 0 give 36; the height
// follows at 9/16, e.g. 1500 gives 843.
void TestContainerWd::textFontSize_data()
{
    QTest::addColumn<int>("videoWidth");
    QTest::addColumn<int>("fontSize");
    QTest::newRow("1920 wide") << 1920 << 72;
    QTest::newRow("1500 wide") << 1500 << 72;
    QTest::newRow("1280 wide") << 1280 << 36;
    QTest::newRow("no video yet") << 0 << 36;
}

void TestContainerWd::textFontSize()
{
    QFETCH(int, videoWidth);
    layer->setVideoSize(videoWidth, videoWidth * 9 / 16);
    layer->addTextWidget();
    QCOMPARE(layer->widgetCount(), 1);
    TContainer* box = layer->widgets().first();
    QCOMPARE(box->type(), int(TContainer::TextBox));
    QTEST(box->getFontSize(), "fontSize");
    QCOMPARE(box->getFont().family(), QString("Arial"));
    QCOMPARE(box->getText(), QString());
    // Rendering a box of a video not known yet must not fail.
    layer->repaint();
    // Even with no video size the box keeps at least 24 pixels, the same floor the resize checks
    // expect.
    QVERIFY(box->size().width() >= 24);
}

// For the "empty file" row the single space is trimmed away before writing, because an empty value
// in the column means a real PNG.
void TestContainerWd::imageFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // empty: a real PNG; "-": no file
    QTest::addColumn<bool>("accepted");

    QTest::newRow("png") << "logo.png" << QByteArray() << true;
    QTest::newRow("missing file") << "nothing.png" << QByteArray("-") << false;
    QTest::newRow("undecodable png") << "broken.png" << QByteArray("not a picture at all") << false;
    QTest::newRow("empty file") << "empty.jpg" << QByteArray(" ") << false;
    // The length is given because the signature contains zero bytes; a bare C string would stop at
    // the first one.
    QTest::newRow("truncated png") << "cut.png" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                   << false;
}

// The file is removed first so that a leftover from an earlier row or run cannot give "missing
// file" a real file.
void TestContainerWd::imageFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    const QString path = dir.path() + "/" + name;
    QFile::remove(path);
    // Accepted images keep their path and native 300x150 pixmap, and get a non-empty box size in
    // video pixels.
    if (content.isEmpty()) {
        QImage img(300, 150, QImage::Format_ARGB32);
        img.fill(Qt::red);
        QVERIFY(img.save(path));
    } else if (content != "-") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content.trimmed());
    }
    QSignalSpy count(layer, &ContainerWd::sWidgetCount);
    layer->addImageWidget(path);
    QFETCH(bool, accepted);
    QCOMPARE(layer->widgetCount(), accepted ? 1 : 0);
    QCOMPARE(count.count(), accepted ? 1 : 0);
    if (accepted) {
        TContainer* box = layer->widgets().first();
        QCOMPARE(box->getImagePath(), path);
        QCOMPARE(box->getPixmap().size(), QSize(300, 150));
        QVERIFY(!box->getVideoBoxSize().isEmpty());
    }
}

// Scale 2 because 540*2 = 1080; the picture is 960 wide in a 1000-wide layer, leaving bars of 20
// on each side. Video x is (layer x - 20) * 2, e.g. 400 gives 760.
void TestContainerWd::rectsKeepBoxOrder()
{
    // 1000 x 540: scale 2 with the picture 20 layer pixels in from the left.
    layer->resize(1000, 540);
    // Drawn in this order: middle, past the right edge, in the left bar.
    const QList<QPair<QPoint, QPoint>> drags = {
        {{400, 200}, {500, 250}}, {{900, 100}, {1000, 150}}, {{1, 1}, {61, 41}}};
    // Boxes are drawn in this order, and getRects must keep it.
    for (const auto& d : drags) {
        QTest::mousePress(layer, Qt::LeftButton, Qt::NoModifier, d.first);
        moveHeld(layer, d.second);
        QTest::mouseRelease(layer, Qt::LeftButton, Qt::NoModifier, d.second);
    }
    QCOMPARE(layer->widgetCount(), 3);
    const QVector<QRect> rects = layer->getRects();
    QCOMPARE(rects.size(), 3);
    // Exactly the dragged frames in video pixels.
    QCOMPARE(rects[0], QRect(760, 400, 200, 100));
    // Ends one pixel before the frame's last column; never starts at 0.
    QCOMPARE(rects[1], QRect(1760, 200, 1920 - 1760 - 1, 100));
    // The third drag starts in the bar: x is clamped to 1 and width is (61-20)*2 - 1 = 81; y is
    // 1*2 = 2 and height is 40*2 = 80.
    QCOMPARE(rects[2], QRect(1, 2, 81, 80));
    // Every rect keeps at least one pixel clear of each video edge.
    for (const QRect& r : rects) {
        QVERIFY(r.x() >= 1 && r.y() >= 1);
        QVERIFY(r.x() + r.width() <= 1919 && r.y() + r.height() <= 1079);
    }
    // An area drawn wholly over the black bar covers no picture and is left
    // out; delogo would refuse it and fail the whole job.
    layer->resize(1200, 540);
    // At 1200 wide the picture spans layer x 120 to 1080, so a drag from 1100 to 1190 lies wholly
    // in the right bar.
    QTest::mousePress(layer, Qt::LeftButton, Qt::NoModifier, {1100, 100});
    moveHeld(layer, {1190, 150});
    QTest::mouseRelease(layer, Qt::LeftButton, Qt::NoModifier, {1190, 150});
    QCOMPARE(layer->widgetCount(), 4);
    QCOMPARE(layer->getRects().size(), 3);
}

// 1280x720 in a 640x360 layer is scale 2 with no bars, so an item's position is (box pos + 6) * 2.
void TestContainerWd::itemsCarryRectAndTransparency()
{
    const QString logo = dir.path() + "/item.png";
    QImage img(400, 100, QImage::Format_ARGB32);
    img.fill(Qt::green);
    QVERIFY(img.save(logo));

    layer->setVideoSize(1280, 720);
    layer->resize(640, 360); // scale 2, no letterbox
    layer->addTextWidget();
    layer->addImageWidget(logo);
    layer->addTextWidget();
    const QVector<TContainer*> boxes = layer->widgets();
    BoxList* list = layer->boxList();
    // The BoxList setters take box ids, which here are 1, 2 and 3 in the order the boxes were
    // added.
    list->setText(1, "First");
    list->setOpacity(2, 30);
    list->setOpacity(3, 100);

    const QVector<OverlayItem> items = layer->getItems();
    QCOMPARE(items.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Where the picture is drawn on screen: the frame inside the band.
        const QRect expected((boxes[i]->pos() + QPoint(6, 6)) * 2, boxes[i]->getVideoBoxSize());
        QCOMPARE(items[i].rect, expected);
    }
    QCOMPARE(items[0].imagePath, QString());
    QCOMPARE(items[0].image.size(), QSize(365, 205));
    // The first box is never given an opacity, so 0 is its starting value.
    QCOMPARE(items[0].nOpacity, 0);
    QCOMPARE(items[1].imagePath, logo);
    QCOMPARE(items[1].image.size(), QSize(400, 100));
    QCOMPARE(items[1].rect.size(), QSize(182, 45));
    QCOMPARE(items[1].nOpacity, 30);
    QCOMPARE(items[2].nOpacity, 100);

    // The text picture holds the text even before any paint.
    const QImage pic = items[0].image;
    // The scan stops at the first pixel that is not fully transparent.
    bool ink = false;
    for (int y = 0; y < pic.height() && !ink; ++y)
        for (int x = 0; x < pic.width() && !ink; ++x)
            ink = qAlpha(pic.pixel(x, y)) > 0;
    QVERIFY(ink);
    QVERIFY(items[2].image.pixel(0, 0) == 0u); // empty text: transparent
}

// The first two boxes are made by press and release alone, with no move between; the third comes
// from addRemoveWidget.
void TestContainerWd::resizeKeepsBoxesOnVideo()
{
    QTest::mousePress(layer, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseRelease(layer, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    QTest::mousePress(layer, Qt::LeftButton, Qt::NoModifier, QPoint(600, 300));
    QTest::mouseRelease(layer, Qt::LeftButton, Qt::NoModifier, QPoint(700, 400));
    layer->addRemoveWidget();
    QCOMPARE(layer->widgetCount(), 3);
    QVector<QPoint> positions;
    QVector<QSize> sizes;
    QVector<QRect> geometries;
    for (TContainer* b : layer->widgets()) {
        positions << b->getVideoPos();
        sizes << b->getVideoBoxSize();
        geometries << b->geometry();
    }

    // Each box's frame must land where its video rectangle maps to on the
    // new layer; the video rectangle itself does not move.
    auto check = [&](double scale, int offX, int offY) {
        // The offsets are the bar widths in video pixels. The frame's corner is (video pos +
        // offset) / scale, rounded, and the widget adds 12 to the scaled size with a floor of 24.
        for (int i = 0; i < positions.size(); ++i) {
            TContainer* b = layer->widgets().at(i);
            const QPoint vp = b->getVideoPos();
            const QSize vs = b->getVideoBoxSize();
            QCOMPARE(vp, positions[i]);
            QCOMPARE(vs, sizes[i]);
            QCOMPARE(b->videoRect(false), QRect(vp, vs));
            const QRect frame = b->geometry().adjusted(6, 6, -6, -6);
            QCOMPARE(frame.topLeft(), QPoint(qRound((vp.x() + offX) / scale), qRound((vp.y() + offY) / scale)));
            QCOMPARE(b->size(), QSize(std::max(24, qRound(vs.width() / scale) + 12),
                                      std::max(24, qRound(vs.height() / scale) + 12)));
        }
    };
    // 1200 x 540: scale stays 2 and the picture sits 120 layer pixels in, so
    // drawn areas move right by exactly that.
    layer->resize(1200, 540);
    // A 120-pixel layer bar at scale 2 is 240 video pixels.
    check(2.0, 240, 0);
    // Only the two drawn boxes are checked for an exact shift of 120.
    for (int i = 0; i < 2; ++i)
        QCOMPARE(layer->widgets().at(i)->geometry(), geometries[i].translated(120, 0));
    // 480 x 400: scale 4 and the picture 65 layer pixels down.
    layer->resize(480, 400);
    // 1920/480 gives scale 4; the picture is 270 high in a 400-high layer, so it sits 65 layer
    // pixels down, which is 260 video pixels.
    check(4.0, 0, 260);
    // And back: the drawn areas return where they were.
    layer->resize(960, 540);
    check(2.0, 0, 0);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(layer->widgets().at(i)->geometry(), geometries[i]);
}

// A drop with no URLs is ignored. One with URLs reports only the first as a local path, removes
// every box, and sets the numbering back to 1.
void TestContainerWd::dropOpensFileAndClears()
{
    layer->addRemoveWidget();
    layer->addRemoveWidget();
    QSignalSpy opened(layer, &ContainerWd::sOpenFile);
    QSignalSpy count(layer, &ContainerWd::sWidgetCount);

    QMimeData none;
    none.setText("just text");
    QDropEvent noUrl(QPointF(10, 10), Qt::CopyAction, &none, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(layer, &noUrl);
    QCOMPARE(opened.count(), 0);
    QCOMPARE(layer->widgetCount(), 2);

    const QString path = dir.path() + "/my clip.mp4";
    QMimeData data;
    // The space in the first name checks that the path survives the trip through a file URL; the
    // second URL must not be reported.
    data.setUrls({QUrl::fromLocalFile(path), QUrl::fromLocalFile("/tmp/second.mp4")});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(layer, &enter);
    // The drag is accepted as a copy, so the drop that follows is delivered.
    QVERIFY(enter.isAccepted());
    QCOMPARE(enter.dropAction(), Qt::CopyAction);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(layer, &drop);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(0).toString(), path);
    QCOMPARE(layer->widgetCount(), 0);
    QCOMPARE(count.last().at(0).toInt(), 0);
    layer->addRemoveWidget();
    QCOMPARE(layer->widgets().first()->id(), 1);
}

QTEST_MAIN(TestContainerWd)
#include "test_containerwd.moc"
