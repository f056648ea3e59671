#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "Clock.h"
#include "VideoFrame.h"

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
// sound; the panel's last position). Each method takes m_lock itself.
class PlaybackControl
{
public:
    // Wall time in seconds on a monotonic clock.
    static double now();

    void requestQuit();
    bool quitting() const { return m_quit.load(); }
    // For FFmpeg's interrupt callback, which must not take locks.
    const std::atomic<bool>* quitFlag() const { return &m_quit; }

    // Returns false when the flag already had that value. A resume also
    // ends the hold after a paused seek.
    bool setPaused(bool paused);
    bool paused() const;
    // For the audio callback: whether the sound must stay silent now, and
    // the serial. It waits while paused, and after opening or a seek until
    // the serial's first picture is on screen (or its pictures are all
    // out): decoding that picture may take longer than a few pictures last,
    // and sound started meanwhile would leave them all late.
    bool soundWaits(int* serial) const;
    // A seek made while paused holds: the pictures run until the first one
    // at the target has been shown, then the hold ends.
    // A picture of serial at pts has been shown: ends the hold once it is
    // one of the latest seek. The first of a serial starts the wall clock
    // at its time, as opening and seeking take a while; while the wall
    // clock leads, a late picture sets it back to its own time.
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
    // Whether a picture of serial at pts is behind the sound's clock while
    // playing (not paused, not holding, not before the serial's first
    // picture; not when the clock is off by more than a jump would explain).
    // Never while the wall clock leads: with no sound to keep up with, a
    // picture is better shown a little late than not at all.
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
    // generation, which re-filters the shown picture while paused. The
    // hook (may be null) runs on each picture after the chain; a different
    // one starts a new generation too.
    void setPreviewFilter(const std::string& chain, std::shared_ptr<const PictureHook> hook = nullptr);
    // The chain, the hook and their generation.
    int previewFilter(std::string* chain, std::shared_ptr<const PictureHook>* hook = nullptr) const;

    // Waits on the shared condition until pred (called under the lock)
    // holds or, with a positive timeout, until it passes. Returns pred.
    template <class Pred>
    bool waitFor(Pred pred, double timeoutSec = -1)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        if (timeoutSec < 0) {
            m_changed.wait(lock, pred);
            return true;
        }
        return m_changed.wait_for(lock, std::chrono::duration<double>(timeoutSec), pred);
    }
    // Wakes every waiter; used by the packet queues when a packet is taken.
    void notify();

    // For predicates running under the lock inside waitFor.
    bool pausedLocked() const { return m_paused; }
    bool holdingLocked() const { return m_hold; }
    int seekSerialLocked() const { return m_seekSerial; }
    bool seekPendingLocked() const { return m_seekPending; }
    // From the request until the read loop has made the seek or given it up:
    // pictures of the old position are not shown any more meanwhile.
    bool seekInFlightLocked() const { return m_seekInFlight; }
    void seekFailed();
    // The audio clock while the sound of the current seek runs, else the
    // wall clock kept in step with it; frozen while paused. Seconds of media.
    double masterClockLocked(double now);
    // Whether the sound's clock leads (else the wall clock, also once the
    // sound has ended before the pictures): only then are late pictures
    // dropped.
    bool soundLeadsLocked() const
    {
        return m_audioOutput && m_audioClock.valid(m_seekSerial) && m_audioDone != m_seekSerial;
    }
    // Whether the current serial's first picture has been shown.
    bool firstShownLocked() const { return m_shownSerial == m_seekSerial; }
    // The input has ended and both the pictures and the sound of the
    // current serial are out.
    bool finishedLocked() const;
    int filterGenerationLocked() const { return m_filterGeneration; }

private:
    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    std::atomic<bool> m_quit{false};  // written under m_lock; read without it by the input's interrupt
    bool m_paused = false;            // guarded by m_lock
    bool m_hold = false;              // guarded by m_lock
    bool m_seekPending = false;       // guarded by m_lock
    bool m_seekInFlight = false;      // guarded by m_lock
    int64_t m_seekTargetUs = 0;       // guarded by m_lock
    int m_seekSerial = 0;             // guarded by m_lock; the serial of the packet queues after the last seek
    double m_seekTargetSec = 0;       // guarded by m_lock
    bool m_dropBefore = false;        // guarded by m_lock
    Clock m_audioClock;               // guarded by m_lock
    Clock m_wallClock;                // guarded by m_lock
    bool m_audioOutput = false;       // guarded by m_lock
    int m_shownSerial = -1;           // guarded by m_lock: the serial of the last picture shown
    double m_reported = 0;            // guarded by m_lock; the last position() of serial m_reportedSerial
    int m_reportedSerial = -1;        // guarded by m_lock
    bool mReadEnded = false;         // guarded by m_lock
    int m_videoDone = -1;             // guarded by m_lock: serial whose pictures are all out
    int m_audioDone = -1;             // guarded by m_lock: serial whose sound is all out
    std::string m_previewFilter;      // guarded by m_lock; the owner's thread writes
    std::shared_ptr<const PictureHook> m_previewHook; // guarded by m_lock; the owner's thread writes
    int m_filterGeneration = 0;       // guarded by m_lock; the owner's thread raises
};
