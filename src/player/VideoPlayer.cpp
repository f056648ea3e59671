/*
 * Runs the preview player's control side. Each start builds a PlaybackSession, stores it as the
 * current one under m_lock, and runs it on a new play thread. That thread first joins the previous
 * play thread and drops the previous session. Every query and control call works on a shared_ptr
 * copy of the current session, so a session stays alive while it is asked even if a start replaces
 * it meanwhile. The nested Reporter turns a session's reports into receiver calls, and the
 * receiver is read atomically at each call, so clearing it silences every later report.
 */
#include "VideoPlayer.h"

#include "EngineLog.h"
#include "PlaybackSession.h"

#include <SDL.h>

#include <algorithm>
#include <mutex>

extern "C" {
#include <libavformat/avformat.h>
}

// Turns a session's reports into receiver calls; a session that is no
// longer the current one is not reported as started.
class VideoPlayer::Reporter : public PlaybackSession::Reports
{
public:
    explicit Reporter(VideoPlayer& player) : mPlayer(player) {}

    void sdlFailed(PlaybackSession&, int code) override
    {
        EngineLog::write(EngineLog::Debug, "VideoPlayer::doOpenSdlFailed %d", code);
        // The receiver is loaded once into cb, so a setCallBack(nullptr) on the owner's thread
        // between the test and the call cannot make the call go to null.
        if (VideoPlayerCallBack* cb = mPlayer.callback.load())
            cb->onOpenSdlFailed(code);
    }
    void openFailed(PlaybackSession&) override
    {
        EngineLog::write(EngineLog::Debug, "VideoPlayer::doOpenVideoFileFailed");
        const int code = 0;
        if (VideoPlayerCallBack* cb = mPlayer.callback.load())
            cb->onOpenVideoFileFailed(code);
    }
    void totalTime(PlaybackSession&, int64_t us) override
    {
        EngineLog::write(EngineLog::Debug, "VideoPlayer::doTotalTimeChanged %lld", static_cast<long long>(us));
        if (VideoPlayerCallBack* cb = mPlayer.callback.load())
            cb->onTotalTimeChanged(us);
    }
    void started(PlaybackSession& s, bool hasVideo, bool hasAudio) override
    {
        // A session replaced by a newer start, or already told to quit, may still finish opening
        // on its play thread; its start is dropped so the receiver never sees Playing or Pause for
        // a file that is no longer current.
        if (mPlayer.currentSession().get() != &s || s.control().quitting())
            return;
        // A pause made while opening is kept.
        mPlayer.report(s.control().paused() ? Pause : Playing, hasVideo, hasAudio);
    }
    void ended(PlaybackSession&, bool hasVideo, bool hasAudio) override
    {
        mPlayer.report(Stop, hasVideo, hasAudio);
    }
    void frame(PlaybackSession&, std::shared_ptr<VideoFrame> picture) override
    {
        if (VideoPlayerCallBack* cb = mPlayer.callback.load())
            cb->onVideoFrame(std::move(picture));
    }

private:
    VideoPlayer& mPlayer;
};

bool VideoPlayer::initLibraries()
{
    // call_once runs the setup a single time even when players are built on several threads at
    // once; every call returns true.
    static std::once_flag once;
    std::call_once(once, [] {
        avformat_network_init();
        // SIGINT and SIGTERM belong to the application, not to SDL.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    });
    return true;
}

VideoPlayer::VideoPlayer()
    : m_reporter(new Reporter(*this)), callback(nullptr),
      m_pacing(true)
{
    initLibraries();
}

VideoPlayer::~VideoPlayer()
{
    // Nobody is told about the shutdown: the receiver is usually the owner
    // and is being destroyed itself.
    callback.store(nullptr);
    // Taken out under the lock, so currentSession gives null from here on and any later query
    // reads Stop.
    std::shared_ptr<PlaybackSession> session;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        session = std::move(m_session);
    }
    if (session)
        session->quit();
    // Joining m_playThread also waits for every earlier play thread, because each one joins the
    // thread before it.
    if (m_playThread.joinable())
        m_playThread.join();
    // The last reference: joins the session's threads and frees it.
    session.reset();
}

void VideoPlayer::setCallBack(VideoPlayerCallBack* callBack)
{
    callback.store(callBack);
}

std::shared_ptr<PlaybackSession> VideoPlayer::currentSession() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_session;
}

void VideoPlayer::report(State s, bool hasVideo, bool hasAudio)
{
    EngineLog::write(EngineLog::Debug, "VideoPlayer::doPlayerStateChanged %d", int(s));
    if (VideoPlayerCallBack* cb = callback.load())
        cb->onPlayerStateChanged(s, hasVideo, hasAudio);
}

// ---------------------------------------------------------------- control

VideoPlayer::State VideoPlayer::stateOf(const std::shared_ptr<PlaybackSession>& session)
{
    // A session still opening reads as Stop even when a pause was already set on it; that pause
    // shows only once opened() is true.
    if (!session || !session->opened() || session->control().quitting())
        return Stop;
    return session->control().paused() ? Pause : Playing;
}

VideoPlayer::State VideoPlayer::state() const
{
    return stateOf(currentSession());
}

