/*
 * Converts CleanFillMethod to and from its command-line name through one table ordered like the
 * enum.
 */
#include "CleanFillMethod.h"

#include <QStringList>

namespace {
const char* const kNames[] = {"auto", "motion", "unblend", "inpaint", "delogo"};
}

QString cleanFillMethodName(CleanFillMethod method)
{
    return QString::fromLatin1(kNames[int(method)]);
}

bool cleanFillMethodFromName(const QString& name, CleanFillMethod* method)
{
    // Case-sensitive; *method stays unchanged when nothing matches.
    for (int i = 0; i < 5; ++i) {
        if (name == QLatin1String(kNames[i])) {
            *method = CleanFillMethod(i);
            return true;
        }
    }
    return false;
}
