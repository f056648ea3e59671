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
constexpr int kEnoughPackets = 100;
// Decoded pictures kept ready ahead of the one due.
constexpr int kQueuedPictures = 3;
// Converted sound kept ready for the device: about 0.2 s at 48 kHz.
constexpr int kQueuedSoundBytes = 40 * 1024;

std::mutex& sdlInitLock()
{
    // SDL's subsystem start and stop are not thread-safe across players.
    static std::mutex lock;
    return lock;
}

} // namespace

PlaybackSession::PlaybackSession(std::string path, Reports& reports, bool pacing)
    : m_path(std::move(path)), m_reports(reports), m_pacing(pacing),
      m_videoDecoder(m_videoQueue), m_audioDecoder(m_audioQueue), m_pictures(kQueuedPictures), m_samples(kQueuedSoundBytes)
{
    m_pictures.setOnPut([this] { m_control.notify(); });
    m_videoQueue.setOnTaken([this] { m_control.notify(); });
    m_audioQueue.setOnTaken([this] { m_control.notify(); });
}

PlaybackSession::~PlaybackSession()
{
    quit();
    if (m_videoDecode)
        m_videoDecode->join();
    if (m_video)
        m_video->join();
    if (m_soundDecode)
        m_soundDecode->join();
    if (m_audio)
        m_audio->close();
    m_soundDecode.reset();
    m_videoDecode.reset();
    m_video.reset();
    m_audio.reset();
    if (m_sdlStarted) {
        std::lock_guard<std::mutex> guard(sdlInitLock());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void PlaybackSession::quit()
{
    m_control.requestQuit();
    m_videoQueue.abort();
    m_audioQueue.abort();
    m_pictures.abort();
    m_samples.abort();
}

int PlaybackSession::picturesShown() const
{
    return mOpened ? m_video->shown() : 0;
}

int PlaybackSession::picturesDropped() const
{
    return mOpened ? m_videoDecode->dropped() + m_video->dropped() : 0;
}

void PlaybackSession::waitUntilDone()
{
    std::unique_lock<std::mutex> lock(m_doneLock);
    m_doneChanged.wait(lock, [this] { return m_done; });
}

void PlaybackSession::markDone()
{
    {
        std::lock_guard<std::mutex> guard(m_doneLock);
        m_done = true;
    }
    m_doneChanged.notify_all();
}

double PlaybackSession::position()
{
    return std::max(0.0, m_control.position());
}

void PlaybackSession::run()
{
    if (open()) {
        m_reports.started(*this, true, m_hasAudio);
        readLoop();
        quit();
        m_reports.ended(*this, true, m_hasAudio);
    }
    // SDL keeps per-thread state for threads it did not create.
    SDL_TLSCleanup();
    markDone();
}

bool PlaybackSession::open()
{
    {
        std::lock_guard<std::mutex> guard(sdlInitLock());
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            EngineLog::write(EngineLog::Warning, "Could not initialize SDL - %s.", SDL_GetError());
            m_reports.sdlFailed(*this, -100);
            return false;
        }
    }
    m_sdlStarted = true;
    if (!m_input.open(m_path, m_control.quitFlag())) {
        // A stop during opening is not a failure to report.
        if (!m_control.quitting())
            m_reports.openFailed(*this);
        return false;
    }
    // Nothing to mark on a file without pictures (sound only, cover only).
    if (!m_input.videoStream() || !m_videoDecoder.open(m_input.videoStream())) {
        EngineLog::write(EngineLog::Info, "no picture to preview in %s", m_path.c_str());
        m_reports.openFailed(*this);
        return false;
    }
    m_durationUs = m_input.durationUs();
    m_videoIndex = m_input.videoIndex();
    m_reports.totalTime(*this, m_input.durationUs());

    // Unpaced (benchmarks) the pictures run ahead of any sound: none is played.
    AVStream* audio = m_pacing ? m_input.audioStream() : nullptr;
    if (audio) {
        if (m_audioDecoder.open(audio)) {
            m_hasAudio = true;
            m_audio.reset(new AudioOutput(m_control, m_samples, audio));
            if (m_audio->open() == AudioOutput::Opened) {
                m_soundDecode.reset(new SoundDecodeThread(m_control, m_audioDecoder, m_samples, audio,
                                                         m_input.startSeconds(), m_audio->rate()));
                m_soundDecode->start();
            } else {
                m_audio.reset();
                m_reports.sdlFailed(*this, -1);
            }
        }
    }
    if (m_control.quitting())
        return false;
    m_converter.reset(new PictureConverter(m_input.format(), m_input.videoStream()));
    m_converter->setTimeOffset(m_input.startSeconds());
    m_videoDecode.reset(new VideoDecodeThread(m_control, m_videoDecoder, m_videoQueue, m_pictures,
                                             m_input.videoStream(), m_input.startSeconds(), m_pacing));
    m_video.reset(new VideoThread(m_control, m_pictures, *m_converter, m_pacing,
                                 [this](std::shared_ptr<VideoFrame> picture) {
                                     m_reports.frame(*this, std::move(picture));
                                 }));
    m_control.startClocks(0);
    m_videoDecode->start();
    m_video->start();
    mOpened = true;
    return true;
}

bool PlaybackSession::queuesFull() const
{
    if (m_videoQueue.bytes() + m_audioQueue.bytes() > kMaxQueuedBytes)
        return true;
    return m_videoQueue.count() >= kEnoughPackets && (!m_audio || m_audioQueue.count() >= kEnoughPackets);
}

void PlaybackSession::readLoop()
{
    AVPacket* packet = av_packet_alloc();
    const int videoIndex = m_input.videoIndex();
    const int audioIndex = m_audio ? m_input.audioStream()->index : -1;
    bool ended = false;
    while (packet && !m_control.quitting()) {
        int64_t target = 0;
        if (m_control.takeSeek(&target)) {
            if (m_input.seek(target)) {
                const int serial = m_videoQueue.flush();
                m_audioQueue.flush();
                m_control.seekDone(double(target) / 1000000.0, serial);
                ended = false;
            } else {
                m_control.seekFailed();
            }
            continue;
        }
        if (ended) {
            // Until a seek, the quit, or both decoders have put out the rest
            // while playing: paused on the last picture, the file stays open.
            bool done = false;
            m_control.waitFor([&] {
                done = m_control.finishedLocked() && !m_control.pausedLocked() && !m_control.seekPendingLocked();
                return done || m_control.quitting() || m_control.seekPendingLocked();
            });
            if (done)
                break;
            continue;
        }
        if (queuesFull()) {
            m_control.waitFor([this] {
                return m_control.quitting() || m_control.seekPendingLocked() || !queuesFull();
            });
            continue;
        }
        const int ret = m_input.read(packet);
        if (ret < 0) {
            if (m_control.quitting())
                break;
            if (ret != AVERROR_EOF)
                EngineLog::write(EngineLog::Info, "reading stopped: %d", ret);
            // Empty packets ask the decoders for what they still hold.
            m_videoQueue.put(av_packet_alloc());
            if (m_audio)
                m_audioQueue.put(av_packet_alloc());
            m_control.setReadEnded(true);
            ended = true;
            continue;
        }
        const bool video = packet->stream_index == videoIndex;
        const bool audio = packet->stream_index == audioIndex;
        if ((video || audio) && packet->size > 0) {
            if (AVPacket* queued = av_packet_alloc()) {
                av_packet_move_ref(queued, packet);
                (video ? m_videoQueue : m_audioQueue).put(queued);
            }
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
}