bool VideoPlayer::startPlayback(const std::string& path)
{
    // State is Stop also while a file is still opening, so a start then is accepted and replaces
    // the opening session.
    if (state() != Stop)
        return false;
    // An empty path keeps the stored one, so a second start with "" plays the last file again.
    if (!path.empty())
        mSourcePath = path;
    startSession();
    return true;
}

bool VideoPlayer::restartPlayback()
{
    // No state check: the current session, playing or not, is quit by startSession and the stored
    // path is opened anew.
    startSession();
    return true;
}

// Each play thread first closes the session before it (joining that one's
// play thread), so an old file is always released before the next opens.
void VideoPlayer::startSession()
{
    // Pacing and the preview filter are read here, so a setPacingEnabled made after this start
    // takes effect only with the next file.
    auto session = std::make_shared<PlaybackSession>(mSourcePath, *m_reporter, m_pacing.load());
    session->control().setPreviewFilter(m_previewFilter, m_previewHook);
    std::shared_ptr<PlaybackSession> previous;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        previous = std::move(m_session);
        m_session = session;
    }
    // Quit before the new thread starts, so the old read loop is already ending while the new play
    // thread waits to join its thread.
    if (previous)
        previous->quit();
    // The old std::thread is moved into the new lambda, which joins it, so m_playThread only ever
    // holds the newest thread and the destructor's single join waits for the whole chain.
    std::thread previousThread = std::move(m_playThread);
    m_playThread = std::thread([this, session, previous = std::move(previous),
                               previousThread = std::move(previousThread)]() mutable {
        if (previousThread.joinable())
            previousThread.join();
        if (previous) {
            // Read before reset, since previous is null afterwards; the Stop report uses these
            // values.
            const bool wasOpen = previous->opened();
            const bool hadAudio = previous->hasAudio();
            // Releases this thread's reference before run(), so the old file is let go before the
            // new one opens.
            previous.reset();
            // Closed: said with what the closed file had.
            if (wasOpen)
                report(Stop, true, hadAudio);
        }
        session->run();
    });
}

bool VideoPlayer::pause()
{
    return switchPause(true);
}

bool VideoPlayer::play()
{
    return switchPause(false);
}

bool VideoPlayer::switchPause(bool paused)
{
    std::shared_ptr<PlaybackSession> session = currentSession();
    // When setPaused returns false nothing is reported and false is returned.
    if (!session || !session->control().setPaused(paused))
        return false;
    // A pause while opening is kept and reported with the start.
    if (!session->opened() || session->control().quitting())
        return false;
    report(paused ? Pause : Playing, true, session->hasAudio());
    return true;
}

bool VideoPlayer::stop(bool wait)
{
    std::shared_ptr<PlaybackSession> session = currentSession();
    // Read before quit: afterwards stateOf always gives Stop, and the result could not tell
    // whether anything was playing.
    const bool wasStopped = stateOf(session) == Stop;
    if (session)
        session->quit();
    if (wasStopped)
        return false;
    // Without wait, stop returns as soon as quit is set, and the read loop may still be running.
    if (wait && session)
        session->waitUntilDone();
    return true;
}

void VideoPlayer::seek(int64_t uSec)
{
    std::shared_ptr<PlaybackSession> session = currentSession();
    // Negative times are clamped: seek(-5000) asks for 0.
    if (session && !session->control().quitting())
        session->control().requestSeek(std::max<int64_t>(uSec, 0));
}

bool VideoPlayer::paused() const
{
    std::shared_ptr<PlaybackSession> session = currentSession();
    return session && session->control().paused();
}

bool VideoPlayer::ended() const
{
    std::shared_ptr<PlaybackSession> session = currentSession();
    return session && session->control().quitting();
}

double VideoPlayer::currentPositionSeconds() const
{
    std::shared_ptr<PlaybackSession> session = currentSession();
    return session ? session->position() : 0.0;
}

int64_t VideoPlayer::durationMicroseconds() const
{
    std::shared_ptr<PlaybackSession> session = currentSession();
    return session ? session->durationUs() : 0;
}

int VideoPlayer::picturesShown() const
{
    std::shared_ptr<PlaybackSession> session = currentSession();
    return session ? session->picturesShown() : 0;
}

int VideoPlayer::picturesDropped() const
{
    std::shared_ptr<PlaybackSession> session = currentSession();
    return session ? session->picturesDropped() : 0;
}

int VideoPlayer::videoStreamIndex() const
{
    std::shared_ptr<PlaybackSession> session = currentSession();
    return session ? session->videoStreamIndex() : -1;
}

void VideoPlayer::setPreviewFilter(const std::string& chain, std::shared_ptr<const PictureHook> hook)
{
    // Stored first so every later startSession passes the chain and hook on, then forwarded to the
    // current session if there is one.
    m_previewFilter = chain;
    m_previewHook = hook;
    std::shared_ptr<PlaybackSession> session = currentSession();
    if (session)
        session->control().setPreviewFilter(chain, std::move(hook));
}

void VideoPlayer::setPacingEnabled(bool enabled)
{
    // Only read in startSession, so the running file keeps its pacing.
    m_pacing = enabled;
}
