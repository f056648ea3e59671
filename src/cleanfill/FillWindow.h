#pragma once
#include "YuvFrame.h"

#include <QVector>

// The frames around the one being filled, each cut down to the area's
// neighbourhood, with the camera offset GlobalMotion measured for it.
struct FillWindow {
    QVector<const YuvFrame*> hoods; // oldest first
    QVector<cv::Point2d> offsets; // full-size pixels
    int current = 0; // index of the frame being filled
};
