#pragma once
#include <QImage>
#include <QRect>

#include <optional>

// One watermark found in a video, in upright video pixels.
struct DetectedBox
{
    QRect box;
    // 0..1: how well the samples in [start, end] agree with its edges.
    double confidence = 0;
    // The time span it was seen in, seconds from the start.
    double start = 0;
    double end = 0;
    // For a see-through logo: its picture in colour with the opacity in the
    // alpha channel, the size of `box`; absent for an opaque one.
    std::optional<QImage> matte;
};
