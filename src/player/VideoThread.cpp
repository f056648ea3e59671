#include "VideoThread.h"

#include "Decoder.h"
#include "PictureConverter.h"
#include "PlaybackControl.h"

#include <algorithm>

extern "C" {
#include <libavformat/avformat.h>
}

namespace {
// A picture is shown when the clock is within this of its time; waits are
// cut into pieces no longer than the longest so a clock jump is noticed.
constexpr double kLongestWait = 0.1;
}

VideoThread::VideoThread(PlaybackControl& control, Decoder& decoder, PictureConverter& converter,
                         AVStream* stream, double startSec, bool pacing, Deliver deliver)
    : mControl(control), mDecoder(decoder), mConverter(converter), mStream(stream),
      mStartSec(startSec), mPacing(pacing), mDeliver(std::move(deliver))
{
}

VideoThread::~VideoThread()
{
    join();
}

void VideoThread::start()
{
    mThread = std::thread(&VideoThread::run, this);
}

void VideoThread::join()
{
    if (mThread.joinable())
        mThread.join();
}

void VideoThread::run()
{
    AVFrame* frame = av_frame_alloc();
    const double frameDuration = [this] {
        const AVRational rate = mStream->avg_frame_rate;
        return rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : 0.04;
    }();
    while (frame && !mControl.quitting()) {
        int serial = -1;
        const Decoder::Result r = mDecoder.decode(frame, &serial, true);
        if (r == Decoder::Aborted)
            break;
        if (r == Decoder::Ended) {
            mControl.setVideoDone(serial);
            holdLastPicture(serial);
            continue;
        }
        if (r != Decoder::Frame)
            continue;
        int64_t ts = frame->best_effort_timestamp;
        if (ts == AV_NOPTS_VALUE)
            ts = frame->pkt_dts;
        const double pts = ts == AV_NOPTS_VALUE ? 0.0 : double(ts) * av_q2d(mStream->time_base) - mStartSec;
        // The preview's filters read the picture's time.
        frame->pts = ts;
        // Before the seek's target (by its start, so a long picture covering
        // the target is kept only when it is the one at the target).
        bool stale = mControl.beforeTarget(serial, pts + frameDuration * 0.5);
        while (!stale) {
            const Wait w = waitUntilDue(pts, serial);
            if (w != Refilter) {
                stale = w == Stale;
                break;
            }
            // Paused with a new chain: the picture on screen again, filtered anew.
            followFilter();
            mConverter.convertLast([this](std::shared_ptr<VideoFrame> picture) { mDeliver(std::move(picture)); });
        }
        if (stale) {
            av_frame_unref(frame);
            continue;
        }
        followFilter();
        mConverter.convert(frame, [this](std::shared_ptr<VideoFrame> picture) { mDeliver(std::move(picture)); });
        mControl.pictureShown(serial);
    }
    av_frame_free(&frame);
}

void VideoThread::holdLastPicture(int serial)
{
    // Nothing more comes for this serial: until a seek or the quit, only a
    // new filter chain changes the picture on screen.
    for (;;) {
        bool refilter = false;
        mControl.waitFor([&] {
            if (mControl.quitting() || serial != mControl.seekSerialLocked() || mControl.seekPendingLocked())
                return true;
            refilter = mControl.filterGenerationLocked() != mFilterGeneration && mConverter.hasLast();
            return refilter;
        });
        if (!refilter)
            return;
        followFilter();
        mConverter.convertLast([this](std::shared_ptr<VideoFrame> picture) { mDeliver(std::move(picture)); });
    }
}

void VideoThread::followFilter()
{
    std::string chain;
    const int generation = mControl.previewFilter(&chain);
    if (generation == mFilterGeneration)
        return;
    mFilterGeneration = generation;
    mConverter.setFilter(chain);
}

VideoThread::Wait VideoThread::waitUntilDue(double pts, int serial)
{
    enum { Waiting, IsDue, IsStale, NewFilter } outcome = Waiting;
    double delay = 0;
    // Woken by every change of pause, hold, seek or quit; otherwise after
    // the time left until the picture is due (in pieces, as the clock may
    // be set meanwhile).
    while (outcome == Waiting) {
        mControl.waitFor([&] {
            if (mControl.quitting() || serial != mControl.seekSerialLocked()) {
                outcome = IsStale;
                return true;
            }
            if (mControl.holdingLocked() || !mPacing) {
                outcome = IsDue;
                return true;
            }
            if (mControl.pausedLocked()) {
                if (mControl.filterGenerationLocked() != mFilterGeneration && mConverter.hasLast()) {
                    outcome = NewFilter;
                    return true;
                }
                delay = kLongestWait;
                return false;
            }
            const double left = pts - mControl.masterClockLocked(PlaybackControl::now());
            if (left <= 0) {
                outcome = IsDue;
                return true;
            }
            delay = std::min(left, kLongestWait);
            return false;
        }, delay);
    }
    return outcome == IsDue ? Due : outcome == IsStale ? Stale : Refilter;
}
