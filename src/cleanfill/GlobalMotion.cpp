#include "GlobalMotion.h"

#include "SubPixelShift.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>

namespace {
// Wide enough for a clear peak, small enough to stay cheap per frame.
constexpr int kAnalysisWidth = 320;
// Below this peak the frames do not share a shifted picture (zoom, cut,
// flat content), so no motion is claimed.
constexpr double kMinResponse = 0.08;
} // namespace

GlobalMotion::GlobalMotion(int width, int height, const QVector<QRect>& excluded)
{
    m_scale = std::min(1.0, double(kAnalysisWidth) / width);
    const cv::Size small(std::max(8, int(width * m_scale)), std::max(8, int(height * m_scale)));
    m_excluded = cv::Mat::zeros(small, CV_8UC1);
    for (const QRect& r : excluded) {
        cv::Rect s(int(r.x() * m_scale) - 2, int(r.y() * m_scale) - 2, int(r.width() * m_scale) + 5,
                   int(r.height() * m_scale) + 5);
        s &= cv::Rect(0, 0, small.width, small.height);
        m_excluded(s).setTo(255);
    }
    cv::createHanningWindow(m_window, small, CV_32F);
}

GlobalMotion::Step GlobalMotion::add(const cv::Mat& luma)
{
    cv::Mat small;
    cv::resize(luma, small, m_excluded.size(), 0, 0, cv::INTER_AREA);
    small.convertTo(small, CV_32F);
    // The areas take the picture's mean so that they add no edges of their own.
    small.setTo(cv::mean(small, ~m_excluded), m_excluded);
    Step step;
    if (!m_previous.empty()) {
        double response = 0;
        const cv::Point2d shift
            = SubPixelShift::refined(m_previous, small, cv::phaseCorrelate(m_previous, small, m_window, &response));
        if (response >= kMinResponse) {
            m_offset += shift / m_scale;
            step.reliable = true;
        }
    }
    step.offset = m_offset;
    m_previous = small;
    return step;
}
