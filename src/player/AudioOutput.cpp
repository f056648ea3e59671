/*
 * Drives one SDL playback device for a player. open asks for 16-bit stereo at the stream's rate,
 * or 48000 when the stream gives none, takes the first listed output device that accepts it, and
 * starts it. From then on SDL calls fill on its audio thread. fill copies from the sample fifo,
 * pads the rest with silence and sets the playback control's audio clock. close pauses the device,
 * then closes it under the same process-wide lock that open uses.
 */
#include "AudioOutput.h"

#include "EngineLog.h"
#include "PlaybackControl.h"
#include "SampleFifo.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

extern "C" {
#include <libavformat/avformat.h>
}

namespace {

constexpr int kBytesPerFrame = 4; // stereo, 16 bit

std::mutex& sdlLock()
{
    // SDL's device open and close are not thread-safe across players.
    static std::mutex lock;
    return lock;
}

void sdlCallback(void* userdata, Uint8* stream, int length)
{
    static_cast<AudioOutput*>(userdata)->fill(stream, length);
}

} // namespace

AudioOutput::AudioOutput(PlaybackControl& control, SampleFifo& fifo, AVStream* stream)
    : mControl(control), mFifo(fifo), mStream(stream)
{
}

AudioOutput::~AudioOutput()
{
    close();
}

AudioOutput::OpenResult AudioOutput::open()
{
    mRate = mStream->codecpar->sample_rate > 0 ? mStream->codecpar->sample_rate : 48000;
    SDL_AudioSpec wanted = {};
    wanted.freq = mRate;
    wanted.format = AUDIO_S16LSB;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = sdlCallback;
    wanted.userdata = this;
    SDL_AudioSpec obtained = {};
    SDL_AudioDeviceID id = 0;
    {
        std::lock_guard<std::mutex> guard(sdlLock());
        const int count = SDL_GetNumAudioDevices(0);
        // The loop stops at the first device that opens; an id still 0 afterwards means no device
        // is listed or every one refused.
        for (int i = 0; i < count && id == 0; ++i) {
            if (const char* name = SDL_GetAudioDeviceName(i, 0))
                id = SDL_OpenAudioDevice(name, 0, &wanted, &obtained, 0);
        }
    }
    if (id == 0) {
        EngineLog::write(EngineLog::Info, "no audio device opened: %s", SDL_GetError());
        return NoDevice;
    }
    mDevice = id;
    // obtained.size is the device buffer in bytes; with 1024 frames of 4 bytes it is 4096, which
    // is also the fallback when SDL reports 0.
    mHardwareBytes = int(obtained.size ? obtained.size : 4096);
    mControl.setAudioOutput(true);
    SDL_PauseAudioDevice(id, 0);
    return Opened;
}

void AudioOutput::close()
{
    if (mDevice == 0)
        return;
    // Pausing first stops further callbacks before the device is closed under the lock.
    SDL_PauseAudioDevice(mDevice, 1);
    std::lock_guard<std::mutex> guard(sdlLock());
    SDL_CloseAudioDevice(mDevice);
    mDevice = 0;
}

void AudioOutput::fill(uint8_t* stream, int length)
{
    const double calledAt = PlaybackControl::now();
    // Paused (also while a paused seek shows its picture): silence, and the
    // clock is left alone.
    int serial = 0;
    if (mControl.pausedAndSerial(&serial)) {
        std::memset(stream, 0, size_t(length));
        return;
    }
    // Converts bytes to seconds: at 48000 Hz this is 192000, so two 4096-byte hardware buffers put
    // the clock about 0.043 s behind the data just copied.
    const int bytesPerSecond = mRate * kBytesPerFrame;
    const SampleFifo::Read r = mFifo.read(stream, length, serial, bytesPerSecond);
    if (r.bytes < length)
        std::memset(stream + r.bytes, 0, size_t(length - r.bytes));
    // What is heard now lies behind what was just copied by what the
    // device still holds.
    if (r.bytes > 0 && !std::isnan(r.clock))
        mControl.setAudioClock(r.clock - double(2 * mHardwareBytes) / bytesPerSecond, serial, calledAt);
    // The fifo's end is reported with the serial read at the pause check, so an end seen after a
    // seek is not taken as the new serial's end.
    if (r.ended)
        mControl.setAudioDone(serial);
}

