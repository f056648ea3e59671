#include "DelogoArea.h"

#include <QStringList>

namespace {
QString seconds(double s)
{
    return QString::number(s, 'f', 3);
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
        return text + QString(":enable='gte(t,%1)'").arg(seconds(start));
    return text + QString(":enable='between(t,%1,%2)'").arg(seconds(start < 0 ? 0 : start), seconds(end));
}

QString DelogoArea::chain(const QVector<DelogoArea>& areas)
{
    QStringList parts;
    for (const DelogoArea& a : areas)
        parts << a.filterText();
    return parts.join(QLatin1Char(','));
}
