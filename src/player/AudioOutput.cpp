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
    : m_control(control), m_fifo(fifo), m_stream(stream)
{
}

AudioOutput::~AudioOutput()
{
    close();
}

AudioOutput::OpenResult AudioOutput::open()
{
    m_rate = m_stream->codecpar->sample_rate > 0 ? m_stream->codecpar->sample_rate : 48000;
    SDL_AudioSpec wanted = {};
    wanted.freq = m_rate;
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
        for (int i = 0; i < count && id == 0; ++i) {
            if (const char* name = SDL_GetAudioDeviceName(i, 0))
                id = SDL_OpenAudioDevice(name, 0, &wanted, &obtained, 0);
        }
    }
    if (id == 0) {
        EngineLog::write(EngineLog::Info, "no audio device opened: %s", SDL_GetError());
        return NoDevice;
    }
    m_device = id;
    m_hardwareBytes = int(obtained.size ? obtained.size : 4096);
    m_control.setAudioOutput(true);
    SDL_PauseAudioDevice(id, 0);
    return Opened;
}

void AudioOutput::close()
{
    if (m_device == 0)
        return;
    SDL_PauseAudioDevice(m_device, 1);
    std::lock_guard<std::mutex> guard(sdlLock());
    SDL_CloseAudioDevice(m_device);
    m_device = 0;
}

void AudioOutput::fill(uint8_t* stream, int length)
{
    const double calledAt = PlaybackControl::now();
    // Paused (also while a paused seek shows its picture) or waiting for the
    // first picture: silence, and the clock is left alone.
    int serial = 0;
    if (m_control.soundWaits(&serial)) {
        std::memset(stream, 0, size_t(length));
        return;
    }
    const int bytesPerSecond = m_rate * kBytesPerFrame;
    const SampleFifo::Read r = m_fifo.read(stream, length, serial, bytesPerSecond);
    if (r.bytes < length)
        std::memset(stream + r.bytes, 0, size_t(length - r.bytes));
    // What is heard now lies behind what was just copied by what the
    // device still holds.
    if (r.bytes > 0 && !std::isnan(r.clock))
        m_control.setAudioClock(r.clock - double(2 * m_hardwareBytes) / bytesPerSecond, serial, calledAt);
    if (r.ended)
        m_control.setAudioDone(serial);
}

