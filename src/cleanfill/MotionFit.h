#pragma once
#include "FillWindow.h"

#include <opencv2/core.hpp>

// A logo's opacity and colour where the camera moves: per pixel, observed
// against the background the neighbouring frames predict.
class MotionFit
{
public:
    // `alpha` and `logo` (hood-sized floats) take the fit's values inside
    // `r` where it holds; returns whether it held over the surround.
    static bool fit(const FillWindow& s, const cv::Rect& r, cv::Mat& alpha, cv::Mat& logo);
};
