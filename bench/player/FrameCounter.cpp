/*
 * Sets flags that a benchmark polls: failed on an open failure, playing on Playing, stopped on
 * Stop after Playing, and one count per picture.
 */
#include "FrameCounter.h"

void FrameCounter::onOpenVideoFileFailed(const int&)
{
    failed = true;
}

void FrameCounter::onOpenSdlFailed(const int&)
{
}

void FrameCounter::onTotalTimeChanged(const int64_t&)
{
}

void FrameCounter::onPlayerStateChanged(const State& state, const bool&, const bool&)
{
    if (state == Playing)
        playing = true;
    else if (state == Stop && playing)
        stopped = true;
}

void FrameCounter::onVideoSizeChanged(const int&, const int&)
{
}

void FrameCounter::onVideoFrame(std::shared_ptr<VideoFrame>)
{
    ++frames;
}
