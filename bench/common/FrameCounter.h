#pragma once
#include <QElapsedTimer>

#include <condition_variable>
#include <mutex>

#include "player/VideoPlayerCallBack.h"

// Counts delivered pictures, notes when the first and the last came, and
// notices the end of playback; keeps no picture. The player's threads report,
// the benchmark's thread waits on the condition; every field below is written
// under m_mutex.
class FrameCounter : public VideoPlayerCallBack
{
public:
    FrameCounter();

    void onOpenVideoFileFailed(const int& code) override;
    void onOpenSdlFailed(const int& code) override;
    void onTotalTimeChanged(const int64_t& uSec) override;
    void onPlayerStateChanged(const State& state, const bool& hasVideo, const bool& hasAudio) override;
    void onVideoSizeChanged(const int& width, const int& height) override;
    void onVideoFrame(std::shared_ptr<VideoFrame> videoFrame) override;

    // Wait until playback ended (Stop after Playing) or failed; false on
    // failure or when the time ran out.
    bool waitForEnd(int timeoutMs);
    // Wait for the first picture; false on failure or time out.
    bool waitForFirstPicture(int timeoutMs);

    int frames() const;
    // Seconds between the first and the last picture.
    double pictureSpan() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    QElapsedTimer m_clock;
    int m_frames = 0;
    double m_first = 0;
    double m_last = 0;
    bool m_playing = false;
    bool m_stopped = false;
    bool m_failed = false;
};
