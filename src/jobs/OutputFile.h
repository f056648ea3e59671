#pragma once
#include <QString>

// The output of a job lives under a hidden temporary name beside its final
// name until it is complete, so no final name ever holds a partial file and
// nothing the job did not create is overwritten or removed.
class OutputFile
{
public:
    // Creates the temporary file for `finalPath` ("dir/.name.mp4.part", or
    // ".name.mp4.<n>.part" while that is taken) and returns its path; empty
    // when the folder refuses new files.
    static QString reserveTemporary(const QString& finalPath);

    // Gives the finished temporary file its final name without replacing
    // anything: `finalPath` when free, otherwise the next free
    // "<baseName>(<n>).<suffix>" in the same folder. Returns the name used,
    // or empty when the file could not be moved.
    static QString publish(const QString& tempPath, const QString& finalPath, const QString& baseName);
};
