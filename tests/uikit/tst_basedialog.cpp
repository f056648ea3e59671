/*
 * Drives a frameless BaseDialog with synthetic mouse and key events and checks how it behaves. The
 * cases cover which border zone a press starts a resize or a move from, how far an edge drag may
 * shrink the window, where a drag is clamped on screen, and how maximising changes the margins and
 * blocks moves and resizes. They also cover the keys a message box ignores, the message box's
 * buttons and the soft shadow's paint. Each geometry slot builds its own dialog through
 * makeDialog, so cases share no window. main turns on translucent windows before any slot runs, so
 * every expected number can assume the 20-pixel shadow band.
 */
#include "uikit/BaseDialog.h"
#include "uikit/CustomShadowEffect.h"
#include "uikit/StdMessageBox.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

// Lets Qt::CursorShape be stored in a QTest data column for pressZones.
Q_DECLARE_METATYPE(Qt::CursorShape)

namespace {

// Mouse events are sent straight to the dialog with explicit global
// positions, so the results do not depend on a window manager.
void sendMouse(BaseDialog* d, QEvent::Type type, const QPoint& global,
               Qt::MouseButton button = Qt::LeftButton)
{
    // A release or a plain hover carries no held buttons, while a press or a drag reports the left
    // button held, as a real mouse would.
    const Qt::MouseButtons buttons =
        (type == QEvent::MouseButtonRelease || button == Qt::NoButton) ? Qt::NoButton : Qt::MouseButtons(button);
    // The local position is derived from the global one and the dialog's current geometry, so it
    // stays consistent after a drag has moved the dialog. For example, global (689, 489) on a
    // dialog at (300, 200) gives local (389, 289).
    QMouseEvent e(type, global - d->geometry().topLeft(), global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(d, &e);
}

// hover moves with no button and dragTo moves with the left button held; the only difference
// between the two is the buttons field of the event.
void hover(BaseDialog* d, const QPoint& global) { sendMouse(d, QEvent::MouseMove, global, Qt::NoButton); }
void press(BaseDialog* d, const QPoint& global) { sendMouse(d, QEvent::MouseButtonPress, global); }
void dragTo(BaseDialog* d, const QPoint& global) { sendMouse(d, QEvent::MouseMove, global); }
void release(BaseDialog* d, const QPoint& global) { sendMouse(d, QEvent::MouseButtonRelease, global); }

}  // namespace

// Every slot makes a fresh dialog owned by a unique_ptr, which deletes it when the slot returns,
// so no window carries over into the next case.
class TestBaseDialog : public QObject
{
    Q_OBJECT
private:
    // A 400 x 300 dialog at (300, 200): movable, resizable, caption zone
    // 44 + 20 pixels high.
    std::unique_ptr<BaseDialog> makeDialog()
    {
        auto d = std::make_unique<BaseDialog>(nullptr, true);
        d->setTitleVisible(false);
        d->setMovable(true);
        d->setResizable(true);
        d->setDoubleClickMaximize(true);
        d->setTitleHeight(44);
        auto* layout = new QVBoxLayout(d->contentFrame());
        layout->addWidget(new QLabel(QStringLiteral("content"), d->contentFrame()));
        d->setRadius(16);
        d->setGeometry(300, 200, 400, 300);
        d->show();
        if (!QTest::qWaitForWindowExposed(d.get()))
            qWarning("dialog not exposed");
        // Geometry is set again after exposure because showing may let the platform place the
        // window elsewhere, and every expected number here starts from exactly (300, 200, 400,
        // 300).
        d->setGeometry(300, 200, 400, 300);
        return d;
    }

private slots:
    void pressZones_data()
    {
        QTest::addColumn<QPoint>("local");
        QTest::addColumn<int>("edges");
        QTest::addColumn<bool>("moves");
        QTest::addColumn<Qt::CursorShape>("hoverShape");

        // Edge flags are combined with bitwise OR into the same int that resizeEdges() returns.
        const int R = BaseDialog::EdgeRight, B = BaseDialog::EdgeBottom;
        const int L = BaseDialog::EdgeLeft, T = BaseDialog::EdgeTop;
        // The dialog's right edge is local x 399, its bottom local y 299.
        QTest::newRow("10 inside bottom-right") << QPoint(389, 289) << (R | B) << false << Qt::SizeFDiagCursor;
        QTest::newRow("top-left corner") << QPoint(5, 5) << (L | T) << false << Qt::SizeFDiagCursor;
        QTest::newRow("top-right corner") << QPoint(394, 5) << (R | T) << false << Qt::SizeBDiagCursor;
        QTest::newRow("bottom-left corner") << QPoint(5, 294) << (L | B) << false << Qt::SizeBDiagCursor;
        // At 10 pixels inside every side a resize cursor shows. At 17 pixels inside, the right and
        // bottom rows still expect a press to resize, but they expect the hover to show the arrow,
        // while the left and top rows expect a resize cursor as well.
        QTest::newRow("10 inside right edge") << QPoint(389, 150) << R << false << Qt::SizeHorCursor;
        QTest::newRow("17 inside right edge") << QPoint(382, 150) << R << false << Qt::ArrowCursor;
        QTest::newRow("17 inside bottom edge") << QPoint(200, 282) << B << false << Qt::ArrowCursor;
        QTest::newRow("17 inside left edge") << QPoint(17, 150) << L << false << Qt::SizeHorCursor;
        QTest::newRow("17 inside top edge") << QPoint(200, 17) << T << false << Qt::SizeVerCursor;
        // Local y 63 is the last row of the caption zone (20-pixel band plus 44-pixel title), and
        // y 64 is plain body that neither moves nor resizes.
        QTest::newRow("caption zone") << QPoint(200, 63) << 0 << true << Qt::ArrowCursor;
        QTest::newRow("below caption zone") << QPoint(200, 64) << 0 << false << Qt::ArrowCursor;
    }

