#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

// A video picture fitted into a display area: scaled to fit, centred, with
// bars on the two sides that are left over. Maps between video pixels and
// display pixels. One rounding rule for every conversion: to the nearest
// pixel, halves up. Until both sizes are known it maps one to one.
class Letterbox
{
public:
    Letterbox() = default;
    Letterbox(QSize video, QSize display);

    bool isValid() const { return m_valid; }
    // The display is wider than the picture: the bars are left and right.
    bool isPillarbox() const { return m_pillarbox; }
    // Video pixels per display pixel.
    double scale() const { return m_scale; }
    // Where the picture lies, in display pixels; whole pixels, the bars on
    // both sides differ by at most one.
    QRect pictureRect() const { return m_picture; }

    QPoint toVideo(QPoint displayPoint) const;
    QPoint toDisplay(QPoint videoPoint) const;
    QSize toVideo(QSize displaySize) const;
    QSize toDisplay(QSize videoSize) const;
    // Position and size are mapped each on their own, so moving a rectangle
    // never changes its mapped size.
    QRect toVideo(const QRect& displayRect) const;
    QRect toDisplay(const QRect& videoRect) const;

private:
    bool m_valid = false;
    bool m_pillarbox = false;
    double m_scale = 1.0;
    QRect m_picture;
};
