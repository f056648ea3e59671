/*
 * Paints a blurred, tinted silhouette of a widget behind it on all four sides. draw takes the
 * widget's pixmap, stretches it outward by the distance, blurs it with three horizontal and
 * vertical box passes (blurred, boxBlurPass), recolours it in the shadow colour and then paints
 * the widget on top. boundingRectFor widens the painted area by blur plus distance, so both
 * setters refresh it. applySoftShadow applies the application's standard values.
 */
#include "CustomShadowEffect.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cmath>
#include <vector>

namespace {

// One horizontal or vertical box-blur pass over premultiplied ARGB pixels.
void boxBlurPass(const QImage& src, QImage& dst, int r, bool horizontal)
{
    // A running sum over a window of 2r+1 pixels: each step adds the pixel entering on the right
    // and drops the one leaving on the left. The divisor is always 2r+1, even at the ends, so
    // edges fade towards transparent; with r = 2 the first output is (p0+p1+p2)/5.
    const int w = src.width();
    const int h = src.height();
    const int lines = horizontal ? h : w;
    const int len = horizontal ? w : h;
    const int div = 2 * r + 1;
    for (int line = 0; line < lines; ++line) {
        auto at = [&](const QImage& img, int i) -> const QRgb& {
            const int x = horizontal ? i : line;
            const int y = horizontal ? line : i;
            return reinterpret_cast<const QRgb*>(img.constScanLine(y))[x];
        };
        auto put = [&](int i, QRgb v) {
            const int x = horizontal ? i : line;
            const int y = horizontal ? line : i;
            reinterpret_cast<QRgb*>(dst.scanLine(y))[x] = v;
        };
        int a = 0, rr = 0, g = 0, b = 0;
        // Pixels outside the image count as transparent.
        for (int i = 0; i <= r && i < len; ++i) {
            const QRgb p = at(src, i);
            a += qAlpha(p); rr += qRed(p); g += qGreen(p); b += qBlue(p);
        }
        for (int i = 0; i < len; ++i) {
            put(i, qRgba(rr / div, g / div, b / div, a / div));
            const int in = i + r + 1;
            const int out = i - r;
            if (in < len) {
                const QRgb p = at(src, in);
                a += qAlpha(p); rr += qRed(p); g += qGreen(p); b += qBlue(p);
            }
            if (out >= 0) {
                const QRgb p = at(src, out);
                a -= qAlpha(p); rr -= qRed(p); g -= qGreen(p); b -= qBlue(p);
            }
        }
    }
}

// Three box passes each way come close to a Gaussian of the given radius.
QImage blurred(const QImage& src, qreal radius)
{
    // Example: a 20-px radius at ratio 1 gives r = 7, three passes of 15-pixel boxes each way.
    const int r = qMax(1, int(std::lround(radius / 3.0)));
    QImage a = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage b(a.size(), QImage::Format_ARGB32_Premultiplied);
    b.fill(Qt::transparent);
    for (int pass = 0; pass < 3; ++pass) {
        boxBlurPass(a, b, r, true);
        boxBlurPass(b, a, r, false);
    }
    return a;
}

} // namespace

CustomShadowEffect::CustomShadowEffect(QObject* parent)
    : QGraphicsEffect(parent)
{
}

QRectF CustomShadowEffect::boundingRectFor(const QRectF& rect) const
{
    // Example with applySoftShadow's values: 20 + 6 = 26 px added on every side.
    const qreal delta = m_blurRadius + m_distance;
    return rect.united(rect.adjusted(-delta, -delta, delta, delta));
}

void CustomShadowEffect::setDistance(qreal distance)
{
    m_distance = distance;
    updateBoundingRect();
}

void CustomShadowEffect::setBlurRadius(qreal radius)
{
    m_blurRadius = radius;
    updateBoundingRect();
}

void CustomShadowEffect::setColor(const QColor& color)
{
    m_color = color;
}

void CustomShadowEffect::draw(QPainter* painter)
{
    // Nothing to spread: the widget is drawn unchanged.
    if (m_distance + m_blurRadius <= 0) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap px = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (px.isNull())
        return;

    const QTransform saved = painter->worldTransform();
    // The pixmap is in device coordinates, so it is drawn with no transform and the caller's
    // transform is put back at the end.
    painter->setWorldTransform(QTransform());

    // The silhouette grown by the distance on every side, then blurred.
    const int d = int(std::lround(m_distance));
    // Stretching the pixmap into an image 2d larger grows the silhouette by d on every side before
    // the blur.
    QImage grown(px.size() + QSize(2 * d, 2 * d), QImage::Format_ARGB32_Premultiplied);
    grown.fill(Qt::transparent);
    {
        QPainter p(&grown);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawPixmap(QRect(QPoint(0, 0), grown.size()), px);
    }
    QImage shadow = blurred(grown, m_blurRadius * px.devicePixelRatioF());
    {
        QPainter p(&shadow);
        // SourceIn keeps the blurred coverage as alpha and takes the colour from m_color, whose
        // own alpha scales it, e.g. 80 of 255.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(shadow.rect(), m_color);
    }

    // Shifted back by d so the grown shadow centres on the widget, which is painted over it.
    painter->drawImage(offset - QPoint(d, d), shadow);
    painter->drawPixmap(offset, px);
    painter->setWorldTransform(saved);
}

void applySoftShadow(QWidget* widget)
{
    auto* effect = new CustomShadowEffect(widget);
    effect->setDistance(6);
    effect->setBlurRadius(20);
    effect->setColor(QColor(200, 200, 200, 80));
    widget->setGraphicsEffect(effect);
}
