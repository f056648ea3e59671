/*
 * Keeps the lists of accepted video and image extensions, and builds file-dialog patterns and name
 * checks from them. It also picks the output folder and output file name for a source.
 * outputFolder gives the folder, destPath builds the name in it, and uniqueFileName looks on disk
 * for the first name that is not taken. lockPath builds a stamped name inside a folder.
 */
#include "base/OutputNaming.h"

#include <QFile>
#include <QFileInfo>

QStringList OutputNaming::videoExtensions()
{
    return {QStringLiteral("mp4"), QStringLiteral("mov"), QStringLiteral("avi"),
            QStringLiteral("webm"), QStringLiteral("3gp"), QStringLiteral("flv"),
            QStringLiteral("rmvb"), QStringLiteral("mkv")};
}

QString OutputNaming::videoPatterns()
{
    QStringList patterns;
    // Each extension becomes "*.ext", and the results are joined by single spaces: "*.mp4 *.mov
    // ... *.mkv".
    for (const QString& ext : videoExtensions())
        patterns << QStringLiteral("*.") + ext;
    return patterns.join(QLatin1Char(' '));
}

bool OutputNaming::isVideoFile(const QString& path)
{
    for (const QString& ext : videoExtensions()) {
        // The dot is part of the match, so "a.MP4" counts but "amp4" does not; only the end of the
        // string is checked.
        if (path.endsWith(QLatin1Char('.') + ext, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QStringList OutputNaming::imageExtensions()
{
    return {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
            QStringLiteral("webp"), QStringLiteral("bmp"), QStringLiteral("tif"),
            QStringLiteral("tiff")};
}

QString OutputNaming::imagePatterns()
{
    QStringList patterns;
    for (const QString& ext : imageExtensions())
        patterns << QStringLiteral("*.") + ext;
    return patterns.join(QLatin1Char(' '));
}

bool OutputNaming::isImageFile(const QString& path)
{
    for (const QString& ext : imageExtensions()) {
        if (path.endsWith(QLatin1Char('.') + ext, Qt::CaseInsensitive))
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
    // Only one trailing slash is removed, so "out//" becomes "out/".
    if (folder.endsWith('/'))
        folder.chop(1);
    return folder;
}

QString OutputNaming::destPath(const QString& folder, const QString& sourcePath)
{
    const QFileInfo fi(sourcePath);
    // Keeps the text before the first dot: "clip.part.mov" gives "clip". A non-image always gets
    // ".mp4", and an image keeps its last suffix as written.
    const QString base = fi.fileName().section('.', 0, 0);
    const QString ext = isImageFile(sourcePath) ? "." + fi.suffix() : QStringLiteral(".mp4");
    return folder + "/" + uniqueFileName(folder + "/", base, ext);
}

QString OutputNaming::uniqueFileName(const QString& folder, const QString& base, const QString& ext)
{
    QString name = base + ext;
    int n = 0;
    // Looks at the disk on each pass: if "clip.mp4" exists, "clip(1).mp4" is tried next, then
    // "clip(2).mp4", and so on.
    while (QFile::exists(folder + name)) {
        ++n;
        name = base + QString("(%1)").arg(n) + ext;
    }
    return name;
}

QString OutputNaming::lockPath(const QString& folder, qint64 stamp)
{
    // No separator is put between "temp" and the stamp: folder "out" and stamp 1700 give
    // "out/temp1700".
    return folder + "/temp" + QString::number(stamp);
}
