#pragma once
#include "cleanfill/YuvFrame.h"

#include <QRect>
#include <QVector>

// How close a cleaned area is to the clean clip, on luma: PSNR over all the
// area's pixels, mean SSIM (11x11 Gaussian window) inside it, and the flicker
// ratio, the area's mean frame-to-frame change over the clean clip's (below
// one a fill stands still while the picture moves).
struct AreaScore {
    double psnr = 0;
    double ssim = 0;
    double flicker = 0;
};

namespace AreaMetrics {
AreaScore score(const QVector<YuvFrame>& result, const QVector<YuvFrame>& clean, const QRect& rect);
}
