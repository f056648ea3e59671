/*
 * Recovers the background from observed = a * logo + (1 - a) * background at each marked pixel of
 * `rect`, clamped to 0..255. Pixels with alpha of 0.99 or more are left unchanged.
 */
#include "UnblendFill.h"

void UnblendFill::fill(cv::Mat& plane, const cv::Rect& rect, const cv::Mat& alpha, const cv::Mat& logo,
                       const cv::Mat& where)
{
    cv::Mat roi = plane(rect);
    for (int y = 0; y < rect.height; ++y) {
        uchar* o = roi.ptr(y);
        const float* a = alpha.ptr<float>(y);
        const uchar* l = logo.ptr(y);
        const uchar* m = where.ptr(y);
        for (int x = 0; x < rect.width; ++x) {
            if (!m[x] || a[x] >= 0.99f)
                continue;
            o[x] = cv::saturate_cast<uchar>((o[x] - a[x] * l[x]) / (1.0f - a[x]));
        }
    }
}
