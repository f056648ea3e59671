/*
 * Records each VideoPlayer callback as a timestamped Event in a mutex-guarded list, which test
 * threads read through events, frames and count. Hold flags can block the reporting engine thread
 * inside a callback. waitForRelease marks mHeld and sleeps on mReleased, waitUntilHeld polls
 * mHeld, and release wakes the thread.
 */
#include "RecordingReceiver.h"

#include <chrono>
#include <cmath>
#include <thread>

void RecordingReceiver::add(Event e)
{
    ++mCalls;
    e.atMs = nowMs();
    // The call count and timestamp are taken before locking. Only the list is guarded.
    std::lock_guard<std::mutex> guard(mLock);
    mEvents.push_back(std::move(e));
}

void RecordingReceiver::onOpenVideoFileFailed(const int& code)
{
    add({OpenFailed, code, false, false, nullptr, 0});
}

void RecordingReceiver::onOpenSdlFailed(const int& code)
{
    add({SdlFailed, code, false, false, nullptr, 0});
}

void RecordingReceiver::onTotalTimeChanged(const int64_t& uSec)
{
    add({TotalTime, uSec, false, false, nullptr, 0});
}

void RecordingReceiver::onPlayerStateChanged(const State& state, const bool& hasVideo, const bool& hasAudio)
{
    add({StateChanged, state, hasVideo, hasAudio, nullptr, 0});
    // The event is recorded before blocking, so a test sees Playing while the thread is held.
    if (state == Playing && mHold)
        waitForRelease();
}

void RecordingReceiver::waitForRelease()
{
    std::unique_lock<std::mutex> lock(mLock);
    mHeld = true;
    mReleased.wait(lock, [this] { return mReleaseFlag; });
    // Clearing the flag means a later hold blocks again instead of passing straight through.
    mReleaseFlag = false;
    mHeld = false;
}

void RecordingReceiver::onVideoSizeChanged(const int& width, const int& height)
{
    // Width goes in the high 32 bits and height in the low bits, so 64x48 is stored as
    // (64<<32)|48.
    add({SizeChanged, int64_t(width) << 32 | height, false, false, nullptr, 0});
}

void RecordingReceiver::onVideoFrame(std::shared_ptr<VideoFrame> videoFrame)
{
    const int index = frameIndex(*videoFrame);
    add({Frame, index, false, false, std::move(videoFrame), 0});
    // exchange clears the flag, so holdOnFrame(true) holds just one frame.
    if (mHoldFrame.exchange(false))
        waitForRelease();
}

std::vector<RecordingReceiver::Event> RecordingReceiver::events() const
{
    std::lock_guard<std::mutex> guard(mLock);
    return mEvents;
}

std::vector<RecordingReceiver::Event> RecordingReceiver::frames() const
{
    std::vector<Event> out;
    std::lock_guard<std::mutex> guard(mLock);
    for (const Event& e : mEvents)
        if (e.kind == Frame)
            out.push_back(e);
    return out;
}

int RecordingReceiver::count(Kind kind, int64_t value) const
{
    std::lock_guard<std::mutex> guard(mLock);
    int n = 0;
    for (const Event& e : mEvents)
        if (e.kind == kind && (value < 0 || e.value == value))
            ++n;
    return n;
}

void RecordingReceiver::clear()
{
    std::lock_guard<std::mutex> guard(mLock);
    mEvents.clear();
}

bool RecordingReceiver::waitUntilHeld(int timeoutMs)
{
    return waitFor([this] {
        std::lock_guard<std::mutex> guard(mLock);
        return mHeld;
    }, timeoutMs);
}

void RecordingReceiver::release()
{
    // The hold flags are cleared first, so the released thread does not block again at its next
    // frame or Playing report.
    mHold = false;
    mHoldFrame = false;
    {
        std::lock_guard<std::mutex> guard(mLock);
        mReleaseFlag = true;
    }
    mReleased.notify_all();
}

bool RecordingReceiver::waitFor(const std::function<bool()>& pred, int timeoutMs)
{
    const int64_t end = nowMs() + timeoutMs;
    while (!pred()) {
        // The predicate is checked once more after the deadline, so a condition met during the
        // last sleep still passes.
        if (nowMs() > end)
            return pred();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

int64_t RecordingReceiver::nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch()).count();
}

int RecordingReceiver::frameIndex(const VideoFrame& frame)
{
    if (!frame.buffer || frame.width < 8 || frame.height < 8)
        return -1;
    long sum = 0;
    const int x0 = frame.width / 2 - 4;
    const int y0 = frame.height / 2 - 4;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            sum += frame.buffer[(y0 + y) * frame.width + x0 + x];
    // This averages the centre 8x8 luma block and inverts 16+2N. A mean of 164 gives (164-16)/2 =
    // 74.
    return static_cast<int>(std::lround((sum / 64.0 - 16.0) / 2.0));
}
