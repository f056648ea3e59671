/*
 * Applies a photo's edits in memory. Removal areas are filled, a learnt watermark blend being
 * undone first where allowed, and overlay items are painted with QPainter. removeAreas handles
 * 32-bit pictures directly and passes 64-bit ones to removeDeep, which cleans an 8-bit copy and
 * copies back only the area pixels that changed. inpaint fills whatever each area's mask leaves.
 */
#include "ImageEdit.h"

#include <QFileInfo>
#include <QPainter>
#include <opencv2/imgproc.hpp>

#include "ImageBlend.h"
#include "OverlayPicture.h"
#include "cleanfill/InpaintFill.h"

namespace {
// Known pixels around an area that inpainting reads.
constexpr int kMargin = 8;

// Only these two methods let a learnt blend be undone; any other method leaves the whole area to
// inpainting.
bool mayUnblend(CleanFillMethod method)
{
    return method == CleanFillMethod::Automatic || method == CleanFillMethod::Unblend;
}

// Inpaints the `mask` (0/255, rect-sized) pixels of `rect`, colour and,
// where the picture has it, transparency.
void inpaint(QImage& image, const QRect& rect, const cv::Mat& mask)
{
    // An all-zero mask, left when every pixel was unblended, needs no fill.
    if (cv::countNonZero(mask) == 0)
        return;
    const QRect hood = rect.adjusted(-kMargin, -kMargin, kMargin, kMargin) & image.rect();
    cv::Mat view(image.height(), image.width(), CV_8UC4, image.bits(), size_t(image.bytesPerLine()));
    cv::Mat target = view(cv::Rect(hood.x(), hood.y(), hood.width(), hood.height()));
    cv::Mat hoodMask = cv::Mat::zeros(target.size(), CV_8UC1);
    const QRect inHood = rect.translated(-hood.topLeft());
    // Only the masked pixels are unknown; the ring out to kMargin and any unmasked area pixels
    // stay known to the fill.
    mask.copyTo(hoodMask(cv::Rect(inHood.x(), inHood.y(), inHood.width(), inHood.height())));

    cv::Mat colour;
    cv::cvtColor(target, colour, cv::COLOR_BGRA2BGR);
    InpaintFill::fill(colour, hoodMask);
    const int colourPairs[] = {0, 0, 1, 1, 2, 2};
    cv::mixChannels(&colour, 1, &target, 1, colourPairs, 3);
    // Colour and transparency are filled separately with the same mask; for RGB32 the fourth byte
    // is left alone.
    if (image.format() == QImage::Format_ARGB32) {
        cv::Mat alpha;
        cv::extractChannel(target, alpha, 3);
        InpaintFill::fill(alpha, hoodMask);
        cv::insertChannel(alpha, target, 3);
    }
}
}  // namespace

void ImageEdit::removeAreas(QImage& image, const QVector<DelogoArea>& areas, const ImageBlend* blend)
{
    // 64-bit pictures go through an 8-bit copy; removeDeep calls back here with a 32-bit image, so
    // this branch runs at most once per call.
    if (image.depth() == 64) {
        removeDeep(image, areas, blend);
        return;
    }
    for (const DelogoArea& area : areas) {
        const QRect rect = area.rect & image.rect();
        if (rect.isEmpty())
            continue;
        // Without a blend, or when apply declines, rest stays all 255 and the whole rect is
        // inpainted.
        cv::Mat rest(rect.height(), rect.width(), CV_8UC1, cv::Scalar(255));
        if (blend && mayUnblend(area.method))
            blend->apply(image, rect, &rest);
        inpaint(image, rect, rest);
    }
}

void ImageEdit::removeDeep(QImage& image, const QVector<DelogoArea>& areas, const ImageBlend* blend)
{
    // The fills work on 8 bits a channel: clean a copy, then take back only
    // the area pixels the cleaning changed, so every other pixel keeps its
    // 16 bits.
    const bool alpha = image.hasAlphaChannel();
    const QImage before = image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QImage cleaned = before;
    removeAreas(cleaned, areas, blend);
    for (const DelogoArea& area : areas) {
        const QRect rect = area.rect & image.rect();
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(y));
            const auto* now = reinterpret_cast<const QRgb*>(cleaned.constScanLine(y));
            auto* deep = reinterpret_cast<QRgba64*>(image.scanLine(y));
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (now[x] != was[x])
                    deep[x] = QRgba64::fromArgb32(alpha ? now[x] : (now[x] | 0xFF000000u));
        }
    }
}

void ImageEdit::paintItems(QImage& image, const QVector<OverlayItem>& items)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const OverlayItem& item : items) {
        if (item.rect.isEmpty())
            continue;
        QImage picture;
        // The item's own file, read upright, takes precedence; the in-memory image is the
        // fallback, and an item with neither is skipped.
        if (!item.imagePath.isEmpty() && QFileInfo::exists(item.imagePath))
            picture = OverlayPicture::loadUpright(item.imagePath);
        if (picture.isNull())
            picture = item.image;
        if (picture.isNull())
            continue;
        // nOpacity works as a transparency percentage: 30 paints at opacity 0.7.
        painter.setOpacity((100 - item.nOpacity) / 100.0);
        painter.drawImage(QRectF(item.rect), picture);
    }
}
