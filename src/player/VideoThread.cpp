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
    : mControl(control), mQueue(queue), mConverter(converter), mPacing(pacing), mDeliver(std::move(deliver))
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

VideoThread::Action VideoThread::next(double* delay)
{
    *delay = -1;
    if (mControl.quitting())
        return Quit;
    FrameQueue::Picture front, after;
    const int queued = mQueue.peek(&front, &after);
    const bool newChain = mControl.filterGenerationLocked() != mFilterGeneration && mConverter.hasLast();
    if (queued == 0)
        return newChain ? Refilter : Wait;
    if (front.serial != mControl.seekSerialLocked())
        return Discard;
    if (!front.frame)
        return End;
    if (mControl.holdingLocked() || !mPacing)
        return Show;
    if (mControl.pausedLocked())
        return newChain ? Refilter : Wait;
    const double clock = mControl.masterClockLocked(PlaybackControl::now());
    const double left = front.pts - clock;
    if (left > 0) {
        if (newChain)
            return Refilter;
        *delay = std::min(left, kLongestWait);
        return Wait;
    }
    // Late: when the picture after it is due as well, this one is skipped.
    if (queued > 1 && after.frame && after.serial == front.serial && after.pts <= clock)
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
            mControl.waitFor([&] {
                action = next(&delay);
                return action != Wait || (delay < 0) != (waiting < 0);
            }, waiting);
        if (action == Quit)
            return;
        if (action == Refilter) {
            followFilter();
            mConverter.convertLast([this](std::shared_ptr<VideoFrame> picture) { mDeliver(std::move(picture)); });
            continue;
        }
        FrameQueue::Picture picture = mQueue.pop();
        if (action == End) {
            mControl.setVideoDone(picture.serial);
        } else if (action == DropLate) {
            ++mDropped;
        } else if (action == Show) {
            followFilter();
            mConverter.convert(picture.frame, [this](std::shared_ptr<VideoFrame> p) { mDeliver(std::move(p)); });
            ++mShown;
            mControl.pictureShown(picture.serial, picture.pts);
        }
        av_frame_free(&picture.frame);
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
