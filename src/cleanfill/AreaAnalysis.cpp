/*
 * Derives per-plane views of the stored 8-bit maps. Colour-plane views are half size, made by area
 * averaging of the luma-resolution map.
 */
#include "AreaAnalysis.h"

#include "AreaCleaner.h"

#include <opencv2/imgproc.hpp>

cv::Mat AreaAnalysis::alphaF(int plane) const
{
    cv::Mat a;
    alpha.convertTo(a, CV_32F, 1.0 / 255);
    if (plane > 0)
        cv::resize(a, a, cv::Size(a.cols / 2, a.rows / 2), 0, 0, cv::INTER_AREA);
    return a;
}

cv::Mat AreaAnalysis::mask(int plane, int minAlpha) const
{
    cv::Mat a = alpha;
    if (plane > 0)
        cv::resize(alpha, a, cv::Size(alpha.cols / 2, alpha.rows / 2), 0, 0, cv::INTER_AREA);
    cv::Mat m;
    // Keeps values above minAlpha - 1, so minAlpha itself is included: with 26, a pixel at 26 is
    // in the mask.
    cv::threshold(a, m, minAlpha - 1, 255, cv::THRESH_BINARY);
    return m;
}

bool AreaAnalysis::seeThrough() const
{
    const int logo = cv::countNonZero(alpha >= AreaCleaner::kLogoAlpha);
    const int opaque = cv::countNonZero(alpha > AreaCleaner::kOpaqueAlpha);
    // See-through when fewer than half of the logo pixels are opaque: 100 logo pixels with 40
    // opaque gives true.
    return logo > 0 && opaque * 2 < logo;
}

cv::Mat AreaAnalysis::ghostMask(int plane) const
{
    if (ghost.empty())
        return cv::Mat::zeros(plane == 0 ? alpha.size() : alpha.size() / 2, CV_8UC1);
    if (plane == 0)
        return ghost;
    cv::Mat g;
    cv::resize(ghost, g, cv::Size(ghost.cols / 2, ghost.rows / 2), 0, 0, cv::INTER_AREA);
    // An averaged pixel is ghost when any luma pixel under it was, since even one 255 in four
    // averages above 0.
    return g > 0;
}
