#include "BoxDragController.h"

#include <algorithm>

using Mode = BoxDragController::Mode;

Mode BoxDragController::hitTest(const QRect& g, QPoint p)
{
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
    m_anchor = globalPos - widget.topLeft();
    m_mode = hitTest(widget, layerPoint);
    m_pressedOnDelete = m_mode == Mode::DeleteHandle;
    return m_pressedOnDelete;
}

bool BoxDragController::releaseDeletes(const QRect& widget, QPoint layerPoint) const
{
    return m_pressedOnDelete && hitTest(widget, layerPoint) == Mode::DeleteHandle;
}

QRect BoxDragController::dragTo(const QRect& before, QPoint g, QPoint e, QSize layer) const
{
    const int W = before.width();
    const int H = before.height();
    const QPoint d = (g - m_anchor) - before.topLeft();
    const int left = std::max(0, g.x() - m_anchor.x());
    const int top = std::max(0, g.y() - m_anchor.y());
    auto sized = [&](int x, int y, int w, int h) {
        return QRect(x, y, std::min(w, layer.width()), std::min(h, layer.height()));
    };
    switch (m_mode) {
    case Mode::None:
    case Mode::Move: {
        QPoint p = g - m_anchor;
        p.setX(std::min(std::max(p.x(), 0), layer.width() - W));
        p.setY(std::min(std::max(p.y(), 0), layer.height() - H));
        return QRect(p, before.size());
    }
    case Mode::TopLeft: return sized(left, top, W - d.x(), H - d.y());
    case Mode::Top: return sized(before.x(), top, W, H - d.y());
    case Mode::Right: return sized(before.x(), before.y(), e.x(), H);
    case Mode::BottomRight: return sized(before.x(), before.y(), e.x(), e.y());
    case Mode::Bottom: return sized(before.x(), before.y(), W, e.y());
    case Mode::BottomLeft: return sized(left, before.y(), W - d.x(), e.y());
    case Mode::Left: return sized(left, before.y(), W - d.x(), H);
    case Mode::DeleteHandle: break;
    }
    return before;
}
