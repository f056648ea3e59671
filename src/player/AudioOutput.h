#pragma once
#include <cstdint>
#include <vector>

extern "C" {
#include <libavutil/channel_layout.h>
}

class Decoder;
class PlaybackControl;
struct AVFrame;
struct AVStream;
struct SwrContext;

// The sound of one open file: an SDL output device pulling 16-bit stereo at
// the stream's first sample rate, and the converter from whatever the
// decoder hands out. A decoded frame whose format, layout or rate differs
// from what the converter was built for rebuilds it first.
//
// open() and close() run on the play thread; everything else on SDL's audio
// thread while the device runs. SDL's device lock orders the two.
class AudioOutput
{
public:
    enum OpenResult { Opened, NoDevice };

    AudioOutput(PlaybackControl& control, Decoder& decoder, AVStream* stream, double startSec);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Needs SDL's audio subsystem started. Starts the device on success.
    OpenResult open();
    // Stops the device; waits for a running callback to return.
    void close();

    // SDL's audio thread: fills exactly length bytes.
    void fill(uint8_t* stream, int length);
    // In-place gain on signed 16-bit little-endian samples.
    static void applyGain(uint8_t* samples, int length, int repeat, double gain);

private:
    // Decodes and converts the next frame of the current seek into
    // mStaging; false when none is ready.
    bool refill();
    bool convert(AVFrame* frame);
    bool rebuildConverter(const AVFrame* frame);

    PlaybackControl& mControl;
    Decoder& mDecoder;
    AVStream* mStream;
    double mStartSec;
    uint32_t mDevice = 0;          // play thread, while no callback runs
    int mRate = 0;                 // device rate; set before the device starts
    int mHardwareBytes = 0;        // the device's buffer; set before the device starts

    // Audio thread only, once the device runs.
    AVFrame* mFrame = nullptr;
    SwrContext* mConverter = nullptr;
    int mInFormat = -1;
    int mInRate = 0;
    AVChannelLayout mInLayout{};
    std::vector<uint8_t> mStaging;
    int mStagingIndex = 0;
    double mClockEnd = 0;          // media time at the end of the staged sound
    int mClockSerial = -1;         // serial of the staged sound
};
