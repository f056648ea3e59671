#pragma once
#include <cmath>
#include <cstdint>
#include <functional>

// One decoded picture in I420 layout: the Y plane, then U, then V, each chroma
// plane (width/2) x (height/2), rows packed tightly. Shared between threads
// only through std::shared_ptr and never changed after it is handed out.
class VideoFrame
{
public:
    VideoFrame();
    ~VideoFrame();
    VideoFrame(const VideoFrame&) = delete;
    VideoFrame& operator=(const VideoFrame&) = delete;

    void allocatePlanes(const int& width, const int& height);
    void copyPlanes(const uint8_t* source);

    uint8_t* buffer;
    int32_t width;
    int32_t height;
    // How the samples map to RGB: BT.601 or BT.709 coefficients, and
    // whether the samples use the full 0..255 range or the limited one.
    enum Matrix : int32_t { Bt601 = 601, Bt709 = 709 };
    Matrix matrix = Bt601;
    bool fullRange = false;
    // The picture's time in seconds from the file's start, the t the
    // removal areas' filters see; NAN when the picture has none.
    double pts = NAN;
};

// Work on each preview picture after the filters, done on the video thread
// before the picture is handed out (and so before anyone else sees it).
using PictureHook = std::function<void(VideoFrame&)>;
