#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

// Reading a photo upright and writing the result in the source's own
// format: JPEG at the quality its quantisation tables show, PNG and
// lossless WebP without loss, BMP and TIFF plainly. Any thread.
class ImageFile
{
public:
    // What was read, and how the file was stored.
    struct Source
    {
        // Upright; RGB32, or ARGB32 where the file has alpha. With
        // Depth::Source, a file of 16 bits a channel gives RGBX64 or RGBA64.
        QImage image;
        QByteArray format;  // "jpeg", "png", "webp", "bmp", "tiff"
        int jpegQuality = -1;  // estimated; -1 for other formats
        bool lossless = true;  // false for JPEG and lossy WebP
    };

    // Eight bits a channel for showing and learning; the job keeps what
    // the file holds, so a lossless format stays lossless.
    enum class Depth { Eight, Source };

    // Null image and `error` set when the file is missing, no picture, or
    // damaged (a JPEG cut short counts, though a decoder would show grey).
    static Source load(const QString& path, QString* error, Depth depth = Depth::Eight);

    // Writes `image` to `path` (whatever its name) in the source's format.
    static bool save(const QImage& image, const Source& source, const QString& path, QString* error);

    // Whether a WebP file holds a lossless picture.
    static bool isLosslessWebp(const QByteArray& file);
};
