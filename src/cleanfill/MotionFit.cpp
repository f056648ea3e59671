#include "MotionFit.h"

#include "MapStats.h"
#include "TemporalFill.h"

#include <algorithm>
#include <vector>

namespace {
using MapStats::grown;
using MapStats::median;

// The fit on the surround, where nothing is blended, must find the
// background again at least this well for motion's fit to count.
constexpr double kMinRingSlope = 0.7;
// Share of the surround's change (squared correlation) the prediction must
// explain: a picture changing by itself explains little however the slope is.
constexpr double kMinRingFit = 0.85;
// Frames either side used to predict one frame's background from motion.
constexpr int kPredictRadius = 24;
} // namespace

// Least-squares fit of observed against the motion-predicted background per
// pixel. The same fit over the surround, where the slope must be one, checks
// the prediction and scales out its dilution. Where it holds, `alpha` and
// `logo` take its values; returns whether it held.
bool MotionFit::fit(const FillWindow& s, const cv::Rect& r, cv::Mat& alpha, cv::Mat& logo)
{
    const cv::Size size = s.hoods[0]->planes[0].size();
    const cv::Mat ring = grown(size, r, 12) & ~grown(size, r, 3);
    const cv::Mat fill = grown(size, r, 0) | ring, exclude = grown(size, r, 2);
    cv::Mat so = cv::Mat::zeros(size, CV_64F), sb = so.clone(), sob = so.clone(), sbb = so.clone(), soo = so.clone(),
            n = so.clone();
    for (int i = 0; i < s.hoods.size(); ++i) {
        FillWindow w;
        const int from = std::max(0, i - kPredictRadius), to = std::min(int(s.hoods.size()) - 1, i + kPredictRadius);
        for (int k = from; k <= to; ++k) {
            w.hoods.append(s.hoods[k]);
            w.offsets.append(s.offsets[k]);
        }
        w.current = i - from;
        cv::Mat predicted = s.hoods[i]->planes[0].clone(), unfilled;
        TemporalFill::fill(w, 0, fill, exclude, predicted, unfilled);
        cv::Mat o, b, valid = fill & ~unfilled;
        s.hoods[i]->planes[0].convertTo(o, CV_64F);
        predicted.convertTo(b, CV_64F);
        cv::add(so, o, so, valid);
        cv::add(sb, b, sb, valid);
        cv::add(sob, o.mul(b), sob, valid);
        cv::add(sbb, b.mul(b), sbb, valid);
        cv::add(soo, o.mul(o), soo, valid);
        cv::add(n, 1.0, n, valid);
    }
    auto slopeAt = [&](int y, int x, double* mo, double* mb) {
        const double k = n.at<double>(y, x);
        if (k < 6)
            return -1.0;
        *mo = so.at<double>(y, x) / k;
        *mb = sb.at<double>(y, x) / k;
        const double vb = sbb.at<double>(y, x) / k - *mb * *mb;
        if (vb < 4)
            return -1.0; // the predicted background hardly varies: no fit
        return (sob.at<double>(y, x) / k - *mo * *mb) / vb;
    };
    // How much of the surround's change the prediction explains (the
    // squared correlation): a picture that changes by itself, not by the
    // camera, fits poorly however the slope comes out.
    std::vector<float> ringSlopes, ringFits;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            double mo, mb;
            const double sl = ring.at<uchar>(y, x) ? slopeAt(y, x, &mo, &mb) : -1;
            if (sl < 0)
                continue;
            ringSlopes.push_back(float(sl));
            const double k = n.at<double>(y, x);
            const double vo = soo.at<double>(y, x) / k - mo * mo, vb = sbb.at<double>(y, x) / k - mb * mb;
            const double cov = sob.at<double>(y, x) / k - mo * mb;
            ringFits.push_back(vo > 0 ? float(cov * cov / (vo * vb)) : 0.f);
        }
    }
    const double ringSlope = median(ringSlopes);
    if (ringSlopes.size() < 20 || ringSlope < kMinRingSlope || median(ringFits) < kMinRingFit)
        return false;
    for (int y = r.y; y < r.y + r.height; ++y) {
        for (int x = r.x; x < r.x + r.width; ++x) {
            double mo = 0, mb = 0;
            const double raw = slopeAt(y, x, &mo, &mb);
            if (raw < -0.5)
                continue;
            const double slope = std::clamp(raw / ringSlope, 0.0, 1.0);
            const double a = 1.0 - slope;
            alpha.at<float>(y, x) = float(a);
            if (a > 0.05)
                logo.at<float>(y, x) = float((mo - slope * mb) / a);
        }
    }
    return true;
}
