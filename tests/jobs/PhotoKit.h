#pragma once
// Photos made at test time, with the truth under their watermark known: a
// photo-like picture (gradients, hard-edged shapes, grain) and a logo
// blended in by our own code.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QtMath>

namespace PhotoKit {

// A picture with smooth gradients, shapes with hard edges and grain; each
// seed gives another picture.
inline QImage photo(QSize size, quint32 seed)
{
    QRandomGenerator rng(seed);
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor::fromHsv(rng.bounded(360), 120 + rng.bounded(100), 90 + rng.bounded(120)));
    g.setColorAt(1, QColor::fromHsv(rng.bounded(360), 80 + rng.bounded(100), 60 + rng.bounded(150)));
    p.fillRect(img.rect(), g);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 40; ++i) {
        const QColor c = QColor::fromHsv(rng.bounded(360), rng.bounded(256), 40 + rng.bounded(216));
        const QRect r(rng.bounded(size.width()) - 20, rng.bounded(size.height()) - 20,
                      10 + rng.bounded(size.width() / 4), 10 + rng.bounded(size.height() / 4));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        if (i % 2)
            p.drawEllipse(r);
        else
            p.drawRect(r);
    }
    p.end();
    for (int y = 0; y < size.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int n = int(rng.bounded(13)) - 6;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255), qBound(0, qBlue(c) + n, 255));
        }
    }
    return img;
}

// The logo's shape over `rect`'s size: a ring and a bar, white.
inline QImage logoShape(QSize size)
{
    QImage logo(size, QImage::Format_ARGB32_Premultiplied);
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, size.height() / 6.0));
    p.drawEllipse(QRectF(size.height() * 0.15, size.height() * 0.15, size.height() * 0.7, size.height() * 0.7));
    p.fillRect(QRectF(size.height(), size.height() * 0.35, size.width() - size.height() * 1.1, size.height() * 0.3),
               QColor(250, 240, 200));
    return logo;
}

// `photo` with the logo blended into `rect` at `opacity` (0..1).
inline QImage withLogo(const QImage& photo, const QRect& rect, double opacity)
{
    QImage out = photo;
    QPainter p(&out);
    p.setOpacity(opacity);
    p.drawImage(rect.topLeft(), logoShape(rect.size()));
    return out;
}

// Peak signal-to-noise ratio of `a` against `b` over `rect`, colour channels.
inline double psnr(const QImage& a, const QImage& b, const QRect& rect)
{
    double sum = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int dr = qRed(p) - qRed(q), dg = qGreen(p) - qGreen(q), db = qBlue(p) - qBlue(q);
            sum += dr * dr + dg * dg + db * db;
        }
    const double mse = sum / (3.0 * rect.width() * rect.height());
    return mse <= 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse);
}

} // namespace PhotoKit
