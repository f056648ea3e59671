#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "VideoFrame.h"
#include "VideoPlayerCallBack.h"

class PlaybackSession;

// Preview player: opens one file or stream on a play thread and plays it
// (see PlaybackSession for the threads of one open file). Pictures are
// paced against the sound heard, or the wall clock without sound.
//
// Threads: the owner's thread calls the control operations; each start
// gets a play thread, which first closes the previous file. The receiver is
// called on the play thread and the video thread, never on the owner's.
//
// Releasing the player is always safe: the destructor quits the current
// file (also one still opening) and joins every thread before returning.
class VideoPlayer
{
public:
    using State = VideoPlayerCallBack::State;
    static constexpr State Playing = VideoPlayerCallBack::Playing;
    static constexpr State Pause = VideoPlayerCallBack::Pause;
    static constexpr State Stop = VideoPlayerCallBack::Stop;

    // Once per process: FFmpeg networking. Later calls do nothing.
    static bool initLibraries();

    VideoPlayer();
    ~VideoPlayer();
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    void setCallBack(VideoPlayerCallBack* callBack);

    // Only in state Stop: plays path (or the stored path when it is empty)
    // on a new play thread, which first closes the previous file. A file
    // that cannot be opened or has no picture is reported as failed.
    bool startPlayback(const std::string& path);
    // Plays the stored path again from the start.
    bool restartPlayback();
    bool pause();
    bool play();
    // Ends playback; with wait, returns once the read loop has ended.
    bool stop(bool wait);
    // Microseconds of media time; replaces a seek still pending. Ignored
    // when nothing is playing.
    void seek(int64_t uSec);
    double currentPositionSeconds() const;
    int64_t durationMicroseconds() const;

    // Benchmark option: with pacing off the video thread runs the same
    // code but never waits for a picture's due time, so it decodes, turns,
    // converts and delivers as fast as it can; no sound is played. On by
    // default; taken when a file is started.
    void setPacingEnabled(bool enabled);

    // Filters applied to the pictures after the display rotation (an FFmpeg
    // filter chain, empty for none), kept across files. While paused the
    // picture on screen is filtered again, without a seek. The hook (may
    // be null) works on each picture after the chain, on the engine's video
    // thread.
    void setPreviewFilter(const std::string& chain, std::shared_ptr<const PictureHook> hook = nullptr);

    // Of the current file: pictures handed to the receiver, and pictures
    // dropped because the one after them was due already (the machine fell
    // behind). 0 before a file has opened.
    int picturesShown() const;
    int picturesDropped() const;

    // The index of the video stream shown; -1 until a file with pictures
    // is open.
    int videoStreamIndex() const;

    // What the panel's button means, read from the current file's own
    // control (the one place its threads follow): whether it is paused
    // (also while it opens or shows the picture of a paused seek), and
    // whether it was stopped or has ended. Both false without a file.
    bool paused() const;
    bool ended() const;
    // The play state, read from the same control: Stop without an open
    // file (also while one opens, and once stopped or ended), else Pause or
    // Playing. Each change is reported to the receiver after it is made;
    // two reports made at about the same time (a pause as the file opens)
    // may arrive in either order, or twice, so a receiver shows this rather
    // than the value reported.
    State state() const;

private:
    class Reporter;
    friend class Reporter;
    void startSession();
    std::shared_ptr<PlaybackSession> currentSession() const;
    // Pause or play: the session follows at once; reported only when that
    // changed the state of an open file.
    bool switchPause(bool paused);
    static State stateOf(const std::shared_ptr<PlaybackSession>& session);
    void report(State s, bool hasVideo, bool hasAudio);

    std::unique_ptr<Reporter> m_reporter;          // set in the constructor, then only used
    std::string mSourcePath;                      // owner's thread only
    std::atomic<VideoPlayerCallBack*> callback;   // owner's thread; read by the engine threads
    std::atomic<bool> m_pacing;                    // owner's thread; read when a file opens
    std::string m_previewFilter;                   // owner's thread only
    std::shared_ptr<const PictureHook> m_previewHook; // owner's thread only

    mutable std::mutex m_lock;
    std::shared_ptr<PlaybackSession> m_session;    // guarded by m_lock; owner's thread replaces it
    std::thread m_playThread;                      // owner's thread; each new play thread joins the previous
};
