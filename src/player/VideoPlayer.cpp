#include "VideoPlayer.h"

#include <QDebug>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavformat/avformat.h>
#include <libavutil/avstring.h>
#include <libavutil/display.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libavutil/time.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace {

// SDL's subsystem start and stop and its device open and close are not
// thread-safe, and several players may open or close at the same time.
std::mutex& sdlLock()
{
    static std::mutex lock;
    return lock;
}

void sleepMs(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::string errorText(int code)
{
    char text[128];
    av_strerror(code, text, sizeof text);
    return text;
}

void sdlAudioCallback(void* userdata, Uint8* stream, int length)
{
    static_cast<VideoPlayer*>(userdata)->audioCallback(stream, length);
}

// The stream's display rotation in degrees, clockwise, in [0, 360).
double displayRotation(AVStream* stream)
{
    const auto* matrix = reinterpret_cast<const int32_t*>(
        av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr));
    double theta = 0;
    if (matrix) {
        const double angle = av_display_rotation_get(matrix);
        if (!std::isnan(angle))
            theta = -angle;
    }
    theta -= 360 * std::floor(theta / 360 + 0.9 / 360);
    if (std::fabs(theta - 90 * std::round(theta / 90)) > 2)
        av_log(nullptr, AV_LOG_WARNING,
               "Odd rotation angle.\n"
               "A sample of this file would help the FFmpeg developers; "
               "the picture is turned by a general rotation.\n");
    return theta;
}

// Pacing switches to the wall clock when the audio queue is empty and the
// audio clock has not moved for this long (a few audio packets' worth).
constexpr int64_t kAudioStallUs = 300000;

} // namespace

// The decode thread's picture path, rebuilt when the picture changes.
struct VideoPlayer::PictureState
{
    AVFilterGraph* graph = nullptr;
    int graphWidth = 0;
    int graphHeight = 0;
    int graphFormat = -2;
    AVFrame* filtered = nullptr;
    uint8_t* outBuffer = nullptr;
    uint8_t* outData[4] = {};
    int outLinesize[4] = {};
    int outWidth = 0;
    int outHeight = 0;
    int outFormat = -1;
    SwsContext* scaler = nullptr;
    // Odd sizes: the converted chroma planes are ((w + 1) / 2) wide, but a
    // VideoFrame holds (w / 2) x (h / 2) planes at w*h and w*h*5/4, so the
    // planes are copied one by one into this buffer in that layout.
    uint8_t* packed = nullptr;

    ~PictureState()
    {
        avfilter_graph_free(&graph);
        av_frame_free(&filtered);
        av_free(outBuffer);
        sws_freeContext(scaler);
        std::free(packed);
    }
};

bool VideoPlayer::initLibraries()
{
    static std::once_flag once;
    std::call_once(once, [] { avformat_network_init(); });
    return true;
}

VideoPlayer::VideoPlayer()
    : mIsPause(false), mIsQuit(false),
      state(Stop), lastWidth(0), lastHeight(0), mute(false), volume(1.0f),
      seekRequested(false), seekTarget(0), seekTargetSec(0), seekFlagAudio(0), seekFlagVideo(0),
      mHoldAfterSeek(false), mReadEnded(false), mFinished(false), mDecodeDone(false),
      mAudioOff(false), mOpened(false), mPacing(true), mHasVideo(false), mHasAudio(false),
      mClockBase(0), mPausedAt(0), mSeekSerial(0), mAudioClockSec(0), mVideoClockSec(0), mDurationUs(0),
      videoStream(nullptr), audioStream(nullptr), videoStreamIndex(-1), audioStreamIndex(-1),
      formatContext(nullptr), videoCodecContext(nullptr), videoCodec(nullptr),
      audioCodecContext(nullptr), audioCodec(nullptr),
      decodedFrame(nullptr), resampler(nullptr),
      inSampleFormat(AV_SAMPLE_FMT_NONE), outSampleFormat(AV_SAMPLE_FMT_S16),
      inSampleRate(0), outSampleRate(0), outChannels(2), stagingSize(0), stagingIndex(0),
      autoRotate(1), filterSource(nullptr), filterSink(nullptr),
      mStallClock(0), mStallSince(0), mFallbackWritten(-1), mVideoSerial(0), mAudioSerial(0),
      mSdlStarted(false),
      mAudioID(0), callback(nullptr), mGeneration(0)
{
}

VideoPlayer::~VideoPlayer()
{
    // Nobody is told about the shutdown: the receiver is usually the owner
    // and is being destroyed itself.
    callback.store(nullptr);
    ++mGeneration;
    mIsQuit = true;
    if (mPlayThread.joinable())
        mPlayThread.join();
    if (mOpened)
        closeVideoFile();
}

void VideoPlayer::setCallBack(VideoPlayerCallBack* callBack)
{
    callback.store(callBack);
}

