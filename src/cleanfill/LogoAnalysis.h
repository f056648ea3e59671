#pragma once
#include "AreaAnalysis.h"
#include "FillWindow.h"

#include <QVector>

// Learns a logo's exact pixels, opacity and colour from frames sampled over
// the clip (each cut to the area's hood), using that a logo stands still
// while the picture under it changes. Opacity comes from a per-pixel least
// squares fit of observed = a * logo + (1 - a) * background, where the
// background is the same scene point in other frames (camera motion);
// without camera motion, from how much less the pixel varies over time than
// the picture around the area does (the background's temporal spread is
// interpolated in from the surround). Colour then follows from the temporal
// means. A still surround leaves the shape unknown.
class LogoAnalysis
{
public:
    static AreaAnalysis analyse(const FillWindow& samples, const QRect& rect, const QRect& hood);
};
