#pragma once
#include <atomic>

#include "player/VideoPlayerCallBack.h"

// Counts delivered pictures and notices the end of playback; keeps nothing.
class FrameCounter : public VideoPlayerCallBack
{
public:
    void onOpenVideoFileFailed(const int& code) override;
    void onOpenSdlFailed(const int& code) override;
    void onTotalTimeChanged(const int64_t& uSec) override;
    void onPlayerStateChanged(const State& state, const bool& hasVideo, const bool& hasAudio) override;
    void onVideoSizeChanged(const int& width, const int& height) override;
    void onVideoFrame(std::shared_ptr<VideoFrame> videoFrame) override;

    std::atomic<int> frames{0};
    std::atomic<bool> playing{false};
    std::atomic<bool> stopped{false}; // Stop after Playing: the read loop has ended
    std::atomic<bool> failed{false};
};