    void pressZones()
    {
        QFETCH(QPoint, local);
        QFETCH(int, edges);
        QFETCH(bool, moves);
        QFETCH(Qt::CursorShape, hoverShape);

        auto d = makeDialog();
        const QRect before = d->geometry();
        // at is the global point; for example, the bottom-right row gives (300 + 389, 200 + 289) =
        // (689, 489).
        const QPoint at = before.topLeft() + local;

        hover(d.get(), at);
        QCOMPARE(d->cursor().shape(), hoverShape);

        press(d.get(), at);
        QCOMPARE(d->resizeEdges(), edges);
        QCOMPARE(d->isDragging(), moves);

        // A single 13 x 11 drag serves every zone, and the expected rectangle is built to match: a
        // caption press moves the whole rectangle, an edge press shifts only the flagged edges.
        const QPoint delta(13, 11);
        dragTo(d.get(), at + delta);
        release(d.get(), at + delta);
        // After release, both the resize flags and the dragging state must be cleared, or the next
        // hover would keep resizing.
        QCOMPARE(d->resizeEdges(), 0);
        QVERIFY(!d->isDragging());

        // Worked example for the top-left corner: (300, 200, 400, 300) gets left 313 and top 211,
        // while right 699 and bottom 499 stay, giving a 387 x 289 rectangle.
        QRect expected = before;
        if (moves)
            expected.translate(delta);
        if (edges & BaseDialog::EdgeRight)
            expected.setRight(expected.right() + delta.x());
        if (edges & BaseDialog::EdgeBottom)
            expected.setBottom(expected.bottom() + delta.y());
        if (edges & BaseDialog::EdgeLeft)
            expected.setLeft(expected.left() + delta.x());
        if (edges & BaseDialog::EdgeTop)
            expected.setTop(expected.top() + delta.y());
        QCOMPARE(d->geometry(), expected);
    }

    // The window minimum is the content minimum plus the 20-pixel band on each side: 300 x 200
    // becomes 340 x 240. A left edge dragged 200 to the right would leave 200 pixels, so it stops
    // at 700 - 340 = 360 while the right edge stays put; a 30-pixel drag stays above the minimum
    // and is taken whole.
    void edgeDragStopsAtMinimum_data()
    {
        QTest::addColumn<QPoint>("local");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QRect>("expected");
        // Content minimum 300 x 200 gives a window minimum of 340 x 240.
        QTest::newRow("left edge far right") << QPoint(5, 150) << QPoint(200, 0) << QRect(360, 200, 340, 300);
        QTest::newRow("left edge a little") << QPoint(5, 150) << QPoint(30, 0) << QRect(330, 200, 370, 300);
        QTest::newRow("top edge far down") << QPoint(200, 5) << QPoint(0, 150) << QRect(300, 260, 400, 240);
        // Dragged 200 to the left, the right edge stops where the width reaches 340, and the left
        // edge stays at 300.
        QTest::newRow("right edge far left") << QPoint(395, 150) << QPoint(-200, 0) << QRect(300, 200, 340, 300);
    }

