/*
 * Implements the shared playback state: each method changes it under m_lock and then wakes every
 * waiter outside the lock. Seeks run from requestSeek through takeSeek to seekDone or seekFailed,
 * and seekDone switches the current serial, so readings of older serials are ignored. The master
 * clock is the audio clock while the sound leads and the wall clock otherwise; reading the audio
 * clock keeps the wall clock in step, so playback continues smoothly if the sound ends first.
 */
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
    { std::lock_guard<std::mutex> guard(m_lock); }
    m_changed.notify_all();
}

void PlaybackControl::requestQuit()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_quit = true;
    }
    m_changed.notify_all();
}

bool PlaybackControl::setPaused(bool paused)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Cleared before the equality check, so a resume ends a hold even when the flag is already
        // false.
        if (!paused)
            m_hold = false;
        if (m_paused == paused)
            return false;
        const double t = now();
        // The wall clock follows the sound up to the pause, so either one
        // reads the same position while paused.
        if (paused && soundLeadsLocked())
            m_wallClock.set(m_audioClock.at(t), m_seekSerial, t);
        // Both clocks freeze or resume at the same instant t.
        m_audioClock.setPaused(paused, t);
        m_wallClock.setPaused(paused, t);
        m_paused = paused;
    }
    m_changed.notify_all();
    return true;
}

bool PlaybackControl::paused() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_paused;
}

bool PlaybackControl::soundWaits(int* serial) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    *serial = m_seekSerial;
    // After a seek the sound also waits until the serial's first picture is shown, unless the
    // serial's pictures are already all out.
    return m_paused || (m_shownSerial != m_seekSerial && m_videoDone != m_seekSerial);
}

void PlaybackControl::pictureShown(int serial, double pts)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Pictures of an older seek change nothing.
        if (serial != m_seekSerial)
            return;
        const bool first = m_shownSerial != serial;
        m_shownSerial = serial;
        // A silent clip has nothing to keep in step with: a picture shown
        // late (a busy moment) makes it run that much longer, rather than
        // the pictures after it being dropped to catch up.
        const double t = now();
        // A picture at 5.00 shown when the wall clock reads 5.08 moves the clock back to 5.00.
        if (!soundLeadsLocked() && (first || m_wallClock.at(t) > pts)) {
            m_wallClock.set(pts, serial, t);
            m_wallClock.paused = m_paused;
        }
        // The hold stays while a newer seek is pending, as this picture is not at that seek's
        // target.
        if (!m_hold || m_seekPending)
            return;
        m_hold = false;
    }
    m_changed.notify_all();
}

void PlaybackControl::requestSeek(int64_t targetUs)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_seekTargetUs = targetUs;
        m_seekPending = true;
        m_seekInFlight = true;
    }
    m_changed.notify_all();
}

bool PlaybackControl::takeSeek(int64_t* targetUs)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_seekPending)
        return false;
    m_seekPending = false;
    *targetUs = m_seekTargetUs;
    return true;
}

void PlaybackControl::seekFailed()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Still in flight only if another request arrived while this one was being tried.
        m_seekInFlight = m_seekPending;
    }
    m_changed.notify_all();
}

void PlaybackControl::seekDone(double targetSec, int serial)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        const double t = now();
        m_seekSerial = serial;
        m_seekTargetSec = targetSec;
        m_seekInFlight = m_seekPending;
        // From now on, decoded output of this serial ending before the target is dropped.
        m_dropBefore = true;
        // The wall clock starts at the target at once: where the sound has
        // ended none will come to set the audio clock.
        m_wallClock.set(targetSec, serial, t);
        m_wallClock.paused = m_paused;
        // A seek made while paused holds until its first picture is shown.
        m_hold = m_paused;
        mReadEnded = false;
    }
    m_changed.notify_all();
}

bool PlaybackControl::beforeTarget(int serial, double endSec) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    // With target 12.0, a picture ending at 11.96 is dropped and one ending at 12.0 is kept.
    return m_dropBefore && serial == m_seekSerial && endSec < m_seekTargetSec;
}

void PlaybackControl::setAudioClock(double pts, int serial, double at)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // Ignored while paused, so the frozen audio clock is not moved.
    if (serial != m_seekSerial || m_paused)
        return;
    m_audioClock.set(pts, serial, at);
    m_audioClock.paused = false;
}

void PlaybackControl::setAudioOutput(bool present)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_audioOutput = present;
}

double PlaybackControl::masterClockLocked(double t)
{
    if (soundLeadsLocked()) {
        const double audio = m_audioClock.at(t);
        // The wall clock is left frozen while paused, as setPaused already set it.
        if (!m_paused)
            m_wallClock.set(audio, m_seekSerial, t);
        return audio;
    }
    return m_wallClock.at(t);
}

bool PlaybackControl::pictureLate(int serial, double pts)
{
    // Beyond this the clock has jumped rather than the machine fallen behind.
    constexpr double kOutOfSync = 10.0;
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_paused || m_hold || serial != m_seekSerial || serial != m_shownSerial || !soundLeadsLocked())
        return false;
    const double behind = masterClockLocked(now()) - pts;
    // E.g. clock 5.30 and pts 5.25 is late; 12 seconds behind counts as a jump and is not.
    return behind > 0 && behind < kOutOfSync;
}

double PlaybackControl::position()
{
    std::lock_guard<std::mutex> guard(m_lock);
    double p = masterClockLocked(now());
    // Within one serial a reading of 3.19 after 3.21 returns 3.21; a new serial starts afresh.
    if (m_reportedSerial == m_seekSerial && p < m_reported)
        p = m_reported;
    m_reported = p;
    m_reportedSerial = m_seekSerial;
    return p;
}

void PlaybackControl::startClocks(double pts)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_wallClock.set(pts, m_seekSerial, now());
    m_wallClock.paused = m_paused;
    // Paused before the first picture: show it, then hold.
    m_hold = m_paused;
}

void PlaybackControl::setReadEnded(bool ended)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        mReadEnded = ended;
    }
    m_changed.notify_all();
}

void PlaybackControl::setVideoDone(int serial)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_videoDone = serial;
    }
    m_changed.notify_all();
}

void PlaybackControl::setAudioDone(int serial)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_audioDone = serial;
    }
    m_changed.notify_all();
}

bool PlaybackControl::finishedLocked() const
{
    // The sound counts only when there is an audio output.
    return mReadEnded && m_videoDone == m_seekSerial && (!m_audioOutput || m_audioDone == m_seekSerial);
}

void PlaybackControl::setPreviewFilter(const std::string& chain, std::shared_ptr<const PictureHook> hook)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Hooks compare by pointer, so an equal but separately made hook still starts a new
        // generation.
        if (chain == m_previewFilter && hook == m_previewHook)
            return;
        m_previewFilter = chain;
        m_previewHook = std::move(hook);
        ++m_filterGeneration;
    }
    m_changed.notify_all();
}

int PlaybackControl::previewFilter(std::string* chain, std::shared_ptr<const PictureHook>* hook) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    *chain = m_previewFilter;
    if (hook)
        *hook = m_previewHook;
    return m_filterGeneration;
}
