#pragma once
#include "AreaAnalysis.h"
#include "FillWindow.h"

#include <QVector>

// Learns a logo's exact pixels, opacity and colour from frames sampled over
// the clip (each cut to the area's hood), using that a logo stands still
// while the picture under it changes. Where the camera moves, opacity comes
// from MotionFit; where only grain changes, the shape is the pixels whose
// grain the logo takes away (filled whole, no opacity trusted); over a
// picture that changes by itself, from how much less a pixel varies than
// the surround does, near edges that stand still. Colour then follows from
// the temporal means, and unblended pixels whose mean would keep a ghost of
// the logo are marked to be filled instead.
class LogoAnalysis
{
public:
    static AreaAnalysis analyse(const FillWindow& samples, const QRect& rect, const QRect& hood);
};
