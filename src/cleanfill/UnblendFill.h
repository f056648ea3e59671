#pragma once
#include <opencv2/core.hpp>

// Inverts the blend observed = a * logo + (1 - a) * background for a logo of
// known opacity `a` and colour.
class UnblendFill
{
public:
    // `alpha` (0..1 floats), `logo` and `where` (0/255) cover `rect` of `plane`.
    static void fill(cv::Mat& plane, const cv::Rect& rect, const cv::Mat& alpha, const cv::Mat& logo,
                     const cv::Mat& where);
};
