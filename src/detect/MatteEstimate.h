#pragma once
#include <QImage>

#include <opencv2/core/mat.hpp>

#include <optional>
#include <vector>

// The picture and opacity of a see-through logo. Each covered pixel is
// opacity * logo + (1 - opacity) * background; the background's swing is
// taken from the band around the box, so the swing left inside tells how
// much of the background shows through.
namespace MatteEstimate {

// `box` and `ring` in sample pixels (the ring: `box` grown, clipped to the
// picture); `use`: the samples the logo is in. Returns nothing for an opaque
// logo or when the band around it does not move.
std::optional<QImage> estimate(const std::vector<cv::Mat>& bgr, const std::vector<int>& use,
                               const cv::Rect& box, const cv::Rect& ring);

} // namespace MatteEstimate
