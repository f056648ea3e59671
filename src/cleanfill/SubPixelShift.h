#pragma once
#include <opencv2/core.hpp>

// Phase correlation's sub-pixel peak leans towards whole pixels (about a
// tenth of a pixel per frame, which adds up over the frames a fill reaches
// back, and more on a downscaled picture); an ECC fit started from it finds
// the fraction.
namespace SubPixelShift {
// The shift of `current` against `previous` (32-bit float, same size),
// starting from `start`; `start` itself when the fit fails or strays more
// than a pixel from it.
cv::Point2d refined(const cv::Mat& previous, const cv::Mat& current, const cv::Point2d& start);
} // namespace SubPixelShift
