#include "LocalMotion.h"

#include "SubPixelShift.h"

#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>

namespace {
// Below this peak the neighbourhood does not move as one piece.
constexpr double kMinResponse = 0.1;
// A local step this far (pixels) from the global one is a passing object.
constexpr double kMaxDisagreement = 3.0;
// Pixels kept clear of the area, and the least strip worth correlating.
constexpr int kGap = 3;
constexpr int kMinStrip = 24;
// A strip deviating less than this (levels) is flat: nothing to follow.
constexpr double kMinDetail = 2.0;
} // namespace

LocalMotion::LocalMotion(const cv::Size& hood, const cv::Rect& rect)
{
    const int x0 = std::max(0, rect.x - kGap), y0 = std::max(0, rect.y - kGap);
    const int x1 = std::min(hood.width, rect.x + rect.width + kGap), y1 = std::min(hood.height, rect.y + rect.height + kGap);
    const cv::Rect strips[] = {{0, 0, hood.width, y0}, {0, y1, hood.width, hood.height - y1},
                               {0, 0, x0, hood.height}, {x1, 0, hood.width - x1, hood.height}};
    for (const cv::Rect& s : strips) {
        if (s.area() > m_strip.area())
            m_strip = s;
    }
    if (m_strip.width >= kMinStrip && m_strip.height >= kMinStrip)
        cv::createHanningWindow(m_window, m_strip.size(), CV_32F);
}

cv::Point2d LocalMotion::add(const cv::Mat& hoodLuma, const cv::Point2d& globalOffset)
{
    cv::Mat f;
    if (!m_window.empty())
        hoodLuma(m_strip).convertTo(f, CV_32F);
    const cv::Point2d globalStep = globalOffset - m_lastGlobal;
    if (m_started) {
        cv::Point2d step = globalStep;
        cv::Scalar mean, deviation;
        if (!f.empty())
            cv::meanStdDev(f, mean, deviation);
        if (!f.empty() && deviation[0] >= kMinDetail) {
            double response = 0;
            const cv::Point2d shift = SubPixelShift::refined(m_previous, f, cv::phaseCorrelate(m_previous, f, m_window, &response));
            const cv::Point2d d = shift - globalStep;
            if (response >= kMinResponse && std::hypot(d.x, d.y) <= kMaxDisagreement)
                step = shift;
        }
        m_offset += step;
    }
    m_started = true;
    m_lastGlobal = globalOffset;
    m_previous = f;
    return m_offset;
}
