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
    : m_control(control), m_decoder(decoder), m_packets(packets), m_queue(queue), m_stream(stream),
      m_startSec(startSec), m_pacing(pacing)
{
}

VideoDecodeThread::~VideoDecodeThread()
{
    join();
}

void VideoDecodeThread::start()
{
    m_thread = std::thread(&VideoDecodeThread::run, this);
}

void VideoDecodeThread::join()
{
    if (m_thread.joinable())
        m_thread.join();
}

void VideoDecodeThread::run()
{
    AVFrame* frame = av_frame_alloc();
    const double frameDuration = [this] {
        const AVRational rate = m_stream->avg_frame_rate;
        return rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : 0.04;
    }();
    const int mostInARow = std::max(1, int(0.5 / frameDuration));
    int inARow = 0;
    while (frame && !m_control.quitting()) {
        int serial = -1;
        const Decoder::Result r = m_decoder.decode(frame, &serial, true);
        if (r == Decoder::Aborted)
            break;
        if (r == Decoder::Ended) {
            m_queue.put({nullptr, 0, serial});
            continue;
        }
        if (r != Decoder::Frame)
            continue;
        int64_t ts = frame->best_effort_timestamp;
        if (ts == AV_NOPTS_VALUE)
            ts = frame->pkt_dts;
        const double pts = ts == AV_NOPTS_VALUE ? 0.0 : double(ts) * av_q2d(m_stream->time_base) - m_startSec;
        // The preview's filters read the picture's time.
        frame->pts = ts;
        // Before the seek's target (by its start, so a long picture covering
        // the target is kept only when it is the one at the target).
        if (m_control.beforeTarget(serial, pts + frameDuration * 0.5)) {
            av_frame_unref(frame);
            continue;
        }
        if (m_pacing && inARow < mostInARow && m_packets.count() > 0 && m_control.pictureLate(serial, pts)) {
            ++inARow;
            ++m_dropped;
            av_frame_unref(frame);
            continue;
        }
        inARow = 0;
        AVFrame* queued = av_frame_alloc();
        if (!queued) {
            av_frame_unref(frame);
            continue;
        }
        av_frame_move_ref(queued, frame);
        if (!m_queue.put({queued, pts, serial}))
            break;
    }
    av_frame_free(&frame);
}
