#pragma once
#include <cstdint>
#include <memory>

#include "VideoFrame.h"

// The single receiver of a VideoPlayer. Every operation is called on one of
// the engine's threads (the play thread or the decode thread), never on the
// GUI thread: an implementation copies what it needs and queues the work.
// Arguments are references to values the caller owns for the call only.
class VideoPlayerCallBack
{
public:
    enum State : int32_t { Playing = 0, Pause = 1, Stop = 2 };

    virtual ~VideoPlayerCallBack();

    // Opening failed; code is always 0.
    virtual void onOpenVideoFileFailed(const int& code) = 0;
    // -100: SDL's audio subsystem did not start; -1: no audio device opened.
    virtual void onOpenSdlFailed(const int& code) = 0;
    // Container duration in microseconds, once per open.
    virtual void onTotalTimeChanged(const int64_t& uSec) = 0;
    virtual void onPlayerStateChanged(const State& state, const bool& hasVideo, const bool& hasAudio) = 0;
    // Never called by the engine: the size travels with every frame.
    virtual void onVideoSizeChanged(const int& width, const int& height) = 0;
    // A decoded I420 picture; the receiver holds its own reference.
    virtual void onVideoFrame(std::shared_ptr<VideoFrame> videoFrame) = 0;
};
