/*
 * Refines a coarse shift to a fraction of a pixel with OpenCV's ECC translation fit, started at
 * `start`, and keeps `start` when the fit throws or strays too far.
 */
#include "SubPixelShift.h"

#include <cmath>
#include <opencv2/video/tracking.hpp>

cv::Point2d SubPixelShift::refined(const cv::Mat& previous, const cv::Mat& current, const cv::Point2d& start)
{
    cv::Mat warp = (cv::Mat_<float>(2, 3) << 1, 0, float(start.x), 0, 1, float(start.y));
    try {
        cv::findTransformECC(previous, current, warp, cv::MOTION_TRANSLATION,
                             cv::TermCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 30, 1e-4), cv::noArray(), 3);
    } catch (const cv::Exception&) {
        return start; // no convergence: keep the coarse peak
    }
    const cv::Point2d fit(warp.at<float>(0, 2), warp.at<float>(1, 2));
    const cv::Point2d d = fit - start;
    // For example, start (3, 2) and fit (3.4, 2.3) lie 0.5 apart, so the fit is returned; a fit at
    // (4.8, 2) lies 1.8 away, so start is returned.
    return std::hypot(d.x, d.y) <= 1.0 ? fit : start;
}
