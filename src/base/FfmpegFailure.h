#pragma once
#include <QString>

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
};
