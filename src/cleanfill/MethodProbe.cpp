/*
 * Chooses an area's fill by rehearsing each allowed method on patches nearby whose true pixels are
 * known. The area's shape is stamped at up to four spots, each a rect plus 6 pixels away, filled
 * in sampled frames and scored by squared error against the real luma. Inpaint is scored on every
 * call; motion and delogo compete only when allowed. When no spot fits, the fallback is returned.
 */
#include "MethodProbe.h"

#include "InpaintFill.h"
#include "InterpolateFill.h"
#include "TemporalFill.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace {
// Frames probed: enough to average out a passing object.
constexpr int kProbeFrames = 6;
// Frames either side the temporal fill may use, as in the engine.
constexpr int kRadius = 24;

cv::Mat placed(const cv::Size& size, const cv::Mat& shape, const cv::Rect& at, int grow)
{
    cv::Mat m = cv::Mat::zeros(size, CV_8UC1);
    shape.copyTo(m(at));
    if (grow > 0)
        cv::dilate(m, m, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(2 * grow + 1, 2 * grow + 1)));
    return m;
}

double sse(const cv::Mat& a, const cv::Mat& b, const cv::Rect& r)
{
    cv::Mat d;
    cv::absdiff(a(r), b(r), d);
    d.convertTo(d, CV_64F);
    return cv::sum(d.mul(d))[0];
}
} // namespace

CleanFillMethod MethodProbe::choose(const FillWindow& samples, const cv::Rect& rect, const cv::Mat& shape,
                                    bool allowMotion, bool allowDelogo, CleanFillMethod fallback)
{
    const cv::Size size = samples.hoods[0]->planes[0].size();
    const cv::Rect inside(2, 2, size.width - 4, size.height - 4);
    // Spots must stay 2 pixels inside the hood and clear of the area grown by 4, so the logo never
    // enters the truth.
    const cv::Rect keepOut(rect.x - 4, rect.y - 4, rect.width + 8, rect.height + 8);
    std::vector<cv::Rect> probes;
    const cv::Point shifts[] = {{0, rect.height + 6}, {0, -rect.height - 6}, {rect.width + 6, 0}, {-rect.width - 6, 0}};
    for (const cv::Point& s : shifts) {
        const cv::Rect p = rect + s;
        if ((p & inside) == p && (p & keepOut).empty())
            probes.push_back(p);
    }
    if (probes.empty())
        return fallback;

    // The real logo's shape, grown by 2, goes into the temporal fill's fourth argument together
    // with each probe's spot.
    const cv::Mat logo = placed(size, shape, rect, 2);
    double err[3] = {0, 0, 0}; // inpaint, motion, delogo
    const int n = samples.hoods.size();
    for (int k = 0; k < kProbeFrames; ++k) {
        // Centres of six equal slices: with n=60, k=0 gives frame 5 and k=5 frame 55.
        const int i = std::min(n - 1, (2 * k + 1) * n / (2 * kProbeFrames));
        const cv::Mat& truth = samples.hoods[i]->planes[0];
        for (const cv::Rect& p : probes) {
            const cv::Mat mask = placed(size, shape, p, 1);
            cv::Mat a = truth.clone();
            InpaintFill::fill(a, mask);
            err[0] += sse(a, truth, p);
            if (allowMotion) {
                FillWindow w;
                // Up to kRadius sampled frames on each side, cut at the ends of the samples.
                const int from = std::max(0, i - kRadius), to = std::min(n - 1, i + kRadius);
                for (int j = from; j <= to; ++j) {
                    w.hoods.append(samples.hoods[j]);
                    w.offsets.append(samples.offsets[j]);
                }
                w.current = i - from;
                cv::Mat b = truth.clone(), unfilled;
                TemporalFill::fill(w, 0, mask, logo | placed(size, shape, p, 2), b, unfilled);
                // Whatever the temporal fill leaves unfilled is inpainted, so motion is scored on
                // a complete patch.
                InpaintFill::fill(b, unfilled);
                err[1] += sse(b, truth, p);
            }
            if (allowDelogo) {
                cv::Mat c = truth.clone();
                // This overwrites the whole probe rectangle, not only the shape.
                InterpolateFill::fill(c, p);
                err[2] += sse(c, truth, p);
            }
        }
    }
    // Only a strictly smaller error replaces the choice, so ties go to inpaint, then motion.
    CleanFillMethod best = CleanFillMethod::Inpaint;
    double bestErr = err[0];
    if (allowMotion && err[1] < bestErr) {
        best = CleanFillMethod::Motion;
        bestErr = err[1];
    }
    if (allowDelogo && err[2] < bestErr)
        best = CleanFillMethod::Delogo;
    return best;
}
