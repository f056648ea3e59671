#pragma once
#include "FillWindow.h"

// Fills pixels from the neighbouring frames: the scene point a pixel shows
// now is looked up where the camera's motion put it in each neighbour, and
// only taken where it lay outside the logo there. The median of the nearest
// samples in time rejects the odd moving object.
class TemporalFill
{
public:
    // `fill` and `exclude` are 0/255 masks over the hood at the plane's
    // resolution. Pixels that found no sample stay as they were and are
    // marked in `unfilled`.
    static void fill(const FillWindow& window, int plane, const cv::Mat& fill, const cv::Mat& exclude,
                     cv::Mat& out, cv::Mat& unfilled);
};