int64_t VideoPlayer::nowMicroseconds()
{
    return av_gettime_relative();
}

// ---------------------------------------------------------------- control

bool VideoPlayer::startPlayback(const std::string& path)
{
    if (state != Stop)
        return false;
    if (!path.empty())
        mSourcePath = path;
    spawnPlayThread();
    return true;
}

bool VideoPlayer::restartPlayback()
{
    mIsQuit = true;
    if (state != Stop)
        state = Stop;
    spawnPlayThread();
    return true;
}

// Each play thread first waits for the one before it, so an old read loop
// has always left before its input is closed and the new file opened.
void VideoPlayer::spawnPlayThread()
{
    const uint64_t generation = ++mGeneration;
    std::thread previous = std::move(mPlayThread);
    mPlayThread = std::thread(
        [this, generation, path = mSourcePath, previous = std::move(previous)]() mutable {
            if (previous.joinable())
                previous.join();
            playThread(generation, path);
        });
}

bool VideoPlayer::pause()
{
    std::fprintf(stderr, "%s mIsPause=%d \n", "VideoPlayer::pause", int(mIsPause.load()));
    mIsPause = true;
    if (state != Playing)
        return false;
    mPausedAt = nowMicroseconds();
    state = Pause;
    doPlayerStateChanged(Pause);
    return true;
}

bool VideoPlayer::play()
{
    {
        std::lock_guard<std::mutex> guard(mHoldLock);
        mHoldAfterSeek = false;
        mIsPause = false;
    }
    if (state != Pause)
        return false;
    mClockBase.fetch_add(nowMicroseconds() - mPausedAt.load());
    state = Playing;
    doPlayerStateChanged(Playing);
    return true;
}

bool VideoPlayer::stop(bool wait)
{
    mIsQuit = true;
    if (state == Stop)
        return false;
    state = Stop;
    if (wait) {
        while (!mFinished)
            sleepMs(3);
    }
    return true;
}

void VideoPlayer::seek(int64_t uSec)
{
    if (!mOpened || seekRequested)
        return;
    seekTarget = uSec;
    seekRequested = true;
}

double VideoPlayer::currentPositionSeconds() const
{
    return mAudioClockSec;
}

int64_t VideoPlayer::durationMicroseconds() const
{
    return mDurationUs;
}

void VideoPlayer::setPacingEnabled(bool enabled)
{
    mPacing = enabled;
}

// ----------------------------------------------------------- notifications

void VideoPlayer::doPlayerStateChanged(State s)
{
    std::fprintf(stderr, "%s \n", "VideoPlayer::doPlayerStateChanged");
    const bool hasVideo = mHasVideo;
    const bool hasAudio = mHasAudio;
    if (VideoPlayerCallBack* cb = callback.load())
        cb->onPlayerStateChanged(s, hasVideo, hasAudio);
}

void VideoPlayer::doTotalTimeChanged(int64_t uSec)
{
    std::fprintf(stderr, "%s \n", "VideoPlayer::doTotalTimeChanged");
    if (VideoPlayerCallBack* cb = callback.load())
        cb->onTotalTimeChanged(uSec);
}

void VideoPlayer::doOpenSdlFailed(int code)
{
    std::fprintf(stderr, "%s \n", "VideoPlayer::doOpenSdlFailed");
    if (VideoPlayerCallBack* cb = callback.load())
        cb->onOpenSdlFailed(code);
}

void VideoPlayer::doOpenVideoFileFailed(int code)
{
    std::fprintf(stderr, "%s \n", "VideoPlayer::doOpenVideoFileFailed");
    if (VideoPlayerCallBack* cb = callback.load())
        cb->onOpenVideoFileFailed(code);
}

// ------------------------------------------------------------- play thread

void VideoPlayer::playThread(uint64_t generation, const std::string& path)
{
    if (mOpened)
        closeVideoFile();
    // A newer start (or the destructor) has taken over; it opens instead.
    if (generation == mGeneration && openVideoFile(path))
        readVideoFile(generation);
    // SDL keeps per-thread state (its error text) for threads it did not
    // create; this thread is about to end.
    SDL_TLSCleanup();
    mFinished = true;
}

