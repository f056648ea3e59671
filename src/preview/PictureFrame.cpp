/*
 * Turns a QImage into an I420 VideoFrame: first scaled down to kMaxSide, converted to RGB32 and
 * cropped to even sides, then luma per pixel and chroma per 2x2 block with full-range BT.601
 * weights.
 */
#include "PictureFrame.h"

#include <algorithm>

std::shared_ptr<VideoFrame> PictureFrame::fromImage(const QImage& picture)
{
    if (picture.isNull())
        return nullptr;
    QImage rgb = picture;
    // For example, 4000x3000 becomes 2048x1536; smaller pictures keep their size.
    if (std::max(rgb.width(), rgb.height()) > kMaxSide)
        rgb = rgb.scaled(kMaxSide, kMaxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    rgb = rgb.convertToFormat(QImage::Format_RGB32);
    // Chroma comes in 2x2 blocks: an odd last row or column is left out.
    const int w = std::max(2, rgb.width() & ~1), h = std::max(2, rgb.height() & ~1);
    rgb = rgb.copy(0, 0, w, h);
    auto frame = std::make_shared<VideoFrame>();
    frame->allocatePlanes(w, h);
    frame->matrix = VideoFrame::Bt601;
    frame->fullRange = true;
    uint8_t* y = frame->buffer;
    // The planes are laid out back to back: w*h luma bytes, then a quarter of that for U, then the
    // same for V.
    uint8_t* u = y + w * h;
    uint8_t* v = u + (w / 2) * (h / 2);
    for (int row = 0; row < h; ++row) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(row));
        for (int col = 0; col < w; ++col) {
            const QRgb c = line[col];
            // Full range: luma is the weighted sum with no 16..235 offset.
            y[row * w + col]
                = uint8_t(std::clamp(0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c), 0.0, 255.0));
        }
    }
    for (int row = 0; row < h / 2; ++row) {
        const QRgb* a = reinterpret_cast<const QRgb*>(rgb.constScanLine(2 * row));
        const QRgb* b = reinterpret_cast<const QRgb*>(rgb.constScanLine(2 * row + 1));
        for (int col = 0; col < w / 2; ++col) {
            double r = 0, g = 0, bl = 0;
            // The four pixels of the block are averaged before conversion, so each chroma sample
            // is their mean colour.
            for (QRgb c : {a[2 * col], a[2 * col + 1], b[2 * col], b[2 * col + 1]}) {
                r += qRed(c);
                g += qGreen(c);
                bl += qBlue(c);
            }
            r /= 4;
            g /= 4;
            bl /= 4;
            u[row * (w / 2) + col]
                = uint8_t(std::clamp(128 - 0.168736 * r - 0.331264 * g + 0.5 * bl, 0.0, 255.0));
            v[row * (w / 2) + col]
                = uint8_t(std::clamp(128 + 0.5 * r - 0.418688 * g - 0.081312 * bl, 0.0, 255.0));
        }
    }
    return frame;
}
