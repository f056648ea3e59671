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

    PlaybackControl& control() { return mControl; }
    // Pictures handed out and pictures dropped for being late so far.
    int picturesShown() const;
    int picturesDropped() const;
    bool opened() const { return mOpened.load(); }
    bool hasAudio() const { return mHasAudio.load(); }
    int64_t durationUs() const { return mDurationUs.load(); }
    int videoStreamIndex() const { return mVideoIndex.load(); }
    // Media seconds heard or shown, never below 0.
    double position();

private:
    bool open();
    void readLoop();
    bool queuesFull() const;
    void markDone();

    const std::string mPath;
    Reports& mReports;
    const bool mPacing;
    PlaybackControl mControl;
    MediaInput mInput;              // play thread only
    PacketQueue mVideoQueue;
    PacketQueue mAudioQueue;
    Decoder mVideoDecoder;          // video decode thread once started
    Decoder mAudioDecoder;          // sound decode thread once started
    FrameQueue mPictures;           // video decode thread puts, video thread takes
    SampleFifo mSamples;            // sound decode thread puts, SDL's audio thread takes
    std::unique_ptr<PictureConverter> mConverter; // video thread once started
    std::unique_ptr<AudioOutput> mAudio;          // play thread creates; null without sound
    std::unique_ptr<SoundDecodeThread> mSoundDecode; // play thread creates with mAudio
    std::unique_ptr<VideoDecodeThread> mVideoDecode; // play thread creates
    std::unique_ptr<VideoThread> mVideo;          // play thread creates; read by the owner once opened
    bool mSdlStarted = false;                     // play thread
    std::atomic<bool> mOpened{false};             // play thread; read by the owner
    std::atomic<bool> mHasAudio{false};           // play thread; read by the owner
    std::atomic<int64_t> mDurationUs{0};          // play thread; read by the owner
    std::atomic<int> mVideoIndex{-1};             // play thread; read by the owner

    std::mutex mDoneLock;
    std::condition_variable mDoneChanged;
    bool mDone = false;                           // guarded by mDoneLock; play thread raises
};
