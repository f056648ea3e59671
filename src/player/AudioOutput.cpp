#include "AudioOutput.h"

#include "Decoder.h"
#include "EngineLog.h"
#include "PlaybackControl.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <mutex>

extern "C" {
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

namespace {

constexpr int kBytesPerFrame = 4; // stereo, 16 bit

std::mutex& sdlLock()
{
    // SDL's device open and close are not thread-safe across players.
    static std::mutex lock;
    return lock;
}

void sdlCallback(void* userdata, Uint8* stream, int length)
{
    static_cast<AudioOutput*>(userdata)->fill(stream, length);
}

} // namespace

AudioOutput::AudioOutput(PlaybackControl& control, Decoder& decoder, AVStream* stream, double startSec)
    : mControl(control), mDecoder(decoder), mStream(stream), mStartSec(startSec)
{
    mFrame = av_frame_alloc();
}

AudioOutput::~AudioOutput()
{
    close();
    swr_free(&mConverter);
    av_frame_free(&mFrame);
    av_channel_layout_uninit(&mInLayout);
}

AudioOutput::OpenResult AudioOutput::open()
{
    mRate = mStream->codecpar->sample_rate > 0 ? mStream->codecpar->sample_rate : 48000;
    SDL_AudioSpec wanted = {};
    wanted.freq = mRate;
    wanted.format = AUDIO_S16LSB;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = sdlCallback;
    wanted.userdata = this;
    SDL_AudioSpec obtained = {};
    SDL_AudioDeviceID id = 0;
    {
        std::lock_guard<std::mutex> guard(sdlLock());
        const int count = SDL_GetNumAudioDevices(0);
        for (int i = 0; i < count && id == 0; ++i) {
            if (const char* name = SDL_GetAudioDeviceName(i, 0))
                id = SDL_OpenAudioDevice(name, 0, &wanted, &obtained, 0);
        }
    }
    if (id == 0) {
        EngineLog::write(EngineLog::Info, "no audio device opened: %s", SDL_GetError());
        return NoDevice;
    }
    mDevice = id;
    mHardwareBytes = int(obtained.size ? obtained.size : 4096);
    mControl.setAudioOutput(true);
    SDL_PauseAudioDevice(id, 0);
    return Opened;
}

void AudioOutput::close()
{
    if (mDevice == 0)
        return;
    SDL_PauseAudioDevice(mDevice, 1);
    std::lock_guard<std::mutex> guard(sdlLock());
    SDL_CloseAudioDevice(mDevice);
    mDevice = 0;
}

void AudioOutput::fill(uint8_t* stream, int length)
{
    const double calledAt = PlaybackControl::now();
    bool heard = false;
    while (length > 0) {
        if (mStagingIndex >= int(mStaging.size())) {
            // Paused (also while a paused seek shows its picture) or dry:
            // silence, and the clock is left alone.
            if (mControl.paused() || !refill()) {
                std::memset(stream, 0, size_t(length));
                break;
            }
            heard = true;
        } else {
            heard = true;
        }
        const int chunk = std::min(length, int(mStaging.size()) - mStagingIndex);
        std::memcpy(stream, mStaging.data() + mStagingIndex, size_t(chunk));
        mStagingIndex += chunk;
        stream += chunk;
        length -= chunk;
    }
    if (heard) {
        // What is heard now lies behind the staged sound by what the device
        // and the staging buffer still hold.
        const int pending = 2 * mHardwareBytes + int(mStaging.size()) - mStagingIndex;
        mControl.setAudioClock(mClockEnd - double(pending) / (mRate * kBytesPerFrame), mClockSerial, calledAt);
    }
}

bool AudioOutput::refill()
{
    for (;;) {
        int serial = -1;
        const Decoder::Result r = mDecoder.decode(mFrame, &serial, false);
        if (r == Decoder::Ended) {
            mControl.setAudioDone(serial);
            return false;
        }
        if (r != Decoder::Frame)
            return false;
        const int rate = mFrame->sample_rate > 0 ? mFrame->sample_rate : mRate;
        double pts = NAN;
        if (mFrame->pts != AV_NOPTS_VALUE)
            pts = double(mFrame->pts) * av_q2d(mStream->time_base) - mStartSec;
        else if (serial == mClockSerial)
            pts = mClockEnd;
        const double end = (std::isnan(pts) ? 0.0 : pts) + double(mFrame->nb_samples) / rate;
        if (!std::isnan(pts) && mControl.beforeTarget(serial, end)) {
            av_frame_unref(mFrame);
            continue;
        }
        const bool ok = convert(mFrame);
        av_frame_unref(mFrame);
        if (!ok)
            continue;
        mClockEnd = std::isnan(pts) ? mClockEnd : end;
        mClockSerial = serial;
        return true;
    }
}

bool AudioOutput::rebuildConverter(const AVFrame* frame)
{
    swr_free(&mConverter);
    av_channel_layout_uninit(&mInLayout);
    if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&mInLayout, frame->ch_layout.nb_channels);
    else
        av_channel_layout_copy(&mInLayout, &frame->ch_layout);
    mInFormat = frame->format;
    mInRate = frame->sample_rate;
    AVChannelLayout out = AV_CHANNEL_LAYOUT_STEREO;
    int ret = swr_alloc_set_opts2(&mConverter, &out, AV_SAMPLE_FMT_S16, mRate, &mInLayout,
                                  AVSampleFormat(mInFormat), mInRate, 0, nullptr);
    if (ret >= 0)
        ret = swr_init(mConverter);
    if (ret < 0) {
        EngineLog::write(EngineLog::Warning, "Could not open resample context %d", ret);
        swr_free(&mConverter);
        mInFormat = -1;
        return false;
    }
    EngineLog::write(EngineLog::Debug, "sound converter for %d Hz, %d channels, format %d",
                     mInRate, mInLayout.nb_channels, mInFormat);
    return true;
}

bool AudioOutput::convert(AVFrame* frame)
{
    // Joined segments may change format, layout or rate at any frame.
    if (!mConverter || frame->format != mInFormat || frame->sample_rate != mInRate
        || av_channel_layout_compare(&frame->ch_layout, &mInLayout) != 0) {
        // The unspecified layout of the frame was replaced by a default one.
        const bool sameUnspec = mConverter && frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC
            && frame->ch_layout.nb_channels == mInLayout.nb_channels && frame->format == mInFormat
            && frame->sample_rate == mInRate;
        if (!sameUnspec && !rebuildConverter(frame))
            return false;
    }
    const int room = swr_get_out_samples(mConverter, frame->nb_samples);
    if (room <= 0)
        return false;
    mStaging.resize(size_t(room) * kBytesPerFrame);
    uint8_t* out[1] = {mStaging.data()};
    const int written = swr_convert(mConverter, out, room,
                                    const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
    if (written <= 0)
        return false;
    mStaging.resize(size_t(written) * kBytesPerFrame);
    mStagingIndex = 0;
    return true;
}

void AudioOutput::applyGain(uint8_t* samples, int length, int repeat, double gain)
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
