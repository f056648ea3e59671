#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

// Mouse handling of a watermark box, in layer pixels: which handle a point
// is on, and where a drag from that handle puts the box. The box's widget
// is its frame plus a band of kMargin pixels on every side, in which the
// handles are drawn.
class BoxDragController
{
public:
    // Numbered as they are reported (getDragMode).
    enum class Mode {
        None = 0,
        Move = 1,
        TopLeft = 2,
        Top = 3,
        DeleteHandle = 4,  // the top-right corner deletes instead of dragging
        Right = 5,
        BottomRight = 6,
        Bottom = 7,
        BottomLeft = 8,
        Left = 9,
    };

    // Band around the frame, in widget pixels.
    static constexpr int kMargin = 6;
    // Depth of the handle zones along the widget's edges.
    static constexpr int kZone = 2 * kMargin;

    static QRect frameOf(const QRect& widget) { return widget.marginsRemoved({kMargin, kMargin, kMargin, kMargin}); }
    static QRect widgetFor(const QRect& frame) { return frame.marginsAdded({kMargin, kMargin, kMargin, kMargin}); }

    // The handle under a layer point of a box with this widget geometry.
    static Mode hitTest(const QRect& widget, QPoint layerPoint);
    static Qt::CursorShape cursorFor(Mode mode, bool pressed);

    Mode mode() const { return m_mode; }
    // Hover: follows the pointer without a button held.
    Mode hover(const QRect& widget, QPoint layerPoint);
    // A press starts a drag from the handle under the point. True when the
    // press is on the delete handle.
    bool press(const QRect& widget, QPoint layerPoint, QPoint globalPos);
    // True when a release on the delete handle ends a press that began there.
    bool releaseDeletes(const QRect& widget, QPoint layerPoint) const;
    // The widget geometry after the pointer moved to globalPos. The edges
    // the handle drags move by the pointer's way since the press, so the
    // point grabbed stays under the pointer. Moves stay on the layer; sizes
    // never exceed it. With a picture size, a corner keeps the frame in the
    // picture's shape: the corner follows the pointer along the axis it
    // moved further on, the other side follows the shape.
    QRect dragTo(const QRect& widget, QPoint globalPos, QSize layer, QSize picture = QSize()) const;
    // A corner of a box with a picture is being dragged.
    bool keepsShape() const
    {
        return m_mode == Mode::TopLeft || m_mode == Mode::BottomRight || m_mode == Mode::BottomLeft;
    }
    bool isResize() const
    {
        return m_mode != Mode::None && m_mode != Mode::Move && m_mode != Mode::DeleteHandle;
    }
    void reset() { m_mode = Mode::None; }

private:
    QRect keepShape(QSize picture, QSize layer, QPoint delta) const;

    Mode m_mode = Mode::None;
    bool m_pressedOnDelete = false;
    QPoint m_pressGlobal;  // where the pointer was pressed, in screen pixels
    QRect m_pressWidget;   // the widget's geometry at the press
};
