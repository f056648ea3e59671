#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include "base/DelogoArea.h"

// One watermark box as the jobs see it: what it is, where its frame lies in
// video pixels, and its properties. A value; BoxList holds the boxes of a
// video.
class BoxModel
{
public:
    enum Kind { RemoveArea = 0, TextBox = 1, ImageBox = 2 };

    // Sizes in video pixels of a new box of each kind: a seventh of the
    // video for a removal area, 1 / 3.5 for a text box; an image a seventh
    // along its longer side, keeping its shape, never below one pixel.
    static QSize defaultAreaSize(QSize video);
    static QSize textBoxSize(QSize video);
    static QSize imageBoxSize(QSize video, QSize image);

    // Sets the image scale in percent (10 to 800, lowered further until the
    // picture fits the video) and the frame's size from it; the frame keeps
    // its top-left corner.
    void setImageScale(int percent, QSize video);

    // After the frame's width was dragged: the scale follows it, and with
    // keepShape the height follows the picture's shape.
    void followWidth(bool keepShape);

    // The frame for the removal filter: one pixel inside every edge of the
    // video, empty when the frame covers no picture.
    QRect delogoRect(QSize video) const;
    // The removal area with its time range, for the job and the preview.
    DelogoArea delogoArea(QSize video) const;

    // A removal area's time range from the playback position: a start
    // after the end drops the end, an end before the start drops the start.
    void startAt(double seconds);
    void endAt(double seconds);
    void wholeVideo();
    bool limited() const { return start > 0 || end >= 0; }
    bool activeAt(double seconds) const { return seconds >= start && (end < 0 || seconds <= end); }

    Kind kind = RemoveArea;
    QRect videoRect;  // the frame, in video pixels
    int opacity = 0;  // percent, 0 opaque to 100 invisible
    QString text;
    QFont font;
    int fontSize = 0;
    QColor color = Qt::white;
    QString imagePath;
    QImage picture;   // the image box's picture, upright
    QSize imageSize;  // the picture's own size in pixels
    int scaled = 100; // image scale in percent
    double start = 0; // seconds; a removal area applies from here
    double end = -1;  // seconds, up to here; negative: to the end
    // How a removal area is cleaned. The border interpolation stays the
    // default until the reconstructing methods measure better on average.
    CleanFillMethod method = CleanFillMethod::Delogo;
};
