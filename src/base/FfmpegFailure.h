#pragma once
#include <QString>
#include <QtGlobal>

// Finds the line worth showing the user in ffmpeg's diagnostic output, read
// with "-loglevel level+info" so every line carries its level. Pure.
class FfmpegFailure
{
public:
    // The last error line that names a cause, without the "[component @
    // address]" and "[error]" tags; lines that only say that something
    // further down failed ("Conversion failed!") are passed over unless
    // nothing else is there. Empty when the output holds no error line.
    static QString reasonFrom(const QString& log);

    // Where a failed run's fault lies, which decides what the user is asked
    // to do: another output folder, or another look at the video.
    enum class Cause { Other, OutputFolder };

    // What the job found when it looked at the output folder after the run.
    struct Folder {
        bool exists = true;
        bool writable = true;
        qint64 freeBytes = -1;  // -1: unknown
    };
    // Fewer free bytes than this count as a full disk.
    static constexpr qint64 kFullDiskBytes = 1024 * 1024;

    // The cause from the reason line (reasonFrom), the path ffmpeg wrote to
    // and the folder's state: a folder that is gone, read-only or full, a
    // system error of writing ("No space left on device", "Read-only file
    // system", ...) or a reason that names the written file all point at
    // the output folder.
    static Cause causeOf(const QString& reason, const QString& outputPath, const Folder& folder);
};
