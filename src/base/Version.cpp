/*
 * Compares dotted versions part by part from the left, and the first part that differs decides.
 * Also gives the running build's version text.
 */
#include "base/Version.h"

#include "base/AppInfo.h"

#include <QStringList>

bool Version::isNewer(const QString& candidate, const QString& reference)
{
    if (candidate.isEmpty() || reference.isEmpty())
        return false;
    const QStringList a = candidate.split(QLatin1Char('.'));
    const QStringList b = reference.split(QLatin1Char('.'));
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        // toLongLong gives 0 for text that is not a number.
        const qlonglong x = a.at(i).toLongLong();
        const qlonglong y = b.at(i).toLongLong();
        // Equal parts go on to the next part; fully equal versions fall through to false.
        if (x != y)
            return x > y;
    }
    return false;
}

QString Version::current()
{
    return QString::fromLatin1(AppInfo::kVersion);
}
