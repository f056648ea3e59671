/*
 * Scores a cleaned area against the clean clip on the luma plane, over as many frame pairs as the
 * shorter clip holds. PSNR pools squared differences over every frame, while SSIM is computed per
 * frame inside a padded crop and then averaged. Flicker compares the mean frame-to-frame change
 * inside the area between the two clips.
 */
#include "AreaMetrics.h"

#include <cmath>
#include <opencv2/imgproc.hpp>

namespace {
double ssimInside(const cv::Mat& a8, const cv::Mat& b8, const QRect& rect)
{
    // SSIM's window reaches 5 pixels beyond the area; take that context along.
    const cv::Rect area(rect.x(), rect.y(), rect.width(), rect.height());
    // Intersecting with the frame keeps the crop in bounds. For example, an area at x=2 gives
    // padded x=0, and `area - padded.tl()` puts the area back at x=2 in the map.
    const cv::Rect padded = cv::Rect(area.x - 5, area.y - 5, area.width + 10, area.height + 10)
        & cv::Rect(0, 0, a8.cols, a8.rows);
    cv::Mat a, b;
    a8(padded).convertTo(a, CV_64F);
    b8(padded).convertTo(b, CV_64F);
    const double c1 = 6.5025, c2 = 58.5225; // (0.01*255)^2, (0.03*255)^2
    auto blur = [](const cv::Mat& m) {
        cv::Mat o;
        cv::GaussianBlur(m, o, cv::Size(11, 11), 1.5);
        return o;
    };
    const cv::Mat ma = blur(a), mb = blur(b);
    // Variances and covariance are computed as E[x²]−E[x]², all under the same Gaussian window.
    const cv::Mat va = blur(a.mul(a)) - ma.mul(ma), vb = blur(b.mul(b)) - mb.mul(mb);
    const cv::Mat cab = blur(a.mul(b)) - ma.mul(mb);
    cv::Mat num = (2 * ma.mul(mb) + c1).mul(2 * cab + c2);
    cv::Mat den = (ma.mul(ma) + mb.mul(mb) + c1).mul(va + vb + c2);
    cv::Mat map;
    cv::divide(num, den, map);
    return cv::mean(map(area - padded.tl()))[0];
}

double meanChange(const QVector<YuvFrame>& frames, const cv::Rect& r)
{
    double sum = 0;
    for (int i = 1; i < frames.size(); ++i) {
        cv::Mat d;
        cv::absdiff(frames[i].planes[0](r), frames[i - 1].planes[0](r), d);
        sum += cv::mean(d)[0];
    }
    // With one frame or none there is no change to average, so the result is 0.
    return frames.size() > 1 ? sum / (frames.size() - 1) : 0;
}
} // namespace

AreaScore AreaMetrics::score(const QVector<YuvFrame>& result, const QVector<YuvFrame>& clean, const QRect& rect)
{
    AreaScore s;
    const int n = std::min(result.size(), clean.size());
    if (n == 0)
        return s;
    const cv::Rect r(rect.x(), rect.y(), rect.width(), rect.height());
    double sq = 0, ssim = 0;
    for (int i = 0; i < n; ++i) {
        cv::Mat d;
        cv::absdiff(result[i].planes[0](r), clean[i].planes[0](r), d);
        d.convertTo(d, CV_64F);
        sq += cv::sum(d.mul(d))[0];
        ssim += ssimInside(result[i].planes[0], clean[i].planes[0], rect);
    }
    const double mse = sq / (double(n) * r.area());
    // With mse 6.5025 the score is 10·log10(65025/6.5025) = 40 dB. Identical areas give mse 0 and
    // score 99 dB instead of dividing by zero.
    s.psnr = mse > 0 ? 10 * std::log10(255.0 * 255.0 / mse) : 99.0;
    s.ssim = ssim / n;
    const double cleanChange = meanChange(clean.mid(0, n), r);
    // A clean area that never changes leaves nothing to divide by, so the ratio is taken as 1.
    s.flicker = cleanChange > 0 ? meanChange(result.mid(0, n), r) / cleanChange : 1.0;
    return s;
}
