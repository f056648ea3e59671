#pragma once
#include <QImage>
#include <QString>

#include "player/VideoFrame.h"

// Clips for the engine tests, made by the ffmpeg program on first use.
namespace PlayerClips {

// 64x48 at 25 fps, 3 s, one key frame; the luma of frame n is 16 + 2n, so
// RecordingReceiver::frameIndex reads the frame number back. With a 440 Hz
// AAC tone when withSound is set.
QString counting(bool withSound);

// 160x96 (or width x height), 10 fps, 1 s, four quadrants: red top left,
// green top right, blue bottom left, yellow bottom right.
QString quadrants();
QString quadrantsOdd(); // 641x361, FFV1 (H.264 refuses odd 4:2:0 sizes)
// The quadrant clip with its display matrix set for degrees, stream copy.
QString rotated(int degrees);

// The I420 frame as an RGB image (BT.601, limited range).
QImage toImage(const VideoFrame& frame);
// Number of sample points on a grid where reference is locally uniform but
// the frame's colour differs; -1 when the sizes differ.
int colourMismatches(const QImage& frame, const QImage& reference, int* checked = nullptr);

} // namespace PlayerClips
