#include "PlaybackControl.h"

extern "C" {
#include <libavutil/time.h>
}

double PlaybackControl::now()
{
    return double(av_gettime_relative()) / 1000000.0;
}

void PlaybackControl::notify()
{
    // Taking the lock orders the wake-up after a waiter's check.
    { std::lock_guard<std::mutex> guard(mLock); }
    mChanged.notify_all();
}

void PlaybackControl::requestQuit()
{
    {
        std::lock_guard<std::mutex> guard(mLock);
        mQuit = true;
    }
    mChanged.notify_all();
}

bool PlaybackControl::setPaused(bool paused)
{
    {
        std::lock_guard<std::mutex> guard(mLock);
        if (!paused)
            mHold = false;
        if (mPaused == paused)
            return false;
        const double t = now();
        // The wall clock follows the sound up to the pause, so either one
        // reads the same position while paused.
        if (paused && mAudioOutput && mAudioClock.valid(mSeekSerial))
            mWallClock.set(mAudioClock.at(t), mSeekSerial, t);
        mAudioClock.setPaused(paused, t);
        mWallClock.setPaused(paused, t);
        mPaused = paused;
    }
    mChanged.notify_all();
    return true;
}

bool PlaybackControl::paused() const
{
    std::lock_guard<std::mutex> guard(mLock);
    return mPaused;
}

bool PlaybackControl::pausedAndSerial(int* serial) const
{
    std::lock_guard<std::mutex> guard(mLock);
    *serial = mSeekSerial;
    return mPaused;
}

void PlaybackControl::pictureShown(int serial, double pts)
{
    {
        std::lock_guard<std::mutex> guard(mLock);
        if (serial != mSeekSerial)
            return;
        if (mShownSerial != serial) {
            mShownSerial = serial;
            if (!(mAudioOutput && mAudioClock.valid(mSeekSerial))) {
                mWallClock.set(pts, serial, now());
                mWallClock.paused = mPaused;
            }
        }
        if (!mHold || mSeekPending)
            return;
        mHold = false;
    }
    mChanged.notify_all();
}

void PlaybackControl::requestSeek(int64_t targetUs)
{
    {
        std::lock_guard<std::mutex> guard(mLock);
        mSeekTargetUs = targetUs;
        mSeekPending = true;
    }
    mChanged.notify_all();
}

bool PlaybackControl::takeSeek(int64_t* targetUs)
{
    std::lock_guard<std::mutex> guard(mLock);
    if (!mSeekPending)
        return false;
    mSeekPending = false;
    *targetUs = mSeekTargetUs;
    return true;
}

void PlaybackControl::seekDone(double targetSec, int serial)
{
    {
        std::lock_guard<std::mutex> guard(mLock);
        const double t = now();
        mSeekSerial = serial;
        mSeekTargetSec = targetSec;
        mDropBefore = true;
        // The wall clock starts at the target at once: where the sound has
        // ended none will come to set the audio clock.
        mWallClock.set(targetSec, serial, t);
        mWallClock.paused = mPaused;
        mHold = mPaused;
        mReadEnded = false;
    }
    mChanged.notify_all();
}

bool PlaybackControl::beforeTarget(int serial, double endSec) const
{
    std::lock_guard<std::mutex> guard(mLock);
    return mDropBefore && serial == mSeekSerial && endSec < mSeekTargetSec;
}

void PlaybackControl::setAudioClock(double pts, int serial, double at)
{
    std::lock_guard<std::mutex> guard(mLock);
    if (serial != mSeekSerial || mPaused)
        return;
    mAudioClock.set(pts, serial, at);
    mAudioClock.paused = false;
}

void PlaybackControl::setAudioOutput(bool present)
{
    std::lock_guard<std::mutex> guard(mLock);
    mAudioOutput = present;
}

double PlaybackControl::masterClockLocked(double t)
{
    if (mAudioOutput && mAudioClock.valid(mSeekSerial)) {
        const double audio = mAudioClock.at(t);
        if (!mPaused)
            mWallClock.set(audio, mSeekSerial, t);
        return audio;
    }
    return mWallClock.at(t);
}

bool PlaybackControl::pictureLate(int serial, double pts)
{
    // Beyond this the clock has jumped rather than the machine fallen behind.
    constexpr double kOutOfSync = 10.0;
    std::lock_guard<std::mutex> guard(mLock);
    if (mPaused || mHold || serial != mSeekSerial || serial != mShownSerial)
        return false;
    const double behind = masterClockLocked(now()) - pts;
    return behind > 0 && behind < kOutOfSync;
}

double PlaybackControl::position()
{
    std::lock_guard<std::mutex> guard(mLock);
    double p = masterClockLocked(now());
    if (mReportedSerial == mSeekSerial && p < mReported)
        p = mReported;
    mReported = p;
    mReportedSerial = mSeekSerial;
    return p;
}

void PlaybackControl::startClocks(double pts)
{
    std::lock_guard<std::mutex> guard(mLock);
    mWallClock.set(pts, mSeekSerial, now());
    mWallClock.paused = mPaused;
    // Paused before the first picture: show it, then hold.
    mHold = mPaused;
}

void PlaybackControl::setReadEnded(bool ended)
{
    {
        std::lock_guard<std::mutex> guard(mLock);
        mReadEnded = ended;
    }
    mChanged.notify_all();
}

void PlaybackControl::setVideoDone(int serial)
{
    {
        std::lock_guard<std::mutex> guard(mLock);
        mVideoDone = serial;
    }
    mChanged.notify_all();
}

void PlaybackControl::setAudioDone(int serial)
{
    {
        std::lock_guard<std::mutex> guard(mLock);
        mAudioDone = serial;
    }
    mChanged.notify_all();
}

bool PlaybackControl::finishedLocked() const
{
    return mReadEnded && mVideoDone == mSeekSerial && (!mAudioOutput || mAudioDone == mSeekSerial);
}

void PlaybackControl::setPreviewFilter(const std::string& chain)
{
    {
        std::lock_guard<std::mutex> guard(mLock);
        if (chain == mPreviewFilter)
            return;
        mPreviewFilter = chain;
        ++mFilterGeneration;
    }
    mChanged.notify_all();
}

int PlaybackControl::previewFilter(std::string* chain) const
{
    std::lock_guard<std::mutex> guard(mLock);
    *chain = mPreviewFilter;
    return mFilterGeneration;
}
