#pragma once
#include <QSize>
#include <QString>

// Carries a photo's metadata over to the picture made from it: the EXIF
// block (orientation reset to normal, since the pixels are written upright)
// and the ICC colour profile. Formats without metadata are left as they are.
class ImageMetadata
{
public:
    // Copies from `sourcePath` into the finished file `targetPath`, whose
    // picture is `size`. False with `error` set when the target could not
    // be written; a source without metadata, or whose metadata cannot be
    // read, and a format that holds none are no error.
    static bool copy(const QString& sourcePath, const QString& targetPath, QSize size, QString* error);
};
