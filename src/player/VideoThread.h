#pragma once
#include <functional>
#include <memory>
#include <thread>

#include "VideoFrame.h"

class Decoder;
class PictureConverter;
class PlaybackControl;
struct AVStream;

// The video thread of one open file: decodes pictures, drops those before
// a seek's target, waits until each is due by the master clock (or, while
// paused, until resumed) and hands it to deliver.
class VideoThread
{
public:
    using Deliver = std::function<void(std::shared_ptr<VideoFrame>)>;

    VideoThread(PlaybackControl& control, Decoder& decoder, PictureConverter& converter,
                AVStream* stream, double startSec, bool pacing, Deliver deliver);
    // Joins; the queue must have been aborted first.
    ~VideoThread();
    VideoThread(const VideoThread&) = delete;
    VideoThread& operator=(const VideoThread&) = delete;

    void start();
    void join();

private:
    void run();
    // Waits until the picture of serial at pts is due; false when it is
    // stale (a newer seek) or playback quits.
    enum Wait { Due, Stale, Refilter };
    Wait waitUntilDue(double pts, int serial);
    // After the last picture of serial: re-filters it on a new chain until
    // a seek or the quit.
    void holdLastPicture(int serial);
    // Takes the preview's filter chain into the converter when it changed.
    void followFilter();

    PlaybackControl& mControl;
    Decoder& mDecoder;
    PictureConverter& mConverter;
    AVStream* mStream;
    const double mStartSec;
    const bool mPacing;
    Deliver mDeliver;
    int mFilterGeneration = 0; // video thread only: the chain the converter has
    std::thread mThread; // the play thread starts and joins it
};
