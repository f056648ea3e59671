#pragma once
#include <opencv2/core.hpp>
#include <vector>

// Small measures on the float and mask maps the logo analysis works with.
namespace MapStats {
// 255 over `r` grown by `by` pixels (clipped to `size`), 0 elsewhere.
cv::Mat grown(const cv::Size& size, const cv::Rect& r, int by);
// The map with `rect` (grown by one) filled from the lines just outside it.
cv::Mat interpolateInto(const cv::Mat& map, const cv::Rect& rect);
double median(std::vector<float> v);
// The pct-th percentile of a float map's values where `where` is set.
double percentile(const cv::Mat& m, const cv::Mat& where, int pct);
} // namespace MapStats
