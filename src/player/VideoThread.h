#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "FrameQueue.h"
#include "VideoFrame.h"

class PictureConverter;
class PlaybackControl;

// The video thread of one open file: takes decoded pictures from the frame
// queue, shows the first after opening or a seek at once, waits until each
// later one is due by the master clock (or, while paused, until resumed),
// drops a late one when the picture after it is due too by the sound's
// clock, and filters, converts and hands the rest to deliver. While nothing
// is due a new filter chain re-filters the picture on screen.
class VideoThread
{
public:
    using Deliver = std::function<void(std::shared_ptr<VideoFrame>)>;

    VideoThread(PlaybackControl& control, FrameQueue& queue, PictureConverter& converter, bool pacing,
                Deliver deliver);
    // Joins; the control must have been told to quit first.
    ~VideoThread();
    VideoThread(const VideoThread&) = delete;
    VideoThread& operator=(const VideoThread&) = delete;

    void start();
    void join();

    // Any thread: pictures handed out, and pictures dropped for being late.
    int shown() const { return m_shown.load(); }
    int dropped() const { return m_dropped.load(); }

private:
    enum Action { Quit, Wait, Show, DropLate, Discard, End, Refilter };
    void run();
    // Under the control's lock: what to do with the front of the queue now;
    // *delay is how long to wait for a Wait (negative: until woken).
    Action next(double* delay);
    // Takes the preview's filter chain into the converter when it changed.
    void followFilter();
    // Runs the hook on a picture and hands it out.
    void handOut(std::shared_ptr<VideoFrame> picture);

    PlaybackControl& m_control;
    FrameQueue& m_queue;
    PictureConverter& m_converter;
    const bool m_pacing;
    Deliver m_deliver;
    int m_filterGeneration = 0;    // video thread only: the chain the converter has
    std::shared_ptr<const PictureHook> m_hook; // video thread only: the hook of that generation
    std::atomic<int> m_shown{0};   // video thread writes
    std::atomic<int> m_dropped{0}; // video thread writes
    std::thread m_thread;          // the play thread starts and joins it
};
