#pragma once
#include <QImage>
#include <QRect>
#include <QString>

// One watermark to blend over the video, taken from a text or image box.
struct OverlayItem
{
    // The image the user chose; empty for a text watermark.
    QString imagePath;
    // The loaded image, or the text rendered onto a transparent picture the
    // size of the box in video pixels.
    QImage image;
    // Place and size in the video's own pixels.
    QRect rect;
    // Transparency in percent: 0 opaque, 100 invisible.
    int nOpacity = 0;
};
