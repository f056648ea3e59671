#pragma once
#include <cstdint>

class PlaybackControl;
class SampleFifo;
struct AVStream;

// The sound output of one open file: an SDL output device pulling 16-bit
// stereo at the stream's first sample rate from the sample fifo. The
// callback only copies out of the fifo (silence while paused or dry) and
// sets the audio clock from the time of what it copied.
//
// open() and close() run on the play thread; fill() on SDL's audio thread
// while the device runs. SDL's device lock orders the two.
class AudioOutput
{
public:
    enum OpenResult { Opened, NoDevice };

    AudioOutput(PlaybackControl& control, SampleFifo& fifo, AVStream* stream);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Needs SDL's audio subsystem started. Starts the device on success.
    OpenResult open();
    // Stops the device; waits for a running callback to return.
    void close();
    // The device's rate; set by open().
    int rate() const { return mRate; }

    // SDL's audio thread: fills exactly length bytes.
    void fill(uint8_t* stream, int length);

private:
    PlaybackControl& mControl;
    SampleFifo& mFifo;
    AVStream* mStream;
    uint32_t mDevice = 0;          // play thread, while no callback runs
    int mRate = 0;                 // device rate; set before the device starts
    int mHardwareBytes = 0;        // the device's buffer; set before the device starts
};
