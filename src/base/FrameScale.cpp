#include "FrameScale.h"

#include <QtMath>

namespace FrameScale {

QSize upright(const QSize& coded, double rotationDegrees)
{
    const int quarter = qRound(rotationDegrees / 90.0);
    return quarter % 2 ? coded.transposed() : coded;
}

bool sameShape(const QSize& from, const QSize& to)
{
    if (from.isEmpty() || to.isEmpty())
        return false;
    // Within 1 %: an encoder rounding a side to even pixels moves the shape
    // by well under that (854x480 is 0.1 % off 16:9), a different format
    // (4:3 beside 16:9) by 25 %.
    const double a = double(from.width()) / from.height();
    const double b = double(to.width()) / to.height();
    return qAbs(a - b) <= 0.01 * qMax(a, b);
}

QRect scaled(const QRect& r, const QSize& from, const QSize& to)
{
    if (from == to || from.isEmpty() || to.isEmpty())
        return r;
    const double sx = double(to.width()) / from.width();
    const double sy = double(to.height()) / from.height();
    // Scaling the edges, not the size, keeps neighbouring areas touching.
    const int left = qRound(r.x() * sx);
    const int top = qRound(r.y() * sy);
    const int right = qRound((r.x() + r.width()) * sx);
    const int bottom = qRound((r.y() + r.height()) * sy);
    return QRect(QPoint(left, top), QPoint(qMax(left, right - 1), qMax(top, bottom - 1)));
}

QRect rect(const QRect& r, const QSize& from, const QSize& to)
{
    if (from == to || from.isEmpty() || to.isEmpty())
        return r;
    return scaled(r, from, to).intersected(QRect(QPoint(0, 0), to));
}

QVector<DelogoArea> areas(const QVector<DelogoArea>& in, const QSize& from, const QSize& to)
{
    QVector<DelogoArea> out = in;
    for (DelogoArea& a : out)
        a.rect = rect(a.rect, from, to);
    return out;
}

}  // namespace FrameScale
