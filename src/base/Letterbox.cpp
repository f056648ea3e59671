/*
 * The constructor works out once where the scaled picture sits in the display and the factor
 * between the two; every conversion then reads only that rectangle's corner and the factor.
 */
#include "base/Letterbox.h"

#include <cmath>
#include <cstdint>

namespace {
int nearest(double v)
{
    // Halves go up, negative ones too: -0.5 becomes 0.
    return int(std::floor(v + 0.5));
}
}  // namespace

Letterbox::Letterbox(QSize video, QSize display)
{
    const int64_t vw = video.width();
    const int64_t vh = video.height();
    const int64_t dw = display.width();
    const int64_t dh = display.height();
    m_picture = QRect(QPoint(0, 0), display);
    // An empty size leaves the scale at 1 and the picture covering the display from the origin, so
    // conversions map one to one.
    if (vw <= 0 || vh <= 0 || dw <= 0 || dh <= 0)
        return;
    m_valid = true;
    // Compared in integers: equal aspects must not fall either way by a
    // rounding error.
    m_pillarbox = dw * vh > dh * vw;
    // For a 1920x1080 video in a 1000x1000 display, 1000 * 1080 is not above 1000 * 1920, so the
    // bars go top and bottom. The height is 1080 * 1000 / 1920 = 562, the scale is 1.92, and the
    // picture sits at (0, 219).
    if (m_pillarbox) {
        const int64_t pw = vw * dh / vh;
        m_scale = double(vh) / double(dh);
        m_picture = QRect(int((dw - pw) / 2), 0, int(pw), int(dh));
    } else {
        const int64_t ph = vh * dw / vw;
        m_scale = double(vw) / double(dw);
        m_picture = QRect(0, int((dh - ph) / 2), int(dw), int(ph));
    }
}

QPoint Letterbox::toVideo(QPoint p) const
{
    const QPoint o = m_picture.topLeft();
    return QPoint(nearest((p.x() - o.x()) * m_scale), nearest((p.y() - o.y()) * m_scale));
}

QPoint Letterbox::toDisplay(QPoint v) const
{
    const QPoint o = m_picture.topLeft();
    return QPoint(nearest(v.x() / m_scale) + o.x(), nearest(v.y() / m_scale) + o.y());
}

QSize Letterbox::toVideo(QSize s) const
{
    return QSize(nearest(s.width() * m_scale), nearest(s.height() * m_scale));
}

QSize Letterbox::toDisplay(QSize s) const
{
    return QSize(nearest(s.width() / m_scale), nearest(s.height() / m_scale));
}

QRect Letterbox::toVideo(const QRect& r) const
{
    return QRect(toVideo(r.topLeft()), toVideo(r.size()));
}

QRect Letterbox::toDisplay(const QRect& r) const
{
    return QRect(toDisplay(r.topLeft()), toDisplay(r.size()));
}
