#include "VideoThread.h"

#include "PictureConverter.h"
#include "PlaybackControl.h"

#include <algorithm>

extern "C" {
#include <libavutil/frame.h>
}

namespace {
// Waits for a picture's time are cut into pieces no longer than this, as
// the clock may be set meanwhile.
constexpr double kLongestWait = 0.1;
}

VideoThread::VideoThread(PlaybackControl& control, FrameQueue& queue, PictureConverter& converter,
                         bool pacing, Deliver deliver)
    : m_control(control), m_queue(queue), m_converter(converter), m_pacing(pacing), m_deliver(std::move(deliver))
{
}

VideoThread::~VideoThread()
{
    join();
}

void VideoThread::start()
{
    m_thread = std::thread(&VideoThread::run, this);
}

void VideoThread::join()
{
    if (m_thread.joinable())
        m_thread.join();
}

VideoThread::Action VideoThread::next(double* delay)
{
    *delay = -1;
    if (m_control.quitting())
        return Quit;
    FrameQueue::Picture front, after;
    const int queued = m_queue.peek(&front, &after);
    const bool newChain = m_control.filterGenerationLocked() != m_filterGeneration && m_converter.hasLast();
    if (queued == 0)
        return newChain ? Refilter : Wait;
    if (front.serial != m_control.seekSerialLocked())
        return Discard;
    if (m_control.seekInFlightLocked())
        return newChain ? Refilter : Wait;
    if (!front.frame)
        return End;
    // The first picture after opening or a seek shows at once: the sound
    // waits for it (and the wall clock starts at it).
    if (m_control.holdingLocked() || !m_pacing || !m_control.firstShownLocked())
        return Show;
    if (m_control.pausedLocked())
        return newChain ? Refilter : Wait;
    const double clock = m_control.masterClockLocked(PlaybackControl::now());
    const double left = front.pts - clock;
    if (left > 0) {
        if (newChain)
            return Refilter;
        *delay = std::min(left, kLongestWait);
        return Wait;
    }
    // Late: when the picture after it is due as well by the sound's clock,
    // this one is skipped. The wall clock waits for late pictures instead.
    if (m_control.soundLeadsLocked() && queued > 1 && after.frame && after.serial == front.serial
        && after.pts <= clock)
        return DropLate;
    return Show;
}

void VideoThread::run()
{
    for (;;) {
        Action action = Wait;
        double delay = 0;
        // Woken by every change of pause, hold, seek, filter or quit and by
        // every picture queued; otherwise when the front picture is due. A
        // wait without end is left as soon as there is a time to wait for,
        // and the other way round.
        for (double waiting = 0; action == Wait; waiting = delay)
            m_control.waitFor([&] {
                action = next(&delay);
                return action != Wait || (delay < 0) != (waiting < 0);
            }, waiting);
        if (action == Quit)
            return;
        if (action == Refilter) {
            followFilter();
            m_converter.convertLast([this](std::shared_ptr<VideoFrame> picture) { handOut(std::move(picture)); });
            continue;
        }
        FrameQueue::Picture picture = m_queue.pop();
        if (action == End) {
            m_control.setVideoDone(picture.serial);
        } else if (action == DropLate) {
            ++m_dropped;
        } else if (action == Show) {
            followFilter();
            m_converter.convert(picture.frame, [this](std::shared_ptr<VideoFrame> p) { handOut(std::move(p)); });
            ++m_shown;
            m_control.pictureShown(picture.serial, picture.pts);
        }
        av_frame_free(&picture.frame);
    }
}

void VideoThread::followFilter()
{
    std::string chain;
    std::shared_ptr<const PictureHook> hook;
    const int generation = m_control.previewFilter(&chain, &hook);
    if (generation == m_filterGeneration)
        return;
    m_filterGeneration = generation;
    m_converter.setFilter(chain);
    m_hook = std::move(hook);
}

void VideoThread::handOut(std::shared_ptr<VideoFrame> picture)
{
    if (m_hook && *m_hook)
        (*m_hook)(*picture);
    m_deliver(std::move(picture));
}
