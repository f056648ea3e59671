#pragma once
#include <QImage>
#include <QRect>

// The generated clips mark their logos in magenta; a cleaned area has none
// of it left.
inline bool isMagenta(QRgb c)
{
    return qRed(c) > 180 && qBlue(c) > 180 && qGreen(c) < 90;
}

inline int magentaCount(const QImage& img, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += isMagenta(img.pixel(x, y));
    return n;
}
