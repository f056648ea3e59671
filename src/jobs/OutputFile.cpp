#include "OutputFile.h"

#include <QFile>
#include <QFileInfo>

#include "platform/NoReplaceRename.h"

namespace {
// Enough for any folder a user keeps; a loop without end would hang the GUI.
const int kMaxTries = 10000;
}

QString OutputFile::reserveTemporary(const QString& finalPath)
{
    const QFileInfo fi(finalPath);
    const QString stem = fi.absolutePath() + "/." + fi.fileName();
    for (int n = 0; n < kMaxTries; ++n) {
        const QString path = n == 0 ? stem + ".part" : stem + QString(".%1.part").arg(n);
        QFile f(path);
        // NewOnly: a file of that name, whoever made it, is left alone.
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
        if (f.error() != QFileDevice::OpenError || !QFile::exists(path))
            return QString();
    }
    return QString();
}

QString OutputFile::publish(const QString& tempPath, const QString& finalPath, const QString& baseName)
{
    const QFileInfo fi(finalPath);
    const QString folder = fi.absolutePath() + "/";
    const QString suffix = fi.suffix().isEmpty() ? QString() : "." + fi.suffix();
    for (int n = 0; n < kMaxTries; ++n) {
        const QString target = n == 0 ? finalPath : folder + baseName + QString("(%1)").arg(n) + suffix;
        if (NoReplaceRename::rename(tempPath, target))
            return target;
        // Taken: try the next name; anything else will not get better.
        if (!QFile::exists(target) || !QFile::exists(tempPath))
            return QString();
    }
    return QString();
}