bool VideoPlayer::openVideoFile(const std::string& path)
{
    if (mOpened)
        return true;

    {
        std::lock_guard<std::mutex> guard(sdlLock());
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            doOpenSdlFailed(-100);
            std::fprintf(stderr, "Could not initialize SDL - %s. \n", SDL_GetError());
            return false;
        }
    }
    mSdlStarted = true;

    mIsPause = false;
    mIsQuit = false;
    mReadEnded = false;
    mFinished = false;
    mHoldAfterSeek = false;
    mAudioOff = false;
    videoStream = audioStream = nullptr;
    mHasVideo = mHasAudio = false;
    videoStreamIndex = audioStreamIndex = -1;
    formatContext = nullptr;
    videoCodecContext = audioCodecContext = nullptr;
    videoCodec = audioCodec = nullptr;
    decodedFrame = nullptr;
    resampler = nullptr;
    filterSource = filterSink = nullptr;
    mAudioClockSec = 0;
    mVideoClockSec = 0;
    seekFlagAudio = 0;
    seekFlagVideo = 0;
    seekRequested = false;
    stagingSize = stagingIndex = 0;
    lastWidth = lastHeight = 0;

    formatContext = avformat_alloc_context();
    if (!formatContext) {
        releaseMedia();
        doPlayerStateChanged(Stop);
        mFinished = true;
        return false;
    }

    AVDictionary* options = nullptr;
    av_dict_set(&options, "rtsp_transport", "tcp", 0);
    av_dict_set(&options, "stimeout", "60000000", 0);
    const int opened = avformat_open_input(&formatContext, path.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (opened != 0) {
        std::fprintf(stderr, "can't open the file. \n");
        doOpenVideoFileFailed(0);
        releaseMedia();
        return false;
    }

    if (avformat_find_stream_info(formatContext, nullptr) < 0) {
        std::fprintf(stderr, "Could't find stream infomation.\n");
        doOpenVideoFileFailed(0);
        releaseMedia();
        return false;
    }

    for (unsigned i = 0; i < formatContext->nb_streams; ++i) {
        const AVMediaType type = formatContext->streams[i]->codecpar->codec_type;
        if (type == AVMEDIA_TYPE_VIDEO)
            videoStreamIndex = static_cast<int32_t>(i);
        else if (type == AVMEDIA_TYPE_AUDIO && audioStreamIndex < 0)
            audioStreamIndex = static_cast<int32_t>(i);
    }

    const int64_t duration = formatContext->duration == AV_NOPTS_VALUE ? 0 : formatContext->duration;
    mDurationUs = duration;
    doTotalTimeChanged(duration);

    if (videoStreamIndex >= 0) {
        AVStream* stream = formatContext->streams[videoStreamIndex];
        videoCodec = avcodec_find_decoder(stream->codecpar->codec_id);
        if (!videoCodec) {
            std::fprintf(stderr, "PCodec not found.\n");
            doOpenVideoFileFailed(0);
            releaseMedia();
            return false;
        }
        videoCodecContext = avcodec_alloc_context3(videoCodec);
        bool ok = videoCodecContext
            && avcodec_parameters_to_context(videoCodecContext, stream->codecpar) >= 0;
        if (ok) {
            videoCodecContext->pkt_timebase = stream->time_base;
            videoCodecContext->thread_count = 0; // one per core
            ok = avcodec_open2(videoCodecContext, videoCodec, nullptr) >= 0;
        }
        if (!ok) {
            std::fprintf(stderr, "Could not open video codec.\n");
            doOpenVideoFileFailed(0);
            releaseMedia();
            return false;
        }
        videoStream = stream;
        mHasVideo = true;
    }

    if (audioStreamIndex >= 0) {
        audioCodec = avcodec_find_decoder(formatContext->streams[audioStreamIndex]->codecpar->codec_id);
        if (!audioCodec) {
            std::fprintf(stderr, "ACodec not found.\n");
            mAudioOff = true;
        } else if (!openAudio()) {
            releaseMedia();
            return false;
        }
    }

    mOpened = true;
    return true;
}

