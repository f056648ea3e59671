/*
 * Measures on float and mask maps: clipped rectangle masks, a rectangle of a float map refilled
 * from the lines around it, and medians and percentiles of float values.
 */
#include "MapStats.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>

namespace MapStats {

cv::Mat grown(const cv::Size& size, const cv::Rect& r, int by)
{
    cv::Mat m = cv::Mat::zeros(size, CV_8UC1);
    cv::Rect g(r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by);
    // The intersection clips a rectangle near the edge, so the mask may be smaller than asked, or
    // empty.
    m(g & cv::Rect(0, 0, size.width, size.height)).setTo(255);
    return m;
}

// Each side weighted by its inverse distance. The lines are smoothed
// along their length first: the maps are noisy per pixel. (Telea's
// inpainting of float maps overshoots several-fold on smooth fields.)
cv::Mat interpolateInto(const cv::Mat& map, const cv::Rect& rect)
{
    cv::Mat out = map.clone();
    // Growing by one means the one-pixel ring around `rect` is also overwritten, and the source
    // lines lie two pixels out.
    const cv::Rect r(rect.x - 1, rect.y - 1, rect.width + 2, rect.height + 2);
    const int x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    // A side that would fall outside the map is left out of the weighting; with none left, the
    // pixels keep their values.
    const bool hasL = x0 >= 1, hasR = x1 < map.cols, hasT = y0 >= 1, hasB = y1 < map.rows;
    auto line = [&](const cv::Mat& src) {
        cv::Mat l;
        // A 5-pixel box blur along the line's length, with edges replicated; a single pixel is
        // left as it is.
        cv::blur(src, l, cv::Size(src.cols > 1 ? 5 : 1, src.rows > 1 ? 5 : 1), cv::Point(-1, -1), cv::BORDER_REPLICATE);
        return l;
    };
    // `cols` and `rows` clip the filled block to the map, so the lines are cut to match it.
    const cv::Rect cols(0, std::max(0, y0), map.cols, std::min(map.rows, y1) - std::max(0, y0));
    const cv::Rect rows(std::max(0, x0), 0, std::min(map.cols, x1) - std::max(0, x0), map.rows);
    const cv::Mat left = hasL ? line(map(cv::Rect(x0 - 1, cols.y, 1, cols.height))) : cv::Mat();
    const cv::Mat right = hasR ? line(map(cv::Rect(x1, cols.y, 1, cols.height))) : cv::Mat();
    const cv::Mat top = hasT ? line(map(cv::Rect(rows.x, y0 - 1, rows.width, 1))) : cv::Mat();
    const cv::Mat bottom = hasB ? line(map(cv::Rect(rows.x, y1, rows.width, 1))) : cv::Mat();
    for (int y = cols.y; y < cols.y + cols.height; ++y) {
        for (int x = rows.x; x < rows.x + rows.width; ++x) {
            double sum = 0, weight = 0;
            auto take = [&](bool has, const cv::Mat& l, int i, int dist) {
                if (has) {
                    sum += l.at<float>(i) / dist;
                    weight += 1.0 / dist;
                }
            };
            // The distance counts from the outside line: the first pixel of the block, beside it,
            // is at distance 1.
            take(hasL, left, y - cols.y, x - x0 + 1);
            take(hasR, right, y - cols.y, x1 - x);
            take(hasT, top, x - rows.x, y - y0 + 1);
            take(hasB, bottom, x - rows.x, y1 - y);
            if (weight > 0)
                out.at<float>(y, x) = float(sum / weight);
        }
    }
    return out;
}

// Takes a copy, since nth_element reorders it; for an even count it gives the upper middle value,
// and 0 when empty.
double median(std::vector<float> v)
{
    if (v.empty())
        return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

double percentile(const cv::Mat& m, const cv::Mat& where, int pct)
{
    std::vector<float> v;
    for (int y = 0; y < m.rows; ++y) {
        for (int x = 0; x < m.cols; ++x) {
            // `where` must be an 8-bit mask of `m`'s size, and `m` must hold floats.
            if (where.at<uchar>(y, x))
                v.push_back(m.at<float>(y, x));
        }
    }
    if (v.empty())
        return 0;
    // The index rounds down: 50 values at pct 98 give index 49, the largest.
    std::nth_element(v.begin(), v.begin() + v.size() * pct / 100, v.end());
    return v[v.size() * pct / 100];
}

} // namespace MapStats
