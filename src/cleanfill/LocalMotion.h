#pragma once
#include <opencv2/core.hpp>

// The scene's translation around one removal area, at full resolution:
// phase correlation from frame to frame of the widest strip of the area's
// neighbourhood beside the area (a logo stands still, and so would the edge
// of a blanked hole). Sharper than the global
// estimate, made on a downscaled frame, whose error adds up over the frames
// a fill reaches back; and near a corner it follows that part of a zoom.
// Same sign as GlobalMotion: frame t shows the scene point p - offset(t).
class LocalMotion
{
public:
    // `hood` is the neighbourhood's size, `rect` the area inside it.
    LocalMotion(const cv::Size& hood, const cv::Rect& rect);
    // `globalOffset` is GlobalMotion's for the same frame; its step stands
    // in where the local peak is unclear.
    cv::Point2d add(const cv::Mat& hoodLuma, const cv::Point2d& globalOffset);

private:
    cv::Rect m_strip; // in the neighbourhood
    cv::Mat m_window;
    cv::Mat m_previous;
    bool m_started = false;
    cv::Point2d m_lastGlobal;
    cv::Point2d m_offset;
};
