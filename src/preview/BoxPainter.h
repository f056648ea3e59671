#pragma once
#include <QImage>
#include <QPixmap>
#include <QRect>

#include "model/BoxModel.h"

class QPainter;

// Draws a watermark box onto the overlay layer: its frame (dashed while
// selected), a removal area's red fill or a watermark's picture, and the
// handles in the band around the frame.
class BoxPainter
{
public:
    // widget: the box's widget geometry on the layer; picture: the image, or
    // the text as rendered (renderText). outlineOnly leaves a removal area
    // unfilled, so the cleaned picture below shows; a removal area outside
    // its time range (inRange false) gets a dotted grey frame.
    static void paint(QPainter& painter, const QRect& widget, const BoxModel& box, bool selected,
                      const QPixmap& picture, bool outlineOnly = false, bool inRange = true);
    // The text of a text box drawn into a transparent picture of the frame's
    // size in video pixels; null for an empty frame.
    static QPixmap renderText(const BoxModel& box);
    // The same picture for the job.
    static QImage textImage(const BoxModel& box);
};
