/*
 * Player threads report pictures and state changes, each update taking the mutex and waking every
 * waiter, while the benchmark's thread blocks in a wait with a timeout. Picture times are seconds
 * on a clock started at construction.
 */
#include "FrameCounter.h"

#include <chrono>

FrameCounter::FrameCounter()
{
    m_clock.start();
}

void FrameCounter::onOpenVideoFileFailed(const int&)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failed = true;
    m_changed.notify_all();
}

void FrameCounter::onOpenSdlFailed(const int&)
{
}

void FrameCounter::onTotalTimeChanged(const int64_t&)
{
}

void FrameCounter::onPlayerStateChanged(const State& state, const bool&, const bool&)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Stop ends playback only after Playing was seen, so a Stop reported before playback began
    // does not end waitForEnd.
    if (state == Playing)
        m_playing = true;
    else if (state == Stop && m_playing)
        m_stopped = true;
    m_changed.notify_all();
}

void FrameCounter::onVideoSizeChanged(const int&, const int&)
{
}

void FrameCounter::onVideoFrame(std::shared_ptr<VideoFrame>)
{
    const double t = m_clock.nsecsElapsed() / 1e9;
    std::lock_guard<std::mutex> lock(m_mutex);
    // The first picture's time is kept once; the last is overwritten by every picture.
    if (m_frames++ == 0)
        m_first = t;
    m_last = t;
    m_changed.notify_all();
}

bool FrameCounter::waitForEnd(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_stopped || m_failed; });
    // Returns whether playback ended, so failure and timeout both return false.
    return m_stopped;
}

bool FrameCounter::waitForFirstPicture(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_frames > 0 || m_failed; });
    return m_frames > 0;
}

int FrameCounter::frames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames;
}

double FrameCounter::pictureSpan() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_last - m_first;
}
