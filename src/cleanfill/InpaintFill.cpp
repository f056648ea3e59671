/*
 * Inpaints masked pixels by Telea (radius 4), writing back only those; empty masks skip.
 */
#include "InpaintFill.h"

#include <opencv2/photo.hpp>

void InpaintFill::fill(cv::Mat& plane, const cv::Mat& mask)
{
    if (cv::countNonZero(mask) == 0)
        return;
    cv::Mat out;
    cv::inpaint(plane, mask, out, 4, cv::INPAINT_TELEA);
    out.copyTo(plane, mask);
}
