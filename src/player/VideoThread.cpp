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
            continue;
        }
        if (r != Decoder::Frame)
            continue;
        int64_t ts = frame->best_effort_timestamp;
        if (ts == AV_NOPTS_VALUE)
            ts = frame->pkt_dts;
        const double pts = ts == AV_NOPTS_VALUE ? 0.0 : double(ts) * av_q2d(mStream->time_base) - mStartSec;
        // Before the seek's target (by its start, so a long picture covering
        // the target is kept only when it is the one at the target).
        if (mControl.beforeTarget(serial, pts + frameDuration * 0.5) || !waitUntilDue(pts, serial)) {
            av_frame_unref(frame);
            continue;
        }
        mConverter.convert(frame, [this](std::shared_ptr<VideoFrame> picture) { mDeliver(std::move(picture)); });
        mControl.pictureShown(serial);
    }
    av_frame_free(&frame);
}

bool VideoThread::waitUntilDue(double pts, int serial)
{
    enum { Waiting, Due, Stale } outcome = Waiting;
    double delay = 0;
    // Woken by every change of pause, hold, seek or quit; otherwise after
    // the time left until the picture is due (in pieces, as the clock may
    // be set meanwhile).
    while (outcome == Waiting) {
        mControl.waitFor([&] {
            if (mControl.quitting() || serial != mControl.seekSerialLocked()) {
                outcome = Stale;
                return true;
            }
            if (mControl.holdingLocked() || !mPacing) {
                outcome = Due;
                return true;
            }
            if (mControl.pausedLocked()) {
                delay = kLongestWait;
                return false;
            }
            const double left = pts - mControl.masterClockLocked(PlaybackControl::now());
            if (left <= 0) {
                outcome = Due;
                return true;
            }
            delay = std::min(left, kLongestWait);
            return false;
        }, delay);
    }
    return outcome == Due;
}
