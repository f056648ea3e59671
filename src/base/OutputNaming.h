#pragma once
#include <QString>

// Names the files of one job: the output beside the source or in the chosen
// folder, and the lock files that mark a folder as in use while it runs.
// Shared by both workflow pages.
class OutputNaming
{
public:
    // True when the name ends, case ignored, with one of the accepted video
    // extensions. Only the name is looked at.
    static bool isVideoFile(const QString& path);
    // The folder a job writes into, without a trailing "/": the custom
    // folder when one is in use, otherwise the source's own folder.
    static QString outputFolder(bool useCustom, const QString& customFolder,
                                const QString& sourcePath);
    // folder + "/" + the source's name up to its first "." + ".mp4", with
    // "(1)", "(2)", ... added while that file exists.
    static QString destPath(const QString& folder, const QString& sourcePath);
    // folder + "/temp" + stamp (the stamp is milliseconds since the epoch).
    static QString lockPath(const QString& folder, qint64 stamp);
};
