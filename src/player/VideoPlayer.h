#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "PacketQueue.h"
#include "VideoFrame.h"
#include "VideoPlayerCallBack.h"

struct AVCodec;
struct AVCodecContext;
struct AVFilterContext;
struct AVFilterGraph;
struct AVFormatContext;
struct AVFrame;
struct AVStream;
struct SwrContext;

// Preview player: opens one file or stream, reads it on a play thread into
// two packet queues, decodes video on a decode thread and lets SDL pull the
// sound through audioCallback. Pictures are paced against the audio clock,
// or against the wall clock when there is no sound.
//
// Threads: the owner's thread calls the control operations; the play thread
// opens, reads, seeks and closes; the decode thread decodes and delivers
// pictures; SDL's audio thread runs audioCallback. Fields more than one of
// them touch are atomics; each notes its writers. Pointers to FFmpeg state
// are written only by the play thread (or the destructor) while no decode
// thread and no audio device exist, and only read while they do.
//
// Releasing the player is always safe: the destructor ends the play thread,
// the decode thread and the audio device before anything is freed. It is a
// large object (the sound staging buffer is inline); create it on the heap.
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
    // on a new play thread, which first closes the previous file.
    bool startPlayback(const std::string& path);
    // Plays the stored path again from the start.
    bool restartPlayback();
    bool pause();
    bool play();
    // Ends playback; with wait, returns once the read loop has ended.
    bool stop(bool wait);
    // Microseconds; ignored while another seek is pending or nothing is open.
    void seek(int64_t uSec);
    double currentPositionSeconds() const;
    int64_t durationMicroseconds() const;

    // Benchmark option: with pacing off the decode thread runs the same
    // code but never waits for a picture's due time, so it decodes, turns,
    // converts and delivers as fast as it can. On by default.
    void setPacingEnabled(bool enabled);

    // Fills exactly length bytes of stream; runs on SDL's audio thread.
    void audioCallback(uint8_t* stream, int length);
    // In-place gain on signed 16-bit little-endian samples.
    static void applyGain(uint8_t* samples, int length, int repeat, double gain);

    // Read directly by the player panel to choose what its button means.
    std::atomic<bool> mIsPause; // owner's thread (pause/play/seek hold), play thread (seek), decode thread (end of hold)
    std::atomic<bool> mIsQuit;  // owner's thread (stop/restart), play thread (open clears, close), decode thread (end of video)

private:
    struct PictureState; // the decode thread's graph and conversion state
    void spawnPlayThread();
    void playThread(uint64_t generation, const std::string& path);
    bool openVideoFile(const std::string& path);
    bool openAudio();
    void readVideoFile(uint64_t generation);
    void doSeek();
    void closeVideoFile();
    void releaseMedia();
    void decodeVideoThread();
    void decodeLoop(AVFrame* decoded);
    void waitUntilDue();
    void handleDecodedFrame(AVFrame* frame, PictureState& pic);
    int configure_video_filters(AVFilterGraph* graph, const char* filterSpec, AVFrame* frame);
    void deliverFrame(const uint8_t* i420, const int& width, const int& height);
    bool refillStaging();
    int convertDecodedAudio();

    void doPlayerStateChanged(State s);
    void doTotalTimeChanged(int64_t uSec);
    void doOpenSdlFailed(int code);
    void doOpenVideoFileFailed(int code);

    static int64_t nowMicroseconds();

    std::string mSourcePath;               // owner's thread only; each play thread gets a copy
    std::atomic<State> state;              // owner's thread and play thread
    std::atomic<int32_t> lastWidth;        // decode thread
    std::atomic<int32_t> lastHeight;       // decode thread
    std::atomic<bool> mute;                // constant false; read by the audio thread
    std::atomic<float> volume;             // constant 1.0; read by the audio thread

    std::atomic<bool> seekRequested;       // owner's thread raises, play thread clears
    std::atomic<int64_t> seekTarget;       // owner's thread, before raising seekRequested
    std::atomic<double> seekTargetSec;     // play thread; read by the decoders
    std::atomic<int32_t> seekFlagAudio;    // play thread raises, audio thread clears
    std::atomic<int32_t> seekFlagVideo;    // play thread raises, decode thread clears
    std::atomic<bool> mHoldAfterSeek;      // play thread raises, decode thread or play() clears
    // Held while mHoldAfterSeek and mIsPause change together (play(), the
    // seek's hold, the end of the hold), so that a resume can never be
    // undone by the end of a hold it had already cancelled.
    std::mutex mHoldLock;

    std::atomic<bool> mReadEnded;          // play thread
    std::atomic<bool> mFinished;           // play thread; polled by stop(true)
    std::atomic<bool> mDecodeDone;         // decode thread raises, play thread clears
    std::atomic<bool> mAudioOff;           // play thread, audio thread at quit
    std::atomic<bool> mOpened;             // play thread; read by seek()
    std::atomic<bool> mPacing;             // owner's thread; read by the decode thread
    std::atomic<bool> mHasVideo;           // play thread; read by every state report
    std::atomic<bool> mHasAudio;           // play thread; read by every state report

    std::atomic<int64_t> mClockBase;       // play thread (start, seek), owner's thread (play)
    std::atomic<int64_t> mPausedAt;        // owner's thread (pause), play thread (seek)
    std::atomic<int> mSeekSerial;          // play thread counts completed seeks; decoders read
    std::atomic<double> mAudioClockSec;    // audio thread, or decode thread on the wall clock
    std::atomic<double> mVideoClockSec;    // decode thread; play thread resets on seek
    std::atomic<int64_t> mDurationUs;      // play thread; read by durationMicroseconds()

    AVStream* videoStream;
    AVStream* audioStream;
    int32_t videoStreamIndex;
    int32_t audioStreamIndex;
    AVFormatContext* formatContext;
    AVCodecContext* videoCodecContext;
    const AVCodec* videoCodec;
    AVCodecContext* audioCodecContext;
    const AVCodec* audioCodec;

    // Sound conversion, used only by the audio thread once the device runs.
    AVFrame* decodedFrame;
    SwrContext* resampler;
    int32_t inSampleFormat;
    int32_t outSampleFormat;
    int32_t inSampleRate;
    int32_t outSampleRate;
    int32_t outChannels;
    int32_t stagingSize;
    int32_t stagingIndex;
    static constexpr int kStagingBytes = 768000;
    uint8_t stagingBuffer[kStagingBytes];

    // Rotation graph endpoints, used only by the decode thread.
    int32_t autoRotate;
    AVFilterContext* filterSource;
    AVFilterContext* filterSink;
    // Decode thread only: when the audio clock last moved, so that pacing
    // can carry on by the wall clock once the sound has run dry.
    double mStallClock;
    int64_t mStallSince;
    double mFallbackWritten;
    // The serial of the last FLUSH packet each decoder has taken: until it
    // matches mSeekSerial, what it decodes was read before the seek.
    int mVideoSerial;                      // decode thread only
    int mAudioSerial;                      // audio thread only (set before the device starts)
    bool mSdlStarted;                      // play thread (or destructor)

    PacketQueue videoQueue;
    PacketQueue audioQueue;
    uint32_t mAudioID;                     // play thread; 0 when no device is open

    std::atomic<VideoPlayerCallBack*> callback; // owner's thread; read by the engine threads

    std::atomic<uint64_t> mGeneration;     // owner's thread; a read loop of an older generation leaves
    std::thread mPlayThread;               // owner's thread; each new play thread joins the previous
    std::thread mDecodeThread;             // play thread starts and joins it
};
