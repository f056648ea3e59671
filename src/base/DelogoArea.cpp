#include "DelogoArea.h"

#include <QStringList>

#include <cmath>

namespace {
// Milliseconds in the text, rounded away from the range's inside by at
// least half a millisecond: a bound taken from a picture's own time must
// keep that picture in, and frames lie more than a millisecond apart.
QString startText(double s)
{
    return QString::number(std::floor((s - 0.0005) * 1000) / 1000, 'f', 3);
}
QString endText(double s)
{
    return QString::number(std::ceil((s + 0.0005) * 1000) / 1000, 'f', 3);
}
}  // namespace

bool DelogoArea::activeAt(double t) const
{
    return t >= start && (end < 0 || t <= end);
}

QString DelogoArea::filterText() const
{
    QString text = QString("delogo=x=%1:y=%2:w=%3:h=%4")
                       .arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    if (whole())
        return text;
    // Quoted: the commas belong to the expression, not to the chain.
    if (end < 0)
        return text + QString(":enable='gte(t,%1)'").arg(startText(start));
    const QString from = start <= 0 ? QStringLiteral("0.000") : startText(start);
    return text + QString(":enable='between(t,%1,%2)'").arg(from, endText(end));
}

QString DelogoArea::chain(const QVector<DelogoArea>& areas)
{
    QStringList parts;
    for (const DelogoArea& a : areas)
        parts << a.filterText();
    return parts.join(QLatin1Char(','));
}
