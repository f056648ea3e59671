/*
 * Reads a photo into memory, classifies its format and how it is stored, decodes it upright into a
 * fixed layout, and writes an edited picture back in the same format. load keeps the whole file's
 * bytes so that the JPEG table check and the WebP chunk scan see exactly what the decoder reads.
 * The resulting Source then drives save's choice of encoder and quality.
 */
#include "ImageFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

#include "base/JpegTables.h"

namespace {
// Little-endian 32-bit value at offset i; the caller must make sure four bytes are there.
quint32 le32(const QByteArray& d, int i)
{
    const auto* p = reinterpret_cast<const unsigned char*>(d.constData() + i);
    return p[0] | (p[1] << 8) | (p[2] << 16) | (quint32(p[3]) << 24);
}

// The JPEG default when the tables give nothing to go by.
constexpr int kDefaultQuality = 92;
// Lossy WebP sources: their quality leaves no trace in the file.
constexpr int kWebpQuality = 92;
}  // namespace

bool ImageFile::isLosslessWebp(const QByteArray& d)
{
    // RIFF at offset 0 and WEBP at offset 8 mark a WebP container; fewer than 16 bytes cannot hold
    // a chunk header.
    if (d.size() < 16 || !d.startsWith("RIFF") || d.mid(8, 4) != "WEBP")
        return false;
    // Chunks follow the header: VP8L is lossless, VP8 lossy; an extended
    // file (VP8X) names its picture chunk further on.
    for (int pos = 12; pos + 8 <= d.size();) {
        const QByteArray fourcc = d.mid(pos, 4);
        if (fourcc == "VP8L")
            return true;
        if (fourcc == "VP8 " || fourcc == "ANMF")
            return false;
        // Each chunk is a fourcc, a little-endian size and its data padded to even length: a chunk
        // of size 9 advances pos by 8 + 9 + 1 = 18.
        const quint32 size = le32(d, pos + 4);
        // A size larger than the file ends the scan and also keeps the int conversions below in
        // range.
        if (size > quint32(d.size()))
            return false;
        pos += 8 + int(size) + int(size & 1);
    }
    return false;
}

ImageFile::Source ImageFile::load(const QString& path, QString* error, Depth depth)
{
    Source source;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QCoreApplication::translate("ImageFile", "The picture %1 could not be opened: %2")
                     .arg(path, file.errorString());
        return source;
    }
    QByteArray bytes = file.readAll();
    file.close();

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Orientation metadata is applied on read, so the image comes out upright.
    reader.setAutoTransform(true);
    source.format = reader.format().toLower();
    if (source.format == "jpeg") {
        const JpegTables tables(bytes);
        // A JPEG whose data stops early is refused before decoding.
        if (!tables.complete()) {
            *error = QCoreApplication::translate(
                "ImageFile", "The picture %1 is damaged: the file ends before the picture does.")
                         .arg(path);
            return source;
        }
        source.jpegQuality = tables.quality(kDefaultQuality);
        source.lossless = false;
    } else if (source.format == "webp") {
        source.lossless = isLosslessWebp(bytes);
    } else if (source.format != "png" && source.format != "bmp" && source.format != "tiff") {
        *error = QCoreApplication::translate("ImageFile", "%1 is no JPEG, PNG, WebP, BMP or TIFF picture.")
                     .arg(path);
        return source;
    }
    QImage image = reader.read();
    if (image.isNull()) {
        *error = QCoreApplication::translate("ImageFile", "The picture %1 is damaged: %2")
                     .arg(path, reader.errorString());
        return source;
    }
    // The encoded bytes are dropped once decoded, freeing their memory while the picture is
    // edited.
    bytes.clear();
    // One layout per depth for the edits; in place where it already fits.
    const bool deep = image.depth() == 64 || image.format() == QImage::Format_Grayscale16;
    // Only Depth::Source keeps 16 bits a channel, Grayscale16 included, which becomes RGBX64.
    // Everything else becomes 8-bit RGB32, or ARGB32 where the file has alpha.
    if (deep && depth == Depth::Source)
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_RGBA64 : QImage::Format_RGBX64);
    else
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    source.image = image;
    return source;
}

bool ImageFile::save(const QImage& image, const Source& source, const QString& path, QString* error)
{
    // The format is passed explicitly, so the path's suffix does not pick the encoder.
    QImageWriter writer(path, source.format);
    if (source.format == "jpeg")
        writer.setQuality(source.jpegQuality > 0 ? source.jpegQuality : kDefaultQuality);
    else if (source.format == "webp")
        writer.setQuality(source.lossless ? 100 : kWebpQuality);
    if (writer.write(image))
        return true;
    *error = QCoreApplication::translate("ImageFile", "The picture could not be written: %1")
                 .arg(writer.errorString());
    return false;
}
