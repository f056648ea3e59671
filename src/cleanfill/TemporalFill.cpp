/*
 * For each pixel of `fill`, this collects up to seven bilinear samples from the other frames of
 * the window, taking frames nearest in time first. Each sample is read where the pixel lands after
 * shifting by the difference of the two frames' offsets, and the median is written into `out`. A
 * frame whose offset is too close gives nothing, and a sample landing on `exclude` is dropped.
 * Pixels left with no sample keep their value and are marked in `unfilled`.
 */
#include "TemporalFill.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Enough for a stable median, few enough to stay near in time.
constexpr int kMaxSamples = 7;
} // namespace

void TemporalFill::fill(const FillWindow& window, int plane, const cv::Mat& fill, const cv::Mat& exclude,
                        cv::Mat& out, cv::Mat& unfilled)
{
    // The chroma planes of yuv420p have half the size, so offsets measured on luma are halved for
    // them.
    const double scale = plane == 0 ? 1.0 : 0.5;
    std::vector<cv::Point> todo;
    cv::findNonZero(fill, todo);
    unfilled = cv::Mat::zeros(fill.size(), CV_8UC1);
    if (todo.empty())
        return;
    std::vector<float> samples(todo.size() * kMaxSamples);
    std::vector<int> counts(todo.size(), 0);

    // Neighbours nearest in time first.
    std::vector<int> order;
    for (int s = 0; s < window.hoods.size(); ++s) {
        if (s != window.current)
            order.push_back(s);
    }
    // Because the sort is stable, frames at equal distance keep index order, so frame current-1 is
    // tried before current+1.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return std::abs(a - window.current) < std::abs(b - window.current);
    });

    const cv::Point2d here = window.offsets[window.current];
    const int w = fill.cols, h = fill.rows;
    for (int s : order) {
        const cv::Point2d d = (window.offsets[s] - here) * scale;
        if (std::abs(d.x) < 0.5 && std::abs(d.y) < 0.5)
            continue; // the same pixels: still under the logo
        const cv::Mat& src = window.hoods[s]->planes[plane];
        for (size_t i = 0; i < todo.size(); ++i) {
            if (counts[i] >= kMaxSamples)
                continue;
            const double qx = todo[i].x + d.x, qy = todo[i].y + d.y;
            // The upper bound keeps x0 + 1 and y0 + 1 inside the plane for the bilinear read; a
            // width of 100 allows qx up to 98.999.
            if (qx < 0 || qy < 0 || qx > w - 1.001 || qy > h - 1.001)
                continue;
            const int x0 = int(qx), y0 = int(qy);
            // The exclusion test uses the pixel nearest to the sample point, not the four pixels
            // that are blended.
            if (exclude.at<uchar>(int(qy + 0.5), int(qx + 0.5)))
                continue;
            const double fx = qx - x0, fy = qy - y0;
            const uchar* r0 = src.ptr(y0);
            const uchar* r1 = src.ptr(y0 + 1);
            const double v = (1 - fy) * ((1 - fx) * r0[x0] + fx * r0[x0 + 1]) + fy * ((1 - fx) * r1[x0] + fx * r1[x0 + 1]);
            samples[i * kMaxSamples + counts[i]++] = float(v);
        }
    }
    for (size_t i = 0; i < todo.size(); ++i) {
        const int n = counts[i];
        if (n == 0) {
            unfilled.at<uchar>(todo[i]) = 255;
            continue;
        }
        float* b = &samples[i * kMaxSamples];
        std::sort(b, b + n);
        // An even count averages the middle two values: samples 10, 12, 20, 30 give 16.
        const float m = n % 2 ? b[n / 2] : 0.5f * (b[n / 2 - 1] + b[n / 2]);
        out.at<uchar>(todo[i]) = cv::saturate_cast<uchar>(m);
    }
}
