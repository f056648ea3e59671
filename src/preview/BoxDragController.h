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
    // The widget geometry after the pointer moved to globalPos; localPos is
    // the pointer in the widget's own pixels. Moves stay on the layer; sizes
    // never exceed it.
    QRect dragTo(const QRect& widget, QPoint globalPos, QPoint localPos, QSize layer) const;
    void reset() { m_mode = Mode::None; }

private:
    Mode m_mode = Mode::None;
    bool m_pressedOnDelete = false;
    QPoint m_anchor;  // global press position minus the widget's position then
};
