#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "Decoder.h"
#include "FrameQueue.h"
#include "MediaInput.h"
#include "PacketQueue.h"
#include "PlaybackControl.h"
#include "SampleFifo.h"
#include "VideoFrame.h"

class AudioOutput;
class SoundDecodeThread;
class PictureConverter;
class VideoDecodeThread;
class VideoThread;

// Everything of one opened file: the input, both packet queues, both
// decoders, the picture queue and the sample fifo, the sound output, the
// video decode, video and sound decode threads, and the read loop that
// feeds them. run() is the play thread's whole work; control operations
// come from the owner's thread through control() and quit(). Destroying the
// session stops and joins everything it started.
class PlaybackSession
{
public:
    // How the session tells its owner; called on the play thread (frame()
    // on the video thread).
    class Reports
    {
    public:
        virtual ~Reports() = default;
        virtual void sdlFailed(PlaybackSession& s, int code) = 0;
        virtual void openFailed(PlaybackSession& s) = 0;
        virtual void totalTime(PlaybackSession& s, int64_t us) = 0;
        virtual void started(PlaybackSession& s, bool hasVideo, bool hasAudio) = 0;
        virtual void ended(PlaybackSession& s, bool hasVideo, bool hasAudio) = 0;
        virtual void frame(PlaybackSession& s, std::shared_ptr<VideoFrame> picture) = 0;
    };

    PlaybackSession(std::string path, Reports& reports, bool pacing);
    ~PlaybackSession();
    PlaybackSession(const PlaybackSession&) = delete;
    PlaybackSession& operator=(const PlaybackSession&) = delete;

    // Play thread: opens, reads until the end or quit, reports.
    void run();
    // Any thread: ends opening, reading and decoding.
    void quit();
    // Blocks until run() has returned.
    void waitUntilDone();

    PlaybackControl& control() { return m_control; }
    // Pictures handed out and pictures dropped for being late so far.
    int picturesShown() const;
    int picturesDropped() const;
    bool opened() const { return mOpened.load(); }
    bool hasAudio() const { return m_hasAudio.load(); }
    int64_t durationUs() const { return m_durationUs.load(); }
    int videoStreamIndex() const { return m_videoIndex.load(); }
    // Media seconds heard or shown, never below 0.
    double position();

private:
    bool open();
    void readLoop();
    bool queuesFull() const;
    void markDone();

    const std::string m_path;
    Reports& m_reports;
    const bool m_pacing;
    PlaybackControl m_control;
    MediaInput m_input;              // play thread only
    PacketQueue m_videoQueue;
    PacketQueue m_audioQueue;
    Decoder m_videoDecoder;          // video decode thread once started
    Decoder m_audioDecoder;          // sound decode thread once started
    FrameQueue m_pictures;           // video decode thread puts, video thread takes
    SampleFifo m_samples;            // sound decode thread puts, SDL's audio thread takes
    std::unique_ptr<PictureConverter> m_converter; // video thread once started
    std::unique_ptr<AudioOutput> m_audio;          // play thread creates; null without sound
    std::unique_ptr<SoundDecodeThread> m_soundDecode; // play thread creates with m_audio
    std::unique_ptr<VideoDecodeThread> m_videoDecode; // play thread creates
    std::unique_ptr<VideoThread> m_video;          // play thread creates; read by the owner once opened
    bool m_sdlStarted = false;                     // play thread
    std::atomic<bool> mOpened{false};             // play thread; read by the owner
    std::atomic<bool> m_hasAudio{false};           // play thread; read by the owner
    std::atomic<int64_t> m_durationUs{0};          // play thread; read by the owner
    std::atomic<int> m_videoIndex{-1};             // play thread; read by the owner

    std::mutex m_doneLock;
    std::condition_variable m_doneChanged;
    bool m_done = false;                           // guarded by m_doneLock; play thread raises
};
