/*
 * Runs one media file from opening to its end on the play thread. open() starts SDL's audio
 * subsystem, opens the input and the video decoder, optionally builds the sound chain, then starts
 * the video decode and video threads. readLoop() fills the two packet queues until the input ends
 * or a quit arrives. Other threads reach the session only through mControl (seeks, pause, quit)
 * and quit(), which aborts every queue so any blocked thread wakes. The queue callbacks notify
 * mControl so the read loop's waits re-check their conditions.
 */
#include "PlaybackSession.h"

#include "AudioOutput.h"
#include "EngineLog.h"
#include "PictureConverter.h"
#include "SoundDecodeThread.h"
#include "VideoDecodeThread.h"
#include "VideoThread.h"

#include <SDL.h>

#include <algorithm>
#include <mutex>

extern "C" {
#include <libavformat/avformat.h>
}

namespace {

// Read-ahead: stop reading once the queues hold this much, or once each
// stream has this many packets queued (enough for low-bitrate files).
constexpr int64_t kMaxQueuedBytes = 15 * 1024 * 1024;
// The queues count as full when their bytes together pass 15 MiB (15728640), or when video holds
// at least 100 packets and sound, if played, holds at least 100 too.
constexpr int kEnoughPackets = 100;
// Decoded pictures kept ready ahead of the one due.
constexpr int kQueuedPictures = 3;
// Converted sound kept ready for the device: about 0.2 s at 48 kHz.
constexpr int kQueuedSoundBytes = 40 * 1024;

// A function-local static, so it is built on first use and shared by every session in the process.
std::mutex& sdlInitLock()
{
    // SDL's subsystem start and stop are not thread-safe across players.
    static std::mutex lock;
    return lock;
}

} // namespace

// The decoders keep references to the packet queues, so the queues must be constructed before
// them. The three callbacks wake the read loop's waitFor whenever a packet is taken or a picture
// is put.
PlaybackSession::PlaybackSession(std::string path, Reports& reports, bool pacing)
    : mPath(std::move(path)), mReports(reports), mPacing(pacing),
      mVideoDecoder(mVideoQueue), mAudioDecoder(mAudioQueue), mPictures(kQueuedPictures), mSamples(kQueuedSoundBytes)
{
    mPictures.setOnPut([this] { mControl.notify(); });
    mVideoQueue.setOnTaken([this] { mControl.notify(); });
    mAudioQueue.setOnTaken([this] { mControl.notify(); });
}

