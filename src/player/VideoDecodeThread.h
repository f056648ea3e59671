#pragma once
#include <atomic>
#include <thread>

class Decoder;
class PacketQueue;
class FrameQueue;
class PlaybackControl;
struct AVStream;

// The video decode thread of one open file: decodes pictures, drops those
// before a seek's target and queues the rest, with their time, for the
// video thread; a serial's end is queued as an empty entry. While pacing, a
// picture already behind the clock when decoded is dropped (and counted)
// as long as more packets wait, for at most half a second in a row, so a
// machine that fell behind catches up instead of showing every late
// picture.
class VideoDecodeThread
{
public:
    VideoDecodeThread(PlaybackControl& control, Decoder& decoder, const PacketQueue& packets, FrameQueue& queue,
                      AVStream* stream, double startSec, bool pacing);
    // Joins; the packet and frame queues must have been aborted first.
    ~VideoDecodeThread();
    VideoDecodeThread(const VideoDecodeThread&) = delete;
    VideoDecodeThread& operator=(const VideoDecodeThread&) = delete;

    void start();
    void join();

    // Any thread: pictures dropped for being late when decoded.
    int dropped() const { return mDropped.load(); }

private:
    void run();

    PlaybackControl& mControl;
    Decoder& mDecoder;
    const PacketQueue& mPackets;
    FrameQueue& mQueue;
    AVStream* mStream;
    const double mStartSec;
    const bool mPacing;
    std::atomic<int> mDropped{0}; // video decode thread writes
    std::thread mThread; // the play thread starts and joins it
};
