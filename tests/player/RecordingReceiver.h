#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "player/VideoPlayerCallBack.h"

// Records every notification of a VideoPlayer with the order it came in.
// Thread-safe: the engine calls it on its own threads while the test reads.
class RecordingReceiver : public VideoPlayerCallBack
{
public:
    enum Kind { OpenFailed, SdlFailed, TotalTime, StateChanged, SizeChanged, Frame };
    struct Event
    {
        Kind kind;
        int64_t value;     // code, microseconds, state or frame index
        bool hasVideo;
        bool hasAudio;
        std::shared_ptr<VideoFrame> frame;
        int64_t atMs;      // steady clock, milliseconds
    };

    void onOpenVideoFileFailed(const int& code) override;
    void onOpenSdlFailed(const int& code) override;
    void onTotalTimeChanged(const int64_t& uSec) override;
    void onPlayerStateChanged(const State& state, const bool& hasVideo, const bool& hasAudio) override;
    void onVideoSizeChanged(const int& width, const int& height) override;
    void onVideoFrame(std::shared_ptr<VideoFrame> videoFrame) override;

    std::vector<Event> events() const;
    std::vector<Event> frames() const;
    int count(Kind kind, int64_t value = -1) const;
    void clear();
    int callCount() const { return mCalls; }

    // While set, the Playing report blocks the play thread (before its read
    // loop starts) until release() is called.
    void holdOnPlaying(bool hold) { mHold = hold; }
    // While set, the next picture blocks the decode thread inside its
    // delivery (after it is recorded) until release() is called.
    void holdOnFrame(bool hold) { mHoldFrame = hold; }
    bool waitUntilHeld(int timeoutMs);
    void release();

    // Polls pred every few milliseconds; false on time-out.
    static bool waitFor(const std::function<bool()>& pred, int timeoutMs);
    static int64_t nowMs();

    // The frame number that the counting clips write into the luma plane.
    static int frameIndex(const VideoFrame& frame);

private:
    void add(Event e);
    void waitForRelease();

    mutable std::mutex mLock;
    std::condition_variable mReleased;
    std::vector<Event> mEvents;
    std::atomic<bool> mHold{false};
    std::atomic<bool> mHoldFrame{false};
    bool mHeld = false;         // guarded by mLock
    bool mReleaseFlag = false;  // guarded by mLock
    std::atomic<int> mCalls{0};
};
