#pragma once
#include "AreaAnalysis.h"
#include "base/CleanFillMethod.h"
#include "FillWindow.h"

// Fills one area of the current frame of a window with one method, or, for
// Automatic, per pixel: where the opacity is known and below kOpaqueAlpha
// the blend is inverted, and the rest gets the fill the analysis found best
// for the area (the neighbouring frames, inpainting, or the border
// interpolation over the whole rectangle when the shape is unknown).
class AreaCleaner
{
public:
    static constexpr int kLogoAlpha = 26; // about 10 %: lighter pixels are background
    static constexpr int kOpaqueAlpha = 191; // about 75 %: noise grows fourfold beyond
    // Share of the measured grain given back to filled pixels (by every
    // method but the forced rectangle interpolation, which stays the plain
    // fast result): what the fill's own residual noise lacks, short of a
    // full share whose error would add to the fill's.
    static constexpr double kGrainShare = 0.5;

    // Returns the current frame's hood with the area filled.
    static YuvFrame clean(const FillWindow& window, const AreaAnalysis& area, CleanFillMethod method);
};
