#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

#include "Clock.h"

// What the threads of one open file share about where playback is and
// what it should do: quit, pause, the pending seek, the current seek's
// serial and target, both clocks and the end flags. One lock guards it all
// and one condition variable announces every change, so each thread waits
// for exactly what it needs instead of sleeping.
//
// Writers: the owner's thread (pause, resume, seek requests, quit, preview
// chain), the read loop (seeks taken and done, end of input), the video
// thread (end of the hold and of the pictures, the wall clock at a seek's
// first picture), SDL's audio thread (audio clock, end of the sound), and
// any reader of the master clock (the wall clock kept in step with the
// sound; the panel's last position). Each method takes mLock itself.
class PlaybackControl
{
public:
    // Wall time in seconds on a monotonic clock.
    static double now();

    void requestQuit();
    bool quitting() const { return mQuit.load(); }
    // For FFmpeg's interrupt callback, which must not take locks.
    const std::atomic<bool>* quitFlag() const { return &mQuit; }

    // Returns false when the flag already had that value. A resume also
    // ends the hold after a paused seek.
    bool setPaused(bool paused);
    bool paused() const;
    // Both at once, for the audio callback: whether paused, and the serial.
    bool pausedAndSerial(int* serial) const;
    // A seek made while paused holds: the pictures run until the first one
    // at the target has been shown, then the hold ends.
    // A picture of serial at pts has been shown: ends the hold once it is
    // one of the latest seek. The first of a serial starts the wall clock
    // at its time, as opening and seeking take a while.
    void pictureShown(int serial, double pts);

    // The newest target replaces a pending one.
    void requestSeek(int64_t targetUs);
    bool takeSeek(int64_t* targetUs);
    // The seek to targetSec (media seconds) has been made; pictures and
    // sound of serial start there.
    void seekDone(double targetSec, int serial);
    // A decoded picture or sound of serial ending before the seek's target
    // is dropped.
    bool beforeTarget(int serial, double endSec) const;

    // The audio thread's reading of the sound actually heard.
    void setAudioClock(double pts, int serial, double at);
    void setAudioOutput(bool present);
    // Whether a picture of serial at pts is behind the master clock while
    // playing (not paused, not holding, not before the serial's first
    // picture; not when the clock is off by more than a jump would explain).
    bool pictureLate(int serial, double pts);
    // The master clock as the panel reads it: never below an earlier
    // reading of the same seek, as the sound's clock jitters when the
    // audio thread runs late.
    double position();
    void startClocks(double pts);

    void setReadEnded(bool ended);
    void setVideoDone(int serial);
    void setAudioDone(int serial);

    // Filters the preview applies after the rotation (a filter chain in
    // FFmpeg's syntax; empty for none). A different chain starts a new
    // generation, which re-filters the shown picture while paused.
    void setPreviewFilter(const std::string& chain);
    // The chain and its generation.
    int previewFilter(std::string* chain) const;

    // Waits on the shared condition until pred (called under the lock)
    // holds or, with a positive timeout, until it passes. Returns pred.
    template <class Pred>
    bool waitFor(Pred pred, double timeoutSec = -1)
    {
        std::unique_lock<std::mutex> lock(mLock);
        if (timeoutSec < 0) {
            mChanged.wait(lock, pred);
            return true;
        }
        return mChanged.wait_for(lock, std::chrono::duration<double>(timeoutSec), pred);
    }
    // Wakes every waiter; used by the packet queues when a packet is taken.
    void notify();

    // For predicates running under the lock inside waitFor.
    bool pausedLocked() const { return mPaused; }
    bool holdingLocked() const { return mHold; }
    int seekSerialLocked() const { return mSeekSerial; }
    bool seekPendingLocked() const { return mSeekPending; }
    // The audio clock while the sound of the current seek runs, else the
    // wall clock kept in step with it; frozen while paused. Seconds of media.
    double masterClockLocked(double now);
    // The input has ended and both the pictures and the sound of the
    // current serial are out.
    bool finishedLocked() const;
    int filterGenerationLocked() const { return mFilterGeneration; }

private:
    mutable std::mutex mLock;
    std::condition_variable mChanged;
    std::atomic<bool> mQuit{false};  // written under mLock; read without it by the input's interrupt
    bool mPaused = false;            // guarded by mLock
    bool mHold = false;              // guarded by mLock
    bool mSeekPending = false;       // guarded by mLock
    int64_t mSeekTargetUs = 0;       // guarded by mLock
    int mSeekSerial = 0;             // guarded by mLock; the serial of the packet queues after the last seek
    double mSeekTargetSec = 0;       // guarded by mLock
    bool mDropBefore = false;        // guarded by mLock
    Clock mAudioClock;               // guarded by mLock
    Clock mWallClock;                // guarded by mLock
    bool mAudioOutput = false;       // guarded by mLock
    int mShownSerial = -1;           // guarded by mLock: the serial of the last picture shown
    double mReported = 0;            // guarded by mLock; the last position() of serial mReportedSerial
    int mReportedSerial = -1;        // guarded by mLock
    bool mReadEnded = false;         // guarded by mLock
    int mVideoDone = -1;             // guarded by mLock: serial whose pictures are all out
    int mAudioDone = -1;             // guarded by mLock: serial whose sound is all out
    std::string mPreviewFilter;      // guarded by mLock; the owner's thread writes
    int mFilterGeneration = 0;       // guarded by mLock; the owner's thread raises
};