    void edgeDragStopsAtMinimum()
    {
        QFETCH(QPoint, local);
        QFETCH(QPoint, delta);
        QFETCH(QRect, expected);
        auto d = makeDialog();
        // The minimum is set on the content frame, not on the dialog, so the test checks that the
        // dialog adds its band to it.
        d->contentFrame()->setMinimumSize(300, 200);
        const QPoint at = d->geometry().topLeft() + local;
        press(d.get(), at);
        dragTo(d.get(), at + delta);
        release(d.get(), at + delta);
        QCOMPARE(d->geometry(), expected);
    }

    void dragClamps_data()
    {
        QTest::addColumn<QPoint>("target");   // wanted top-left
        QTest::addColumn<QPoint>("expected"); // top-left reached

        // Rows near the right and bottom read the primary screen's available area, so their
        // numbers depend on the display the test runs on.
        const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
        QTest::newRow("free") << QPoint(500, 300) << QPoint(500, 300);
        // x may go as far as 50 - 400 = -350, where the dialog's exclusive right edge sits at x
        // 50; a target of -349 lies inside that limit and is kept as given.
        QTest::newRow("far left keeps right edge at 50") << QPoint(-1000, 300) << QPoint(50 - 400, 300);
        QTest::newRow("right edge exactly 50") << QPoint(50 - 399, 300) << QPoint(50 - 399, 300);
        QTest::newRow("top at -49 stays") << QPoint(500, -49) << QPoint(500, -49);
        // A top of -49 is accepted, but -50 or less is pulled to -40. Far down stops 50 above the
        // available bottom, and far right stops 50 left of the available right edge.
        QTest::newRow("top at -50 goes to -40") << QPoint(500, -50) << QPoint(500, -40);
        QTest::newRow("far up") << QPoint(500, -900) << QPoint(500, -40);
        QTest::newRow("far down") << QPoint(500, a.bottom() + 500) << QPoint(500, a.bottom() - 50);
        QTest::newRow("far right") << QPoint(a.right() + 500, 300) << QPoint(a.right() - 50, 300);
    }

    void dragClamps()
    {
        QFETCH(QPoint, target);
        QFETCH(QPoint, expected);
        auto d = makeDialog();
        // Local (120, 30) lies in the caption zone, so the press starts a move; the cursor keeps
        // that same offset, so the wanted top-left is exactly target.
        const QPoint grip = d->geometry().topLeft() + QPoint(120, 30);
        press(d.get(), grip);
        QVERIFY(d->isDragging());
        const QPoint cursor = target + QPoint(120, 30);
        dragTo(d.get(), cursor);
        // The position is checked during the drag, before release, so the clamping has to apply
        // while moving.
        QCOMPARE(d->pos(), expected);
        release(d.get(), cursor);
    }

    void keysAreSwallowed_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    // Escape, Return and Enter would each finish an ordinary QDialog; here the box must stay
    // visible and emit no finished signal.
    void keysAreSwallowed()
    {
        QFETCH(int, key);
        // A message box has a default button that Return would otherwise press.
        StdMessageBox box;
        box.setMessage(QStringLiteral("Question?"));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QSignalSpy finished(&box, &QDialog::finished);
        QTest::keyClick(&box, Qt::Key(key));
        QVERIFY(box.isVisible());
        QCOMPARE(finished.count(), 0);
    }

    // The layout margins equal the 20-pixel shadow band when normal and drop to zero when
    // maximised. windowShowState must fire once per change, true and then false.
    void maximiseTwiceRestoresMargins()
    {
        auto d = makeDialog();
        QSignalSpy states(d.get(), &BaseDialog::windowShowState);
        const auto margins = [&] { return d->innerLayout()->contentsMargins(); };
        QCOMPARE(margins(), QMargins(20, 20, 20, 20));

        // A double-click below the caption zone leaves the window alone.
        const QPoint body = d->geometry().topLeft() + QPoint(200, 64);
        // The double-click at local y 64 falls just below the caption zone.
        sendMouse(d.get(), QEvent::MouseButtonDblClick, body);
        QCOMPARE(states.count(), 0);

        const QPoint caption = d->geometry().topLeft() + QPoint(200, 30);
        sendMouse(d.get(), QEvent::MouseButtonDblClick, caption);
        QVERIFY(d->isMaximized());
        QCOMPARE(margins(), QMargins(0, 0, 0, 0));

        // The restore goes through a direct call, so the two signals come from a double-click
        // maximise and a called restore.
        d->maximizedOrNormalWindow();
        QVERIFY(!d->isMaximized());
        QCOMPARE(margins(), QMargins(20, 20, 20, 20));
        QCOMPARE(states.count(), 2);
        QCOMPARE(states.at(0).at(0).toBool(), true);
        QCOMPARE(states.at(1).at(0).toBool(), false);
    }

