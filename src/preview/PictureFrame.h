#pragma once
#include <QImage>
#include <memory>

#include "player/VideoFrame.h"

// A still picture as the video view shows pictures: an I420 frame (full
// range, BT.601), at most kMaxSide pixels on its longer side; the boxes
// keep the picture's own pixels, the view only fits the frame.
class PictureFrame
{
public:
    static constexpr int kMaxSide = 2048;
    static std::shared_ptr<VideoFrame> fromImage(const QImage& picture);
};
