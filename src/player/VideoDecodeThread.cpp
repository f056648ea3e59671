/*
 * Pulls decoded pictures from the Decoder, times them relative to mStartSec, and drops those
 * before a seek's target. While pacing, it also drops pictures that are already late. The rest
 * move into fresh AVFrames that are put into the FrameQueue with their time and serial. A decoder
 * end is queued as an entry with a null frame.
 */
#include "VideoDecodeThread.h"

#include "Decoder.h"
#include "FrameQueue.h"
#include "PacketQueue.h"
#include "PlaybackControl.h"

#include <algorithm>

extern "C" {
#include <libavformat/avformat.h>
}

VideoDecodeThread::VideoDecodeThread(PlaybackControl& control, Decoder& decoder, const PacketQueue& packets,
                                     FrameQueue& queue, AVStream* stream, double startSec, bool pacing)
    : mControl(control), mDecoder(decoder), mPackets(packets), mQueue(queue), mStream(stream),
      mStartSec(startSec), mPacing(pacing)
{
}

VideoDecodeThread::~VideoDecodeThread()
{
    join();
}

void VideoDecodeThread::start()
{
    mThread = std::thread(&VideoDecodeThread::run, this);
}

void VideoDecodeThread::join()
{
    if (mThread.joinable())
        mThread.join();
}

void VideoDecodeThread::run()
{
    AVFrame* frame = av_frame_alloc();
    // With a 25/1 average rate the duration is 0.04 s; an unknown rate also falls back to 0.04 s.
    const double frameDuration = [this] {
        const AVRational rate = mStream->avg_frame_rate;
        return rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : 0.04;
    }();
    // At 25 fps this allows 12 drops in a row (0.5 / 0.04 = 12.5), at 60 fps 30. For a picture
    // longer than 0.5 s it still allows 1.
    const int mostInARow = std::max(1, int(0.5 / frameDuration));
    int inARow = 0;
    while (frame && !mControl.quitting()) {
        int serial = -1;
        const Decoder::Result r = mDecoder.decode(frame, &serial, true);
        if (r == Decoder::Aborted)
            break;
        if (r == Decoder::Ended) {
            mQueue.put({nullptr, 0, serial});
            continue;
        }
        if (r != Decoder::Frame)
            continue;
        // The decoder's best guess is used first, then the packet's dts. With neither, the picture
        // is put at time 0.
        int64_t ts = frame->best_effort_timestamp;
        if (ts == AV_NOPTS_VALUE)
            ts = frame->pkt_dts;
        const double pts = ts == AV_NOPTS_VALUE ? 0.0 : double(ts) * av_q2d(mStream->time_base) - mStartSec;
        // The preview's filters read the picture's time.
        frame->pts = ts;
        // Before the seek's target (by its start, so a long picture covering
        // the target is kept only when it is the one at the target).
        if (mControl.beforeTarget(serial, pts + frameDuration * 0.5)) {
            av_frame_unref(frame);
            continue;
        }
        // A late picture is dropped only while packets still wait, so the last picture before the
        // queue runs dry is always kept. Any kept picture resets the count.
        if (mPacing && inARow < mostInARow && mPackets.count() > 0 && mControl.pictureLate(serial, pts)) {
            ++inARow;
            ++mDropped;
            av_frame_unref(frame);
            continue;
        }
        inARow = 0;
        AVFrame* queued = av_frame_alloc();
        // If the allocation fails, the picture is dropped.
        if (!queued) {
            av_frame_unref(frame);
            continue;
        }
        av_frame_move_ref(queued, frame);
        // A failed put() means the queue was aborted, which ends the thread.
        if (!mQueue.put({queued, pts, serial}))
            break;
    }
    av_frame_free(&frame);
}
