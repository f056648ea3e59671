/*
 * Keeps the geometry and time range of one watermark box. It gives default sizes for new boxes,
 * scales an image frame against the video, insets the frame for the removal filter, and holds a
 * removal area's start and end. Sizes are in video pixels. setImageScale and followWidth both keep
 * `scaled` and `videoRect` in step with `imageSize`, and both do nothing while the picture's size
 * is below one pixel.
 */
#include "BoxModel.h"

#include <algorithm>
#include <cmath>

QSize BoxModel::defaultAreaSize(QSize video)
{
    // Integer division, so a 1920×1080 video gives 274×154.
    return QSize(video.width() / 7, video.height() / 7);
}

QSize BoxModel::textBoxSize(QSize video)
{
    // Truncated, so a 1920×1080 video gives 548×308.
    return QSize(int(video.width() / 3.5), int(video.height() / 3.5));
}

QSize BoxModel::imageBoxSize(QSize video, QSize image)
{
    const int pw = std::max(1, image.width());
    const int ph = std::max(1, image.height());
    int w, h;
    // A 400×100 picture in a 1920×1080 video gives w = 274 and h = int(100 / (400 / 274.0)) = 68;
    // a square picture takes the height branch.
    if (pw > ph) {
        w = video.width() / 7;
        h = int(ph / (pw / double(w)));
    } else {
        h = video.height() / 7;
        w = int(pw / (ph / double(h)));
    }
    // A very thin picture would otherwise get a zero side, which the overlay
    // job cannot scale to.
    return QSize(std::max(1, w), std::max(1, h));
}

void BoxModel::setImageScale(int percent, QSize video)
{
    const int pw = imageSize.width();
    const int ph = imageSize.height();
    // Without a known picture size there is nothing to scale, and the divisions below would divide
    // by zero.
    if (pw < 1 || ph < 1)
        return;
    int s = std::clamp(percent, 10, 800);
    int w = int(pw * s / 100.0);
    int h = int(ph * s / 100.0);
    // If the frame would overflow, the scale becomes the largest that fits both sides: a 200×100
    // picture at 800 % in a 1280×720 video becomes s = min(640, 720) = 640, a 1280×640 frame.
    if (w > video.width() || h > video.height()) {
        s = std::min(int(video.width() * 100.0 / pw), int(video.height() * 100.0 / ph));
        s = std::clamp(s, 10, 800);
        w = int(pw * s / 100.0);
        h = int(ph * s / 100.0);
    }
    scaled = s;
    videoRect.setSize(QSize(std::max(1, w), std::max(1, h)));
}

void BoxModel::followWidth(bool keepShape)
{
    if (imageSize.width() < 1 || imageSize.height() < 1)
        return;
    const int w = videoRect.width();
    if (keepShape)
        videoRect.setHeight(
            std::max(1, int(std::lround(double(w) * imageSize.height() / imageSize.width()))));
    // The scale comes from the dragged width, so a width of 137 on a 274-pixel picture gives 50;
    // it is not clamped here.
    scaled = int(std::lround(w * 100.0 / imageSize.width()));
}

QRect BoxModel::delogoRect(QSize video) const
{
    // A frame at (0,0) sized 100×50 in a 1920×1080 video becomes (1,1) sized 99×49.
    const int left = std::max(videoRect.x(), 1);
    const int top = std::max(videoRect.y(), 1);
    const int right = std::min(videoRect.x() + videoRect.width(), video.width() - 1);
    const int bottom = std::min(videoRect.y() + videoRect.height(), video.height() - 1);
    if (right - left < 1 || bottom - top < 1)
        return QRect();
    return QRect(left, top, right - left, bottom - top);
}

DelogoArea BoxModel::delogoArea(QSize video) const
{
    DelogoArea area(delogoRect(video), start, end);
    area.method = method;
    return area;
}

void BoxModel::startAt(double seconds)
{
    start = std::max(0.0, seconds);
    // With an end at 5 s, startAt(8) sets the end to -1, which means to the video's end; an equal
    // end is dropped too.
    if (end >= 0 && end <= start)
        end = -1;
}

void BoxModel::endAt(double seconds)
{
    end = std::max(0.0, seconds);
    if (start >= end)
        start = 0;
}

void BoxModel::wholeVideo()
{
    // After this, limited() is false and activeAt holds for every time from 0.
    start = 0;
    end = -1;
}
