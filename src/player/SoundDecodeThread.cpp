/*
 * Pulls decoded sound frames from the Decoder and gives them a time relative to mStartSec. Frames
 * ending before a seek's target are dropped through beforeTarget(). The rest are converted with a
 * libswresample context into interleaved 16-bit stereo at mRate and put into the SampleFifo. A
 * decoder end becomes an end chunk for its serial. The converter and its recorded input format,
 * rate and layout belong to this thread alone.
 */
#include "SoundDecodeThread.h"

#include "Decoder.h"
#include "EngineLog.h"
#include "PlaybackControl.h"
#include "SampleFifo.h"

#include <cmath>

extern "C" {
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

namespace {
// Bytes per output frame: two channels of 2 bytes each.
constexpr int kBytesPerFrame = 4; // stereo, 16 bit
}

SoundDecodeThread::SoundDecodeThread(PlaybackControl& control, Decoder& decoder, SampleFifo& fifo,
                                     AVStream* stream, double startSec, int deviceRate)
    : mControl(control), mDecoder(decoder), mFifo(fifo), mStream(stream), mStartSec(startSec),
      mRate(deviceRate)
{
}

SoundDecodeThread::~SoundDecodeThread()
{
    // The thread is joined before the converter is freed, because run() uses it.
    join();
    swr_free(&mConverter);
    av_channel_layout_uninit(&mInLayout);
}

void SoundDecodeThread::start()
{
    mThread = std::thread(&SoundDecodeThread::run, this);
}

void SoundDecodeThread::join()
{
    if (mThread.joinable())
        mThread.join();
}

void SoundDecodeThread::run()
{
    AVFrame* frame = av_frame_alloc();
    // Gives a frame without pts a time that continues from the previous frame of the same serial.
    double lastEnd = 0; // media time at the end of the sound queued last
    int lastSerial = -1;
    while (frame && !mControl.quitting()) {
        int serial = -1;
        const Decoder::Result r = mDecoder.decode(frame, &serial, true);
        if (r == Decoder::Aborted)
            break;
        if (r == Decoder::Ended) {
            SampleFifo::Chunk end;
            end.serial = serial;
            end.end = true;
            // A failed put() means the fifo was aborted.
            if (!mFifo.put(std::move(end)))
                break;
            continue;
        }
        if (r != Decoder::Frame)
            continue;
        // Falls back to the device rate when the frame carries no rate, so the division below
        // never divides by zero.
        const int rate = frame->sample_rate > 0 ? frame->sample_rate : mRate;
        double pts = NAN;
        if (frame->pts != AV_NOPTS_VALUE)
            pts = double(frame->pts) * av_q2d(mStream->time_base) - mStartSec;
        else if (serial == lastSerial)
            pts = lastEnd;
        // Example: pts 1.0 with 1024 samples at 48000 Hz gives an end of about 1.0213.
        const double end = (std::isnan(pts) ? 0.0 : pts) + double(frame->nb_samples) / rate;
        // A frame of unknown time is never taken as lying before the target.
        if (!std::isnan(pts) && mControl.beforeTarget(serial, end)) {
            av_frame_unref(frame);
            continue;
        }
        SampleFifo::Chunk chunk;
        chunk.bytes = convert(frame);
        av_frame_unref(frame);
        if (chunk.bytes.empty())
            continue;
        chunk.pts = pts;
        chunk.serial = serial;
        if (!std::isnan(pts))
            lastEnd = end;
        lastSerial = serial;
        if (!mFifo.put(std::move(chunk)))
            break;
    }
    av_frame_free(&frame);
}

bool SoundDecodeThread::rebuildConverter(const AVFrame* frame)
{
    swr_free(&mConverter);
    av_channel_layout_uninit(&mInLayout);
    // An unspecified channel order is replaced by the default layout for the same channel count,
    // and that replacement is what gets stored in mInLayout.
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
        // With -1 stored, no frame's format matches, so the next frame tries the rebuild again.
        mInFormat = -1;
        return false;
    }
    EngineLog::write(EngineLog::Debug, "sound converter for %d Hz, %d channels, format %d",
                     mInRate, mInLayout.nb_channels, mInFormat);
    return true;
}

std::vector<uint8_t> SoundDecodeThread::convert(AVFrame* frame)
{
    std::vector<uint8_t> out;
    // Joined segments may change format, layout or rate at any frame.
    if (!mConverter || frame->format != mInFormat || frame->sample_rate != mInRate
        || av_channel_layout_compare(&frame->ch_layout, &mInLayout) != 0) {
        // The unspecified layout of the frame was replaced by a default one.
        const bool sameUnspec = mConverter && frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC
            && frame->ch_layout.nb_channels == mInLayout.nb_channels && frame->format == mInFormat
            && frame->sample_rate == mInRate;
        if (!sameUnspec && !rebuildConverter(frame))
            return out;
    }
    // An upper bound on the output samples, counting the input samples plus what the converter
    // still holds; each one takes 4 bytes.
    const int room = swr_get_out_samples(mConverter, frame->nb_samples);
    if (room <= 0)
        return out;
    out.resize(size_t(room) * kBytesPerFrame);
    uint8_t* planes[1] = {out.data()};
    const int written = swr_convert(mConverter, planes, room,
                                    const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
    // The vector is cut to the frames actually written; an error leaves it empty, and run() then
    // skips the frame.
    out.resize(written > 0 ? size_t(written) * kBytesPerFrame : 0);
    return out;
}
