/*
 * Sets each rectangle pixel to the inverse-distance weighted mean of the four pixels just outside
 * it on its row and column, and does nothing when the rectangle lacks a one-pixel margin.
 */
#include "InterpolateFill.h"

void InterpolateFill::fill(cv::Mat& plane, const cv::Rect& rect)
{
    const int x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;
    if (x0 < 1 || y0 < 1 || x1 >= plane.cols || y1 >= plane.rows)
        return;
    const cv::Mat src = plane.clone();
    for (int y = y0; y < y1; ++y) {
        // For y0=10, y1=20 and y=10, the top weighs 1 and the bottom 1/10.
        const double wt = 1.0 / (y - y0 + 1), wb = 1.0 / (y1 - y);
        uchar* row = plane.ptr(y);
        for (int x = x0; x < x1; ++x) {
            const double wl = 1.0 / (x - x0 + 1), wr = 1.0 / (x1 - x);
            const double v = wl * src.at<uchar>(y, x0 - 1) + wr * src.at<uchar>(y, x1) + wt * src.at<uchar>(y0 - 1, x)
                + wb * src.at<uchar>(y1, x);
            row[x] = cv::saturate_cast<uchar>(v / (wl + wr + wt + wb));
        }
    }
}
