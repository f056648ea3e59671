#pragma once
#include "base/CleanFillMethod.h"

#include <QRect>
#include <opencv2/core.hpp>

// What the analysis learnt about one removal area. Maps cover `rect` (luma
// resolution; the colour planes' maps are half size) and are 8-bit so that
// a stored analysis gives the preview and the encode the very same result.
struct AreaAnalysis {
    QRect rect; // the user's rectangle, widened to even edges
    QRect hood; // the part of each frame the methods read around the rect
    // Whether the logo's own pixels and opacity could be measured: the
    // picture under the area changes enough over time, or the camera's
    // motion predicts it. Without it the whole rectangle counts as logo and
    // alpha is 255 everywhere.
    bool shapeKnown = false;
    bool cameraMoves = false; // most frames are shifted copies of their neighbours
    double backgroundChange = 0; // median temporal deviation around the rect, levels
    double grain = 0; // the picture's film grain around the rect (luma deviation, levels)
    // What Automatic fills with where unblending does not reach: Motion or
    // Inpaint, or Delogo for a rectangle of unknown shape.
    CleanFillMethod fill = CleanFillMethod::Inpaint;
    cv::Mat alpha; // logo opacity 0..255, luma resolution
    cv::Mat logo[3]; // the logo's own colour per plane
    // 255 where unblending would leave a ghost of the logo (a wrong opacity
    // or colour): those pixels are filled instead. Luma resolution.
    cv::Mat ghost;

    // The pixels whose opacity reaches `minAlpha` (0..255), as a 0/255 mask
    // over the rect at the given plane's resolution.
    cv::Mat mask(int plane, int minAlpha) const;
    // Whether most of the logo is see-through (below AreaCleaner's
    // kOpaqueAlpha), so that unblending does most of the work.
    bool seeThrough() const;
    // The ghost map at the given plane's resolution (0/255).
    cv::Mat ghostMask(int plane) const;
    // Opacity as 0..1 floats at the given plane's resolution.
    cv::Mat alphaF(int plane) const;
};
