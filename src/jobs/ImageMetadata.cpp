/*
 * Copies the EXIF block and the ICC profile from a photo to the file made from it using exiv2, in
 * two guarded stages: reading the source, where any failure still counts as success, and writing
 * the target, where a failure is reported.
 */
#include "ImageMetadata.h"

#include <QCoreApplication>
#include <QFile>
#include <exiv2/exiv2.hpp>
#include <exiv2/webpimage.hpp>

#include "JobsLog.h"

namespace {
bool holdsMetadata(int type)
{
    // BMP has no place for either; exiv2 cannot write it.
    return type == Exiv2::ImageType::jpeg || type == Exiv2::ImageType::png || type == Exiv2::ImageType::webp
        || type == Exiv2::ImageType::tiff;
}
}  // namespace

bool ImageMetadata::copy(const QString& sourcePath, const QString& targetPath, QSize size, QString* error)
{
    // Silences exiv2's own log, so its failures reach only the jobs' log through the warnings
    // below.
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    Exiv2::ExifData exif;
    Exiv2::DataBuf icc;
    try {
        const QByteArray source = QFile::encodeName(sourcePath);
        Exiv2::Image::AutoPtr in = Exiv2::ImageFactory::open(std::string(source.constData()));
        // A source in another format, such as BMP, has nothing to carry over.
        if (!holdsMetadata(in->imageType()))
            return true;
        in->readMetadata();
        exif = in->exifData();
        if (in->iccProfileDefined())
            icc = Exiv2::DataBuf(in->iccProfile()->pData_, in->iccProfile()->size_);
    } catch (const std::exception& e) {
        // The picture decoded; metadata it cannot give is not worth a failure.
        qCWarning(lcJobs) << "metadata of" << sourcePath << "unreadable:" << e.what();
        return true;
    }
    // With neither block to carry, the target is not opened at all.
    if (exif.empty() && icc.size_ == 0)
        return true;

    try {
        const QByteArray target = QFile::encodeName(targetPath);
        Exiv2::Image::AutoPtr out = Exiv2::ImageFactory::open(std::string(target.constData()));
        if (!holdsMetadata(out->imageType()))
            return true;
        // Loads what the target already holds, so the write starts from the file's own metadata
        // rather than an empty set.
        out->readMetadata();
        if (!exif.empty()) {
            // The pixels are written upright and at their true size.
            if (exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation")) != exif.end())
                exif["Exif.Image.Orientation"] = uint16_t(1);
            // Both dimensions are rewritten when the X one exists, so they describe `size` rather
            // than the source's frame.
            if (exif.findKey(Exiv2::ExifKey("Exif.Photo.PixelXDimension")) != exif.end()) {
                exif["Exif.Photo.PixelXDimension"] = uint32_t(size.width());
                exif["Exif.Photo.PixelYDimension"] = uint32_t(size.height());
            }
            out->setExifData(exif);
        }
        // False skips exiv2's own check of the profile.
        if (icc.size_ > 0)
            out->setIccProfile(icc, false);
        out->writeMetadata();
        return true;
    } catch (const std::exception& e) {
        qCWarning(lcJobs) << "metadata not written to" << targetPath << e.what();
        if (error)
            *error = QCoreApplication::translate(
                "ImageMetadata", "The photo's details (EXIF, colour profile) could not be written: %1")
                         .arg(QString::fromLocal8Bit(e.what()));
        return false;
    }
}
