#pragma once
#include <QString>
#include <QStringList>

// Names the files of one job: the output beside the source or in the chosen
// folder, and the lock files that mark a folder as in use while it runs.
// Also holds the lists of video and image extensions the application accepts.
class OutputNaming
{
public:
    // "mp4", "mov", ... without dots, lower case.
    static QStringList videoExtensions();
    // "*.mp4 *.mov ...", for file dialogs.
    static QString videoPatterns();
    // True when the name ends, case ignored, with "." and one of the video
    // extensions. Only the name is looked at.
    static bool isVideoFile(const QString& path);
    // "jpg", "jpeg", "png", "webp", "bmp", "tif", "tiff"; the same forms as
    // the video list.
    static QStringList imageExtensions();
    static QString imagePatterns();
    static bool isImageFile(const QString& path);
    // The folder a job writes into, without a trailing "/": the custom
    // folder when one is in use, otherwise the source's own folder.
    static QString outputFolder(bool useCustom, const QString& customFolder,
                                const QString& sourcePath);
    // folder + "/" + the source's name up to its first "." + ".mp4" (an
    // image keeps its own extension), with "(1)", "(2)", ... added while
    // that file exists.
    static QString destPath(const QString& folder, const QString& sourcePath);
    // First free name of base.ext, base(1).ext, base(2).ext, ... in the
    // folder (which must end with "/"); returns the name only.
    static QString uniqueFileName(const QString& folder, const QString& base, const QString& ext);
    // folder + "/temp" + stamp (the stamp is milliseconds since the epoch).
    static QString lockPath(const QString& folder, qint64 stamp);
};
