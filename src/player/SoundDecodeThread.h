#pragma once
#include <cstdint>
#include <thread>
#include <vector>

extern "C" {
#include <libavutil/channel_layout.h>
}

class Decoder;
class PlaybackControl;
class SampleFifo;
struct AVFrame;
struct AVStream;
struct SwrContext;

// The sound decode thread of one open file: decodes the sound, drops what
// lies before a seek's target, converts the rest to 16-bit stereo at the
// device's rate and queues it, with its time, for SDL's audio thread. A
// decoded frame whose format, layout or rate differs from what the
// converter was built for rebuilds it first.
class SoundDecodeThread
{
public:
    SoundDecodeThread(PlaybackControl& control, Decoder& decoder, SampleFifo& fifo, AVStream* stream,
                      double startSec, int deviceRate);
    // Joins; the packet queue and the fifo must have been aborted first.
    ~SoundDecodeThread();
    SoundDecodeThread(const SoundDecodeThread&) = delete;
    SoundDecodeThread& operator=(const SoundDecodeThread&) = delete;

    void start();
    void join();

private:
    void run();
    // The frame's sound as device samples; empty when it cannot be converted.
    std::vector<uint8_t> convert(AVFrame* frame);
    bool rebuildConverter(const AVFrame* frame);

    PlaybackControl& mControl;
    Decoder& mDecoder;
    SampleFifo& mFifo;
    AVStream* mStream;
    const double mStartSec;
    const int mRate;

    // The sound decode thread only.
    SwrContext* mConverter = nullptr;
    int mInFormat = -1;
    int mInRate = 0;
    AVChannelLayout mInLayout{};
    std::thread mThread; // the play thread starts and joins it
};