    // Once maximised, neither a caption press nor an edge press may start a move or a resize.
    void maximisedWindowNeitherMovesNorResizes()
    {
        auto d = makeDialog();
        d->maximizedOrNormalWindow();
        QVERIFY(d->isMaximized());
        const QPoint caption = d->geometry().topLeft() + QPoint(200, 30);
        press(d.get(), caption);
        QVERIFY(!d->isDragging());
        release(d.get(), caption);
        // The point 5 pixels in from the right edge would be a resize zone on a normal-sized
        // dialog.
        const QPoint edge = d->geometry().topLeft() + QPoint(d->width() - 5, 150);
        press(d.get(), edge);
        QCOMPARE(d->resizeEdges(), 0);
        release(d.get(), edge);
    }

    void messageBoxButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("first") << "firstBtn" << int(QDialog::Accepted);
        QTest::newRow("white") << "whiteBtn" << int(QDialog::Rejected);
        QTest::newRow("close") << "closeBtn" << int(QDialog::Rejected);
    }

    void messageBoxButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        StdMessageBox box;
        box.setMessage(QStringLiteral("Exit?"));
        box.setFirstButtonText(QStringLiteral("NO"));
        box.setWhiteButtonText(QStringLiteral("YES"));
        // The result is preset to -1, so an Accepted or Rejected value can only come from the
        // click.
        box.setResult(-1);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));

        QCOMPARE(box.findChild<QLabel*>("titleLabel")->text(), QStringLiteral("Reminder"));
        QCOMPARE(box.findChild<QLabel*>("msgLabel")->text(), QStringLiteral("Exit?"));
        QCOMPARE(box.findChild<QPushButton*>("firstBtn")->text(), QStringLiteral("NO"));
        QCOMPARE(box.findChild<QPushButton*>("whiteBtn")->text(), QStringLiteral("YES"));
        // No text is set for the second button, so it is expected hidden.
        QVERIFY(box.findChild<QPushButton*>("secondBtn")->isHidden());
        QVERIFY(box.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(box.windowType(), Qt::Tool);

        // A click closes the box: firstBtn accepts, while whiteBtn and closeBtn reject.
        QTest::mouseClick(box.findChild<QPushButton*>(button), Qt::LeftButton);
        QCOMPARE(box.result(), result);
        QVERIFY(!box.isVisible());
    }

    // The shadow falls on all four sides, fades outwards and leaves the
    // widget itself untouched.
    void softShadowOnAllSides()
    {
        // The white parent background means any pixel darker than white near the blue child can
        // only be shadow.
        QWidget parent;
        parent.resize(200, 200);
        parent.setStyleSheet(QStringLiteral("background: #FFFFFF;"));
        auto* child = new QWidget(&parent);
        child->setGeometry(50, 50, 100, 100);
        child->setAttribute(Qt::WA_StyledBackground);
        child->setStyleSheet(QStringLiteral("background: #128CF1;"));
        applySoftShadow(child);
        auto* effect = qobject_cast<CustomShadowEffect*>(child->graphicsEffect());
        QVERIFY(effect);
        QCOMPARE(effect->distance(), 6.0);
        QCOMPARE(effect->blurRadius(), 20.0);
        QCOMPARE(effect->color(), QColor(200, 200, 200, 80));

        // grab paints the parent and its child with the graphics effect applied.
        const QImage img = parent.grab().toImage();
        const auto shade = [&](int x, int y) { return qGray(img.pixel(x, y)); };
        // The child's centre keeps its own colour, so the effect must not tint the widget.
        QCOMPARE(QColor(img.pixel(100, 100)), QColor(0x12, 0x8C, 0xF1));
        // Points 3 pixels outside each side of the child (which spans 50 to 149) must be darker
        // than pure white.
        const QPoint nearPoints[] = {{47, 100}, {152, 100}, {100, 47}, {100, 152}};
        for (const QPoint& p : nearPoints)
            QVERIFY2(shade(p.x(), p.y()) < 250, qPrintable(QString("no shadow at %1,%2").arg(p.x()).arg(p.y())));
        // 3 pixels out is darker than 17 pixels out, so the shadow fades with distance.
        QVERIFY(shade(47, 100) < shade(33, 100));
        QCOMPARE(shade(2, 2), 255);
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The geometry cases are written for the 20-pixel shadow band, whether or
    // not this display composes windows.
    BaseDialog::setTranslucentWindows(true);
    TestBaseDialog tc;
    // Lets QFINDTESTDATA resolve files relative to this source file.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_basedialog.moc"
