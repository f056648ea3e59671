#include "base/OutputNaming.h"

#include <QFileInfo>
#include <QStringList>

#include "app/DesktopUtils.h"

bool OutputNaming::isVideoFile(const QString& path)
{
    static const char* const kExts[] = {".mp4", ".mov", ".avi", ".webm",
                                        ".3gp", ".flv", ".rmvb", ".mkv"};
    for (const char* ext : kExts) {
        if (path.endsWith(QLatin1String(ext), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString OutputNaming::outputFolder(bool useCustom, const QString& customFolder,
                                   const QString& sourcePath)
{
    if (!useCustom)
        return QFileInfo(sourcePath).absolutePath();
    QString folder = customFolder;
    if (folder.endsWith('/'))
        folder.chop(1);
    return folder;
}

QString OutputNaming::destPath(const QString& folder, const QString& sourcePath)
{
    const QString base = QFileInfo(sourcePath).fileName().section('.', 0, 0);
    return folder + "/" + uniqueFileName(folder + "/", base, ".mp4");
}

QString OutputNaming::lockPath(const QString& folder, qint64 stamp)
{
    return folder + "/temp" + QString::number(stamp);
}
