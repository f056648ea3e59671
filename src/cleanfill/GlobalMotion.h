#pragma once
#include <QRect>
#include <QVector>
#include <opencv2/core.hpp>

// The camera's translation from frame to frame, measured by phase
// correlation on downscaled luma with the removal areas blanked out (a logo
// stands still and would pull the estimate towards zero). Frame t shows the
// scene point p - offset(t) at pixel p.
class GlobalMotion
{
public:
    struct Step {
        cv::Point2d offset; // accumulated since the first frame, full-size pixels
        bool reliable = false; // the correlation peak was clear
    };

    GlobalMotion(int width, int height, const QVector<QRect>& excluded);
    Step add(const cv::Mat& luma);

private:
    double m_scale = 1.0;
    cv::Mat m_excluded; // 255 where an area lies, downscaled
    cv::Mat m_window;
    cv::Mat m_previous;
    cv::Point2d m_offset;
};