// quit() comes first so every put or take blocked on a queue returns and the threads can end. The
// threads are joined before the sound output is closed and before anything they use is destroyed.
// SDL audio is stopped only when open() started it, under the same lock that started it.
PlaybackSession::~PlaybackSession()
{
    quit();
    if (mVideoDecode)
        mVideoDecode->join();
    if (mVideo)
        mVideo->join();
    if (mSoundDecode)
        mSoundDecode->join();
    if (mAudio)
        mAudio->close();
    mSoundDecode.reset();
    mVideoDecode.reset();
    mVideo.reset();
    mAudio.reset();
    if (mSdlStarted) {
        std::lock_guard<std::mutex> guard(sdlInitLock());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// The quit flag is raised before the queues are aborted, so a thread woken by an abort already
// sees quitting().
void PlaybackSession::quit()
{
    mControl.requestQuit();
    mVideoQueue.abort();
    mAudioQueue.abort();
    mPictures.abort();
    mSamples.abort();
}

int PlaybackSession::picturesShown() const
{
    // mOpened is set last in open(), after mVideo and mVideoDecode exist, so a true value means
    // both pointers can be used.
    return mOpened ? mVideo->shown() : 0;
}

int PlaybackSession::picturesDropped() const
{
    return mOpened ? mVideoDecode->dropped() + mVideo->dropped() : 0;
}

void PlaybackSession::waitUntilDone()
{
    std::unique_lock<std::mutex> lock(mDoneLock);
    // mDone is only set under mDoneLock, so a waiter cannot miss the change between its check and
    // its wait.
    mDoneChanged.wait(lock, [this] { return mDone; });
}

void PlaybackSession::markDone()
{
    {
        std::lock_guard<std::mutex> guard(mDoneLock);
        mDone = true;
    }
    mDoneChanged.notify_all();
}

double PlaybackSession::position()
{
    // An early negative clock is clamped, e.g. -0.02 gives 0.
    return std::max(0.0, mControl.position());
}

void PlaybackSession::run()
{
    // started() and ended() are reported only for a successful open. markDone() runs on every
    // path, so waitUntilDone() also returns after a failed open.
    if (open()) {
        mReports.started(*this, true, mHasAudio);
        readLoop();
        // Stops the decode and video threads once reading is over, whether it ended by finishing
        // or by a quit.
        quit();
        mReports.ended(*this, true, mHasAudio);
    }
    // SDL keeps per-thread state for threads it did not create.
    SDL_TLSCleanup();
    markDone();
}

bool PlaybackSession::open()
{
    {
        std::lock_guard<std::mutex> guard(sdlInitLock());
        // On failure the code -100 is reported and mSdlStarted stays false, so the destructor does
        // not stop a subsystem this session never started.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            EngineLog::write(EngineLog::Warning, "Could not initialize SDL - %s.", SDL_GetError());
            mReports.sdlFailed(*this, -100);
            return false;
        }
    }
    mSdlStarted = true;
    // The quit flag is passed along so a quit() from another thread can end a slow open.
    if (!mInput.open(mPath, mControl.quitFlag())) {
        // A stop during opening is not a failure to report.
        if (!mControl.quitting())
            mReports.openFailed(*this);
        return false;
    }
    // Nothing to mark on a file without pictures (sound only, cover only).
    if (!mInput.videoStream() || !mVideoDecoder.open(mInput.videoStream())) {
        EngineLog::write(EngineLog::Info, "no picture to preview in %s", mPath.c_str());
        mReports.openFailed(*this);
        return false;
    }
    mDurationUs = mInput.durationUs();
    mVideoIndex = mInput.videoIndex();
    mReports.totalTime(*this, mInput.durationUs());

    // Unpaced (benchmarks) the pictures run ahead of any sound: none is played.
    AVStream* audio = mPacing ? mInput.audioStream() : nullptr;
    // If the sound decoder fails to open, playback goes on silently with mAudio null. If only the
    // device fails, sdlFailed(-1) is reported, mAudio is reset, and the read loop then drops sound
    // packets.
    if (audio) {
        if (mAudioDecoder.open(audio)) {
            mHasAudio = true;
            mAudio.reset(new AudioOutput(mControl, mSamples, audio));
            if (mAudio->open() == AudioOutput::Opened) {
                mSoundDecode.reset(new SoundDecodeThread(mControl, mAudioDecoder, mSamples, audio,
                                                         mInput.startSeconds(), mAudio->rate()));
                mSoundDecode->start();
            } else {
                mAudio.reset();
                mReports.sdlFailed(*this, -1);
            }
        }
    }
    // A quit during the sound setup stops here, before any video thread exists; mOpened stays
    // false.
    if (mControl.quitting())
        return false;
    mConverter.reset(new PictureConverter(mInput.format(), mInput.videoStream()));
    mConverter->setTimeOffset(mInput.startSeconds());
    mVideoDecode.reset(new VideoDecodeThread(mControl, mVideoDecoder, mVideoQueue, mPictures,
                                             mInput.videoStream(), mInput.startSeconds(), mPacing));
    mVideo.reset(new VideoThread(mControl, mPictures, *mConverter, mPacing,
                                 [this](std::shared_ptr<VideoFrame> picture) {
                                     mReports.frame(*this, std::move(picture));
                                 }));
    mControl.startClocks(0);
    mVideoDecode->start();
    mVideo->start();
    // Set only after both video threads have started, so the owner never sees a half-built
    // session.
    mOpened = true;
    return true;
}

bool PlaybackSession::queuesFull() const
{
    if (mVideoQueue.bytes() + mAudioQueue.bytes() > kMaxQueuedBytes)
        return true;
    // Example: 100 video packets and 40 sound packets, 3 MB in all, are not full while sound is
    // played, but are full without mAudio.
    return mVideoQueue.count() >= kEnoughPackets && (!mAudio || mAudioQueue.count() >= kEnoughPackets);
}

void PlaybackSession::readLoop()
{
    AVPacket* packet = av_packet_alloc();
    const int videoIndex = mInput.videoIndex();
    // Without a sound output the index is -1, which matches no packet, so sound packets are
    // unreferenced and never queued.
    const int audioIndex = mAudio ? mInput.audioStream()->index : -1;
    bool ended = false;
    while (packet && !mControl.quitting()) {
        int64_t target = 0;
        if (mControl.takeSeek(&target)) {
            // flush() empties the video queue and returns the serial that later packets belong to,
            // and seekDone() gets it. The target is in microseconds, so 5000000 becomes 5.0 s. A
            // failed seek leaves the queues and the ended state as they were.
            if (mInput.seek(target)) {
                const int serial = mVideoQueue.flush();
                mAudioQueue.flush();
                mControl.seekDone(double(target) / 1000000.0, serial);
                ended = false;
            }
            continue;
        }
        if (ended) {
            // Until a seek, the quit, or both decoders have put out the rest
            // while playing: paused on the last picture, the file stays open.
            bool done = false;
            // The wait wakes on a seek or a quit, or when the decoders are finished while not
            // paused. A finished stream that is paused keeps the file open, so a later seek can
            // still play.
            mControl.waitFor([&] {
                done = mControl.finishedLocked() && !mControl.pausedLocked() && !mControl.seekPendingLocked();
                return done || mControl.quitting() || mControl.seekPendingLocked();
            });
            if (done)
                break;
            continue;
        }
        if (queuesFull()) {
            // Waits for a packet to be taken (through the setOnTaken callbacks), a seek or a quit,
            // then loops again so a pending seek is handled first.
            mControl.waitFor([this] {
                return mControl.quitting() || mControl.seekPendingLocked() || !queuesFull();
            });
            continue;
        }
        const int ret = mInput.read(packet);
        if (ret < 0) {
            // A read cut short by a quit is not treated as the file's end.
            if (mControl.quitting())
                break;
            if (ret != AVERROR_EOF)
                EngineLog::write(EngineLog::Info, "reading stopped: %d", ret);
            // Empty packets ask the decoders for what they still hold.
            mVideoQueue.put(av_packet_alloc());
            if (mAudio)
                mAudioQueue.put(av_packet_alloc());
            // The loop keeps running after the end, so a later seek can resume reading.
            mControl.setReadEnded(true);
            ended = true;
            continue;
        }
        const bool video = packet->stream_index == videoIndex;
        const bool audio = packet->stream_index == audioIndex;
        if ((video || audio) && packet->size > 0) {
            // av_packet_move_ref() hands the payload to the queued packet and leaves packet blank.
            // If that allocation fails, the packet is simply dropped.
            if (AVPacket* queued = av_packet_alloc()) {
                av_packet_move_ref(queued, packet);
                (video ? mVideoQueue : mAudioQueue).put(queued);
            }
        }
        // Releases the payload of any packet that was not queued: other streams and empty packets.
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
}