bool VideoPlayer::openAudio()
{
    AVStream* stream = formatContext->streams[audioStreamIndex];
    audioCodecContext = avcodec_alloc_context3(audioCodec);
    bool ok = audioCodecContext
        && avcodec_parameters_to_context(audioCodecContext, stream->codecpar) >= 0;
    if (ok) {
        audioCodecContext->pkt_timebase = stream->time_base;
        audioCodecContext->thread_count = 0;
        ok = avcodec_open2(audioCodecContext, audioCodec, nullptr) >= 0;
    }
    if (!ok) {
        std::fprintf(stderr, "Could not open audio codec.\n");
        doOpenVideoFileFailed(0);
        return false;
    }

    decodedFrame = av_frame_alloc();
    inSampleFormat = audioCodecContext->sample_fmt;
    outSampleFormat = AV_SAMPLE_FMT_S16;
    inSampleRate = outSampleRate = audioCodecContext->sample_rate;
    outChannels = 2;

    AVChannelLayout outLayout = AV_CHANNEL_LAYOUT_STEREO;
    AVChannelLayout inLayout = {};
    if (audioCodecContext->ch_layout.order != AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_copy(&inLayout, &audioCodecContext->ch_layout);
    else
        av_channel_layout_default(&inLayout, audioCodecContext->ch_layout.nb_channels);
    int ret = swr_alloc_set_opts2(&resampler, &outLayout, AVSampleFormat(outSampleFormat), outSampleRate,
                                  &inLayout, AVSampleFormat(inSampleFormat), inSampleRate, 0, nullptr);
    av_channel_layout_uninit(&inLayout);
    if (ret >= 0)
        ret = swr_init(resampler);
    if (!decodedFrame || ret < 0) {
        std::fprintf(stderr, "Could not open resample context %s\n", errorText(ret).c_str());
        swr_free(&resampler);
        doOpenVideoFileFailed(0);
        return false;
    }
    audioStream = stream;
    mHasAudio = true;

    SDL_AudioSpec wanted = {};
    wanted.freq = outSampleRate;
    wanted.format = AUDIO_S16LSB;
    wanted.channels = static_cast<Uint8>(outChannels);
    wanted.silence = 0;
    wanted.samples = 1024;
    wanted.callback = sdlAudioCallback;
    wanted.userdata = this;

    SDL_AudioDeviceID id = 0;
    {
        std::lock_guard<std::mutex> guard(sdlLock());
        const int count = SDL_GetNumAudioDevices(0);
        for (int i = 0; i < count && id == 0; ++i) {
            const char* name = SDL_GetAudioDeviceName(i, 0);
            if (name)
                id = SDL_OpenAudioDevice(name, 0, &wanted, nullptr, 0);
        }
    }
    if (id == 0) {
        mAudioOff = true;
        doOpenSdlFailed(-1);
        return true;
    }
    mAudioID = id;
    mAudioOff = false;
    mAudioSerial = mSeekSerial;
    std::fprintf(stderr, "mAudioID=%d\n\n\n\n\n\n", int(mAudioID));
    SDL_LockAudioDevice(id);
    SDL_PauseAudioDevice(id, 0);
    SDL_UnlockAudioDevice(id);
    return true;
}

void VideoPlayer::readVideoFile(uint64_t generation)
{
    mClockBase = nowMicroseconds();
    if (videoStream) {
        mDecodeDone = false;
        mDecodeThread = std::thread(&VideoPlayer::decodeVideoThread, this);
    }
    state = Playing;
    doPlayerStateChanged(Playing);
    mClockBase = nowMicroseconds();
    std::fprintf(stderr, "%s mIsQuit=%d mIsPause=%d \n", "VideoPlayer::readVideoFile_2",
                 int(mIsQuit.load()), int(mIsPause.load()));

    AVPacket* packet = av_packet_alloc();
    while (packet && !mIsQuit && generation == mGeneration) {
        if (seekRequested)
            doSeek();
        if (audioQueue.size() > 1000 || videoQueue.size() > 500 || mIsPause) {
            sleepMs(10);
            continue;
        }
        if (av_read_frame(formatContext, packet) < 0) {
            mReadEnded = true;
            if (mIsQuit)
                break;
            sleepMs(10);
            continue;
        }
        const bool isVideo = videoStream && packet->stream_index == videoStreamIndex;
        const bool isAudio = audioStream && packet->stream_index == audioStreamIndex && !mAudioOff;
        if ((isVideo || isAudio) && av_packet_make_refcounted(packet) >= 0) {
            AVPacket* queued = av_packet_alloc();
            if (queued) {
                av_packet_move_ref(queued, packet);
                (isVideo ? videoQueue : audioQueue).push(queued);
            }
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);

    state = Stop;
    doPlayerStateChanged(Stop);
}

void VideoPlayer::doSeek()
{
    // Taken, no longer pending: a seek made from here on is kept for the
    // next turn. Cleared only at the end, one made once this seek's clock
    // jump shows would be ignored, and its pause would stop this seek's
    // hold before its picture.
    const int64_t target = seekTarget;
    seekRequested = false;
    int streamIndex = videoStreamIndex >= 0 ? videoStreamIndex : audioStreamIndex;
    int64_t timestamp = target;
    if (streamIndex >= 0)
        timestamp = av_rescale_q(target, AVRational{1, 1000000}, formatContext->streams[streamIndex]->time_base);
    else
        streamIndex = -1;

    const bool moved = av_seek_frame(formatContext, streamIndex, timestamp, AVSEEK_FLAG_BACKWARD) >= 0;
    if (!moved)
        std::fprintf(stderr, "%s: error while seeking\n", formatContext->url);
    // The new serial comes first: from here on the decoders drop whatever
    // they decode from packets read before the seek, so a stale picture or
    // block can neither be shown nor end the drop up to the target early.
    const int serial = moved ? ++mSeekSerial : int(mSeekSerial);
    seekTargetSec = double(target) / 1000000.0;
    seekFlagAudio = 1;
    seekFlagVideo = 1;
    if (moved) {
        // Reading starts over: without this the decode thread could take a
        // moment with an empty queue after the flush for the end of input.
        mReadEnded = false;
        // The clock starts at the target before any sound arrives: where
        // the sound has ended none will, and the pictures are paced by the
        // wall clock from the clock's last value.
        mAudioClockSec = double(target) / 1000000.0;
        // Each FLUSH carries its seek's serial.
        if (audioStreamIndex != -1 && audioStream && !mAudioOff) {
            audioQueue.clear();
            if (AVPacket* flush = PacketQueue::makeFlushPacket()) {
                flush->pos = serial;
                audioQueue.push(flush);
            }
        }
        if (videoStreamIndex != -1 && videoStream) {
            videoQueue.clear();
            if (AVPacket* flush = PacketQueue::makeFlushPacket()) {
                flush->pos = serial;
                videoQueue.push(flush);
            }
            mVideoClockSec = 0;
        }
        const int64_t now = nowMicroseconds();
        mClockBase = now - target;
        mPausedAt = now;
    }
    {
        std::lock_guard<std::mutex> guard(mHoldLock);
        if (mIsPause) {
            mHoldAfterSeek = true;
            mIsPause = false;
        }
    }
}

void VideoPlayer::closeVideoFile()
{
    mIsQuit = true;
    audioQueue.clear();
    videoQueue.clear();
    if (state != Stop)
        state = Stop;
    if (mDecodeThread.joinable())
        mDecodeThread.join();

    releaseMedia();
    // mHasVideo and mHasAudio still describe the file just closed.
    doPlayerStateChanged(Stop);

    mFinished = true;
    mOpened = false;
    std::fprintf(stderr, "%s finished \n", "VideoPlayer::closeVideoFile");
}

// Frees whatever an open (complete or failed) has created. Runs on the play
// thread or in the destructor, when no decode thread is left; closing the
// device waits for a running audio callback to return.
void VideoPlayer::releaseMedia()
{
    if (mAudioID != 0) {
        SDL_LockAudioDevice(mAudioID);
        SDL_PauseAudioDevice(mAudioID, 1);
        SDL_UnlockAudioDevice(mAudioID);
        std::lock_guard<std::mutex> guard(sdlLock());
        SDL_CloseAudioDevice(mAudioID);
        mAudioID = 0;
    }
    swr_free(&resampler);
    av_frame_free(&decodedFrame);
    avcodec_free_context(&audioCodecContext);
    avcodec_free_context(&videoCodecContext);
    avformat_close_input(&formatContext);
    videoStream = audioStream = nullptr;
    videoCodec = audioCodec = nullptr;
    filterSource = filterSink = nullptr;
    mDurationUs = 0;
    if (mSdlStarted) {
        std::lock_guard<std::mutex> guard(sdlLock());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        mSdlStarted = false;
    }
}

// ------------------------------------------------------------ decode thread

void VideoPlayer::decodeVideoThread()
{
    std::fprintf(stderr, "%s start \n", "VideoPlayer::decodeVideoThread");
    mDecodeDone = false;
    mStallClock = mAudioClockSec;
    mStallSince = nowMicroseconds();
    mFallbackWritten = -1;
    mVideoSerial = mSeekSerial;
    AVFrame* decoded = av_frame_alloc();
    if (decoded)
        decodeLoop(decoded);
    av_frame_free(&decoded);
    // The end of the picture ends the read loop and the sound.
    if (!mIsQuit)
        mIsQuit = true;
    mDecodeDone = true;
    std::fprintf(stderr, "%s finished \n", "VideoPlayer::decodeVideoThread");
}

void VideoPlayer::decodeLoop(AVFrame* decoded)
{
    PictureState pic;
    pic.filtered = av_frame_alloc();
    if (!pic.filtered)
        return;
    bool draining = false;

    while (!mIsQuit) {
        if (mIsPause) {
            mStallSince = nowMicroseconds();
            sleepMs(10);
            continue;
        }
        // Frames are taken one at a time so that a pause or a hold after a
        // seek takes effect between two pictures.
        const int received = avcodec_receive_frame(videoCodecContext, decoded);
        if (received == 0) {
            handleDecodedFrame(decoded, pic);
            continue;
        }
        // Read the end flag before looking at the queue: the reader sets it
        // only after its last push.
        const bool ended = mReadEnded;
        AVPacket* packet = nullptr;
        if (!videoQueue.pop(packet)) {
            if (!ended) {
                sleepMs(1);
                continue;
            }
            // End of input: let the decoder hand out the pictures it still
            // holds (frame threading keeps several) before leaving.
            if (received == AVERROR_EOF || draining)
                break;
            avcodec_send_packet(videoCodecContext, nullptr);
            draining = true;
            continue;
        }
        if (PacketQueue::isFlushPacket(packet)) {
            mVideoSerial = static_cast<int>(packet->pos);
            avcodec_flush_buffers(videoCodecContext);
            draining = false;
            mStallClock = mAudioClockSec;
            mStallSince = nowMicroseconds();
            av_packet_free(&packet);
            continue;
        }
        // Read before a seek whose FLUSH is still queued: not worth decoding.
        if (mVideoSerial != mSeekSerial) {
            av_packet_free(&packet);
            continue;
        }
        if (draining) {
            avcodec_flush_buffers(videoCodecContext);
            draining = false;
        }
        if (avcodec_send_packet(videoCodecContext, packet) < 0)
            qDebug("input AVPacket to decoder failed!\n");
        av_packet_free(&packet);
    }
    if (mIsQuit)
        videoQueue.clear();
}

void VideoPlayer::handleDecodedFrame(AVFrame* frame, PictureState& pic)
{
    // Decoded before the decoder took the current seek's FLUSH: stale.
    if (mVideoSerial != mSeekSerial) {
        av_frame_unref(frame);
        return;
    }
    // The picture's own timestamp: with frame threading or reordering the
    // packet just sent belongs to a later picture.
    int64_t ts = frame->best_effort_timestamp;
    if (ts == AV_NOPTS_VALUE)
        ts = frame->pkt_dts;
    mVideoClockSec = ts == AV_NOPTS_VALUE ? 0.0 : double(ts) * av_q2d(videoStream->time_base);

    if (seekFlagVideo) {
        if (seekTargetSec <= mVideoClockSec) {
            seekFlagVideo = 0;
        } else {
            av_frame_unref(frame);
            return;
        }
    }

    // A picture decoded before a seek is stale once the seek is done.
    const int serial = mSeekSerial;
    waitUntilDue();
    if (mIsQuit || serial != mSeekSerial) {
        av_frame_unref(frame);
        return;
    }

    if (frame->width != pic.graphWidth || frame->height != pic.graphHeight || frame->format != pic.graphFormat) {
        avfilter_graph_free(&pic.graph);
        pic.graph = avfilter_graph_alloc();
        if (!pic.graph || configure_video_filters(pic.graph, nullptr, frame) < 0) {
            avfilter_graph_free(&pic.graph);
            pic.graphWidth = pic.graphHeight = 0;
            pic.graphFormat = -2;
            av_frame_unref(frame);
            return;
        }
        pic.graphWidth = frame->width;
        pic.graphHeight = frame->height;
        pic.graphFormat = frame->format;
    }

    if (av_buffersrc_add_frame(filterSource, frame) >= 0) {
        while (av_buffersink_get_frame(filterSink, pic.filtered) >= 0) {
            AVFrame* f = pic.filtered;
            if (f->width != pic.outWidth || f->height != pic.outHeight || f->format != pic.outFormat) {
                av_freep(&pic.outBuffer);
                sws_freeContext(pic.scaler);
                std::free(pic.packed);
                pic.packed = nullptr;
                pic.outWidth = f->width;
                pic.outHeight = f->height;
                pic.outFormat = f->format;
                const int size = av_image_get_buffer_size(AV_PIX_FMT_YUV420P, f->width, f->height, 1);
                pic.outBuffer = size > 0 ? static_cast<uint8_t*>(av_malloc(size)) : nullptr;
                if (pic.outBuffer)
                    av_image_fill_arrays(pic.outData, pic.outLinesize, pic.outBuffer,
                                         AV_PIX_FMT_YUV420P, f->width, f->height, 1);
                pic.scaler = sws_getContext(f->width, f->height, AVPixelFormat(f->format),
                                            f->width, f->height, AV_PIX_FMT_YUV420P,
                                            SWS_BICUBIC, nullptr, nullptr, nullptr);
                if ((f->width | f->height) & 1)
                    pic.packed = static_cast<uint8_t*>(
                        std::calloc(static_cast<size_t>(f->width) * f->height * 3 / 2 + 1, 1));
            }
            const bool odd = (f->width | f->height) & 1;
            if (pic.outBuffer && pic.scaler && (!odd || pic.packed)) {
                sws_scale(pic.scaler, f->data, f->linesize, 0, f->height, pic.outData, pic.outLinesize);
                const int w = f->width;
                const int h = f->height;
                if (!odd) {
                    deliverFrame(pic.outBuffer, w, h);
                } else {
                    av_image_copy_plane(pic.packed, w, pic.outData[0], pic.outLinesize[0], w, h);
                    av_image_copy_plane(pic.packed + w * h, w / 2, pic.outData[1], pic.outLinesize[1], w / 2, h / 2);
                    av_image_copy_plane(pic.packed + w * h * 5 / 4, w / 2, pic.outData[2], pic.outLinesize[2], w / 2, h / 2);
                    deliverFrame(pic.packed, w, h);
                }
            }
            av_frame_unref(f);
        }
    }
    av_frame_unref(frame);

    // Only the picture of the latest seek ends the hold: a paused seek made
    // while this older picture was being delivered has its own picture to
    // show, and pausing here would leave the old one on screen.
    std::lock_guard<std::mutex> guard(mHoldLock);
    if (mHoldAfterSeek && serial == mSeekSerial) {
        mHoldAfterSeek = false;
        mIsPause = true;
    }
}

void VideoPlayer::waitUntilDue()
{
    const int serial = mSeekSerial;
    while (!mIsQuit && mPacing && serial == mSeekSerial) {
        // A pause holds the picture back until playback resumes.
        if (mIsPause) {
            mStallSince = nowMicroseconds();
            sleepMs(10);
            continue;
        }
        const int64_t now = nowMicroseconds();
        double reference;
        if (!audioStream || mAudioOff) {
            reference = double(now - mClockBase) / 1000000.0;
            mAudioClockSec = reference;
        } else {
            const double audio = mAudioClockSec;
            if (audio != mStallClock && audio != mFallbackWritten) {
                mStallClock = audio;
                mStallSince = now;
            }
            // The sound has run dry (end of input, or it ends before the
            // picture): carry on from its last position by the wall clock
            // rather than wait for a clock that no longer moves.
            if (audioQueue.size() == 0 && (mReadEnded || now - mStallSince > kAudioStallUs)) {
                reference = mStallClock + double(now - mStallSince) / 1000000.0;
                mFallbackWritten = reference;
                mAudioClockSec = reference;
            } else {
                reference = audio;
            }
        }
        const double video = mVideoClockSec;
        if (video <= reference)
            return;
        const int lead = static_cast<int>((video - reference) * 1000);
        if (mHoldAfterSeek)
            sleepMs(1);
        else
            sleepMs(std::min(std::max(lead, 1), 5));
    }
}

int VideoPlayer::configure_video_filters(AVFilterGraph* graph, const char* filterSpec, AVFrame* frame)
{
    (void)filterSpec; // always null here: only the rotation filters are used
    av_opt_set(graph, "scale_sws_opts", "", 0);

    const AVRational timeBase = videoStream->time_base;
    const AVRational aspect = videoStream->codecpar->sample_aspect_ratio;
    char args[256];
    std::snprintf(args, sizeof args, "video_size=%dx%d:pix_fmt=%d:time_base=%d/%d:pixel_aspect=%d/%d",
                  frame->width, frame->height, frame->format, timeBase.num, timeBase.den,
                  aspect.num, std::max(aspect.den, 1));
    const AVRational rate = av_guess_frame_rate(formatContext, videoStream, nullptr);
    if (rate.num && rate.den)
        av_strlcatf(args, sizeof args, ":frame_rate=%d/%d", rate.num, rate.den);

    AVFilterContext* source = nullptr;
    AVFilterContext* sink = nullptr;
    int ret = avfilter_graph_create_filter(&source, avfilter_get_by_name("buffer"), "ffplay_buffer",
                                           args, nullptr, graph);
    if (ret < 0)
        return ret;
    ret = avfilter_graph_create_filter(&sink, avfilter_get_by_name("buffersink"), "ffplay_buffersink",
                                       nullptr, nullptr, graph);
    if (ret < 0)
        return ret;

    // Each inserted filter feeds the one inserted before it, so the first
    // one ends up next to the sink.
    AVFilterContext* last = sink;
    auto insert = [&](const char* name, const char* arg, const char* instance) {
        AVFilterContext* f = nullptr;
        int r = avfilter_graph_create_filter(&f, avfilter_get_by_name(name), instance, arg, nullptr, graph);
        if (r >= 0)
            r = avfilter_link(f, 0, last, 0);
        if (r >= 0)
            last = f;
        return r;
    };

    if (autoRotate) {
        const double theta = displayRotation(videoStream);
        std::fprintf(stderr, "%s get_rotation", "VideoPlayer::configure_video_filters");
        if (std::fabs(theta - 90) < 1) {
            ret = insert("transpose", "clock", "ffplay_transpose");
        } else if (std::fabs(theta - 180) < 1) {
            ret = insert("hflip", nullptr, "ffplay_hflip");
            if (ret >= 0)
                ret = insert("vflip", nullptr, "ffplay_vflip");
        } else if (std::fabs(theta - 270) < 1) {
            ret = insert("transpose", "cclock", "ffplay_transpose");
        } else if (std::fabs(theta) > 1) {
            char angle[64];
            std::snprintf(angle, sizeof angle, "%f*PI/180", theta);
            ret = insert("rotate", angle, "ffplay_rotate");
        }
        if (ret < 0)
            return ret;
    }

    ret = avfilter_link(source, 0, last, 0);
    if (ret < 0)
        return ret;
    ret = avfilter_graph_config(graph, nullptr);
    if (ret < 0)
        return ret;
    filterSource = source;
    filterSink = sink;
    return ret;
}

void VideoPlayer::deliverFrame(const uint8_t* i420, const int& width, const int& height)
{
    VideoPlayerCallBack* cb = callback.load();
    if (!cb)
        return;
    auto frame = std::make_shared<VideoFrame>();
    lastWidth = width;
    lastHeight = height;
    frame->allocatePlanes(width, height);
    if (!frame->buffer)
        return;
    frame->copyPlanes(i420);
    cb->onVideoFrame(frame);
}

// ------------------------------------------------------------------- sound

void VideoPlayer::audioCallback(uint8_t* stream, int length)
{
    while (length > 0) {
        if (stagingIndex >= stagingSize)
            refillStaging();
        const int chunk = std::min(length, stagingSize - stagingIndex);
        uint8_t* samples = stagingBuffer + stagingIndex;
        if (!mute && !mHoldAfterSeek)
            applyGain(samples, chunk, 1, volume);
        else
            std::memset(samples, 0, static_cast<size_t>(chunk));
        std::memcpy(stream, samples, static_cast<size_t>(chunk));
        stagingIndex += chunk;
        stream += chunk;
        length -= chunk;
    }
}

// Puts the next converted block, or a block of silence, into the staging
// buffer. At most one decoded frame with output is converted per call.
bool VideoPlayer::refillStaging()
{
    while (!mIsQuit) {
        if (mIsPause)
            break;
        if (avcodec_receive_frame(audioCodecContext, decodedFrame) == 0) {
            // Decoded before the current seek's FLUSH: stale sound.
            if (mAudioSerial != mSeekSerial) {
                av_frame_unref(decodedFrame);
                continue;
            }
            const int bytes = convertDecodedAudio();
            if (bytes > 0) {
                stagingSize = bytes;
                stagingIndex = 0;
                return true;
            }
            continue;
        }
        AVPacket* packet = nullptr;
        if (!audioQueue.pop(packet))
            break;
        if (PacketQueue::isFlushPacket(packet)) {
            mAudioSerial = static_cast<int>(packet->pos);
            if (audioStream)
                avcodec_flush_buffers(audioCodecContext);
            av_packet_free(&packet);
            continue;
        }
        // Read before a seek whose FLUSH is still queued: it must not move
        // the clock or end the drop up to the target.
        if (mAudioSerial != mSeekSerial) {
            av_packet_free(&packet);
            continue;
        }
        if (packet->pts != AV_NOPTS_VALUE && audioStream)
            mAudioClockSec = double(packet->pts) * av_q2d(audioStream->time_base);
        if (seekFlagAudio) {
            if (seekTargetSec > mAudioClockSec) {
                av_packet_free(&packet);
                continue;
            }
            seekFlagAudio = 0;
        }
        avcodec_send_packet(audioCodecContext, packet);
        av_packet_free(&packet);
    }
    if (mIsQuit) {
        mAudioOff = true;
        audioQueue.clear();
    }
    stagingSize = 1024;
    std::memset(stagingBuffer, 0, 1024);
    stagingIndex = 0;
    return false;
}

// Converts decodedFrame into the staging buffer. The converter's own count
// of written samples is used, with room for everything it holds, so frame
// sizes other than 1024 (MP3 1152, AC-3 1536) come out whole.
int VideoPlayer::convertDecodedAudio()
{
    const int bytesPerSample = outChannels * av_get_bytes_per_sample(AVSampleFormat(outSampleFormat));
    int room = swr_get_out_samples(resampler, decodedFrame->nb_samples);
    room = std::min(std::max(room, 0), kStagingBytes / bytesPerSample);
    uint8_t* out[1] = {stagingBuffer};
    const int written = swr_convert(resampler, out, room,
                                    const_cast<const uint8_t**>(decodedFrame->extended_data),
                                    decodedFrame->nb_samples);
    av_frame_unref(decodedFrame);
    if (written <= 0)
        return 0;
    return av_samples_get_buffer_size(nullptr, outChannels, written, AVSampleFormat(outSampleFormat), 1);
}

void VideoPlayer::applyGain(uint8_t* samples, int length, int repeat, double gain)
{
    for (int i = 0; i + 1 < length; i += 2) {
        int s = static_cast<int16_t>(samples[i] | (samples[i + 1] << 8));
        for (int r = 0; r < repeat; ++r) {
            s = static_cast<int>(s * gain); // truncates toward zero
            s = std::max(-32768, std::min(32767, s));
        }
        samples[i] = static_cast<uint8_t>(s & 0xff);
        samples[i + 1] = static_cast<uint8_t>((s >> 8) & 0xff);
    }
}
