/*
 * Maps pointer positions on a watermark box's widget to drag handles and turns a drag into a new
 * widget rectangle. press records the pointer's screen position, the widget rectangle and the
 * handle. dragTo then computes each new rectangle from those press values plus the pointer's total
 * movement, so rounding does not build up over many moves. The delete handle acts only when the
 * press and the release both land on it. Corner drags of a box with a known picture size go
 * through keepShape, which keeps the frame in the picture's aspect ratio.
 */
#include "BoxDragController.h"

#include <algorithm>
#include <cmath>

using Mode = BoxDragController::Mode;

Mode BoxDragController::hitTest(const QRect& g, QPoint p)
{
    // Example: widget (0,0,100,50), kZone 12, point (95,5): right since 95 > 88, top since 5 < 12,
    // so DeleteHandle.
    const bool left = p.x() < g.x() + kZone;
    const bool right = p.x() > g.x() + g.width() - kZone;
    const bool top = p.y() < g.y() + kZone;
    const bool bottom = p.y() > g.y() + g.height() - kZone;
    // In a box too small for separate zones the later corners win.
    if (top && right)
        return Mode::DeleteHandle;
    if (top && left)
        return Mode::TopLeft;
    if (bottom && right)
        return Mode::BottomRight;
    if (bottom && left)
        return Mode::BottomLeft;
    if (left || right)
        return left ? Mode::Left : Mode::Right;
    if (top || bottom)
        return top ? Mode::Top : Mode::Bottom;
    return Mode::Move;
}

Qt::CursorShape BoxDragController::cursorFor(Mode mode, bool pressed)
{
    switch (mode) {
    case Mode::BottomLeft: return Qt::SizeBDiagCursor;
    case Mode::BottomRight:
    case Mode::TopLeft: return Qt::SizeFDiagCursor;
    case Mode::DeleteHandle: return Qt::PointingHandCursor;
    case Mode::Left:
    case Mode::Right: return Qt::SizeHorCursor;
    case Mode::Top:
    case Mode::Bottom: return Qt::SizeVerCursor;
    case Mode::Move: return pressed ? Qt::ClosedHandCursor : Qt::OpenHandCursor;
    case Mode::None: break;
    }
    return Qt::ArrowCursor;
}

Mode BoxDragController::hover(const QRect& widget, QPoint layerPoint)
{
    m_mode = hitTest(widget, layerPoint);
    return m_mode;
}

bool BoxDragController::press(const QRect& widget, QPoint layerPoint, QPoint globalPos)
{
    m_pressGlobal = globalPos;
    m_pressWidget = widget;
    m_mode = hitTest(widget, layerPoint);
    // Remembered so a release elsewhere, or a press that only slides onto the handle, deletes
    // nothing.
    m_pressedOnDelete = m_mode == Mode::DeleteHandle;
    return m_pressedOnDelete;
}

bool BoxDragController::releaseDeletes(const QRect& widget, QPoint layerPoint) const
{
    return m_pressedOnDelete && hitTest(widget, layerPoint) == Mode::DeleteHandle;
}

QRect BoxDragController::dragTo(const QRect& before, QPoint g, QSize layer, QSize picture) const
{
    // The pointer's total movement since the press, in screen pixels.
    const QPoint d = g - m_pressGlobal;
    const QRect p = m_pressWidget;
    if (keepsShape() && picture.width() > 0 && picture.height() > 0)
        return keepShape(picture, layer, d);
    // A dragged left or top edge stops at the layer's edge; the opposite
    // edge stays where it was at the press.
    const int left = std::max(0, p.x() + d.x());
    const int top = std::max(0, p.y() + d.y());
    // Caps width and height at the layer's size; a position is not clamped here.
    auto sized = [&](int x, int y, int w, int h) {
        return QRect(x, y, std::min(w, layer.width()), std::min(h, layer.height()));
    };
    const int W = p.width();
    const int H = p.height();
    switch (m_mode) {
    case Mode::None:
    case Mode::Move: {
        QPoint at = p.topLeft() + d;
        // Clamps the moved box so it stays on the layer, keeping its size.
        at.setX(std::min(std::max(at.x(), 0), layer.width() - before.width()));
        at.setY(std::min(std::max(at.y(), 0), layer.height() - before.height()));
        return QRect(at, before.size());
    }
    // Example: press widget (10,10,100,50), d (-5,5): left 5, top 15, size 105x45, so the right
    // edge stays at 110.
    case Mode::TopLeft: return sized(left, top, W - d.x(), H - d.y());
    case Mode::Top: return sized(p.x(), top, W, H - d.y());
    case Mode::Right: return sized(p.x(), p.y(), W + d.x(), H);
    case Mode::BottomRight: return sized(p.x(), p.y(), W + d.x(), H + d.y());
    case Mode::Bottom: return sized(p.x(), p.y(), W, H + d.y());
    case Mode::BottomLeft: return sized(left, p.y(), W - d.x(), H + d.y());
    case Mode::Left: return sized(left, p.y(), W - d.x(), H);
    case Mode::DeleteHandle: break;
    }
    // DeleteHandle never drags: the box keeps its geometry.
    return before;
}

QRect BoxDragController::keepShape(QSize picture, QSize layer, QPoint d) const
{
    const QRect p = m_pressWidget;
    // TopLeft and BottomLeft anchor the right edge, BottomRight anchors the left; only TopLeft
    // anchors the bottom.
    const bool movesLeft = m_mode != Mode::BottomRight;  // top-left, bottom-left
    const bool movesTop = m_mode == Mode::TopLeft;
    const QRect frame = frameOf(p);
    const double pw = picture.width();
    const double ph = picture.height();
    // The frame's size the pointer asks for on each axis.
    const double askW = frame.width() + (movesLeft ? -d.x() : d.x());
    const double askH = frame.height() + (movesTop ? -d.y() : d.y());
    // The axis with the larger change, measured against the picture, leads.
    const bool widthLeads = std::abs(askW - frame.width()) * ph >= std::abs(askH - frame.height()) * pw;
    double factor = widthLeads ? askW / pw : askH / ph;
    // Room from the fixed corner to the layer's edges (a box already past an
    // edge may keep its size), and the smallest box.
    const double roomW = std::max(frame.width(), movesLeft ? frame.right() + 1 - kMargin
                                                           : layer.width() - kMargin - frame.x());
    const double roomH = std::max(frame.height(), movesTop ? frame.bottom() + 1 - kMargin
                                                           : layer.height() - kMargin - frame.y());
    factor = std::min({factor, roomW / pw, roomH / ph});
    // The smallest allowed frame is kZone on its shorter side: for 1920x1080 that is 21x12.
    factor = std::max(factor, kZone / std::min(pw, ph));
    const int w = std::max(1, int(std::lround(pw * factor)));
    const int h = std::max(1, int(std::lround(ph * factor)));
    // The anchored corner stays put; the dragged one moves by the new size.
    const int x = movesLeft ? frame.right() + 1 - w : frame.x();
    const int y = movesTop ? frame.bottom() + 1 - h : frame.y();
    return widgetFor(QRect(x, y, w, h));
}
