#pragma once
#include <QRect>
#include <QSize>
#include <QVector>

#include "DelogoArea.h"

// Carries marks made on one video's frame over to another video's frame:
// the same place relative to the picture, so one marking serves a batch of
// files that differ only in resolution. Pure.
namespace FrameScale {

// The size a player shows: width and height swapped when the display
// matrix turns the picture by a quarter.
QSize upright(const QSize& coded, double rotationDegrees);
// Whether marks can be carried from `from` to `to`: both sizes valid and
// the same shape. Sizes of one shape rounded to even pixels (854x480 beside
// 1920x1080) still count as the same.
bool sameShape(const QSize& from, const QSize& to);
// The rectangle at the same place on `to`: its edges are scaled and
// rounded, so a box reaching beyond the frame (a watermark partly outside)
// still does.
QRect scaled(const QRect& r, const QSize& from, const QSize& to);
// The same, kept inside the frame: a removal area cannot reach beyond it.
QRect rect(const QRect& r, const QSize& from, const QSize& to);
// Every area's rectangle carried over; the time ranges and methods stay.
QVector<DelogoArea> areas(const QVector<DelogoArea>& in, const QSize& from, const QSize& to);

}  // namespace FrameScale
