/*
 * Estimates a see-through logo's colour and opacity from the per-pixel mean and standard deviation
 * over time across a ring around the box. Returns nothing when the ring is too still or the logo
 * turns out mostly solid.
 */
#include "MatteEstimate.h"

#include <opencv2/core.hpp>

#include <algorithm>

namespace MatteEstimate {

std::optional<QImage> estimate(const std::vector<cv::Mat>& bgr, const std::vector<int>& use,
                               const cv::Rect& box, const cv::Rect& ring)
{
    // Fewer than two samples give no spread to compare.
    if (use.size() < 2 || box.area() == 0)
        return std::nullopt;
    // Per-pixel mean and spread over time across the band; inside the box
    // they give the logo, outside it what the background does there.
    cv::Mat sum = cv::Mat::zeros(ring.size(), CV_32FC3), sumSquares = sum.clone();
    cv::Mat pixels;
    for (int i : use) {
        bgr[i](ring).convertTo(pixels, CV_32FC3);
        sum += pixels;
        sumSquares += pixels.mul(pixels);
    }
    const double n = static_cast<double>(use.size());
    const cv::Mat mean = sum / n;
    cv::Mat spread = sumSquares / n - mean.mul(mean);
    // Float rounding can make the variance slightly negative before the square root.
    spread = cv::max(spread, 0.0);
    cv::sqrt(spread, spread);
    const cv::Rect local = box - ring.tl();
    cv::Mat outside(ring.size(), CV_8U, cv::Scalar(255));
    outside(local).setTo(0);
    // Without ring pixels outside the box there is no background swing to compare against.
    if (cv::countNonZero(outside) == 0)
        return std::nullopt;
    const cv::Scalar outMean = cv::mean(mean, outside);
    const cv::Scalar outSpread = cv::mean(spread, outside);
    const double outSwing = (outSpread[0] + outSpread[1] + outSpread[2]) / 3;
    // A still band says nothing about what shows through.
    if (outSwing < 4.0)
        return std::nullopt;

    QImage matte(box.width, box.height, QImage::Format_ARGB32);
    std::vector<float> opacities;
    opacities.reserve(static_cast<size_t>(box.area()));
    for (int y = 0; y < box.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(matte.scanLine(y));
        for (int x = 0; x < box.width; ++x) {
            const cv::Vec3f m = mean.at<cv::Vec3f>(local.y + y, local.x + x);
            const cv::Vec3f d = spread.at<cv::Vec3f>(local.y + y, local.x + x);
            double through = 0;
            for (int c = 0; c < 3; ++c)
                through += outSpread[c] > 1 ? d[c] / outSpread[c] : 1.0;
            const double alpha = std::clamp(1.0 - through / 3, 0.0, 1.0);
            int colour[3] = {0, 0, 0};
            if (alpha > 0.05)
                for (int c = 0; c < 3; ++c)
                    colour[c] = std::clamp(int((m[c] - (1 - alpha) * outMean[c]) / alpha + 0.5), 0, 255);
            line[x] = qRgba(colour[2], colour[1], colour[0], int(alpha * 255 + 0.5));
            if (alpha > 0.15)
                opacities.push_back(float(alpha));
        }
    }
    if (opacities.empty())
        return std::nullopt;
    // Median opacity of the pixels the logo clearly covers.
    std::nth_element(opacities.begin(), opacities.begin() + opacities.size() / 2, opacities.end());
    // Mostly solid where the logo covers anything: opaque, no matte needed.
    if (opacities[opacities.size() / 2] > 0.85f)
        return std::nullopt;
    return matte;
}

} // namespace MatteEstimate
