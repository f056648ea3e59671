#pragma once
#include <opencv2/core.hpp>

// The whole rectangle interpolated from the pixels just outside it, each
// side weighted by its inverse distance: the classic delogo result, kept for
// soft shadows over still pictures and as the reference to beat.
class InterpolateFill
{
public:
    // `rect` must leave at least one pixel of `plane` on every side.
    static void fill(cv::Mat& plane, const cv::Rect& rect);
};
