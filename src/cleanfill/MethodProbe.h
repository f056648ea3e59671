#pragma once
#include "base/CleanFillMethod.h"
#include "FillWindow.h"

// Picks the fill that works best on this area's own picture: the logo's
// shape is laid over nearby parts of the frame where the truth is visible,
// each candidate fills it there, and the smallest error wins.
class MethodProbe
{
public:
    // `shape` is the logo's 0/255 mask over `rect` (hood coordinates, luma).
    // Candidates: Inpaint always, Motion and Delogo when allowed. Falls back
    // to `fallback` when no probe place fits in the hood.
    static CleanFillMethod choose(const FillWindow& samples, const cv::Rect& rect, const cv::Mat& shape,
                                  bool allowMotion, bool allowDelogo, CleanFillMethod fallback);
};
