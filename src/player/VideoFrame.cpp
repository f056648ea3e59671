/*
 * Owns one malloc'd buffer of width × height × 3/2 bytes, e.g. 1382400 for 1280×720.
 * allocatePlanes() replaces the buffer and copyPlanes() fills it.
 */
#include "VideoFrame.h"

#include <cstdlib>
#include <cstring>

VideoFrame::VideoFrame()
    : buffer(nullptr), width(0), height(0)
{
}

VideoFrame::~VideoFrame()
{
    std::free(buffer);
}

void VideoFrame::allocatePlanes(const int& w, const int& h)
{
    std::free(buffer);
    width = w;
    height = h;
    buffer = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(w) * h * 3 / 2));
}

void VideoFrame::copyPlanes(const uint8_t* source)
{
    // Copies exactly the size set by the last allocatePlanes(), so the source must hold at least
    // that many bytes.
    if (buffer && source)
        std::memcpy(buffer, source, static_cast<size_t>(width) * height * 3 / 2);
}
