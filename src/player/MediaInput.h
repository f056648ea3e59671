#pragma once
#include <atomic>
#include <cstdint>
#include <string>

struct AVFormatContext;
struct AVPacket;
struct AVStream;

// One opened input: the container, the streams chosen from it and the
// times it counts from. Opening and reading can be interrupted at any
// moment through the quit flag given to open(). Play thread only.
class MediaInput
{
public:
    MediaInput() = default;
    ~MediaInput();
    MediaInput(const MediaInput&) = delete;
    MediaInput& operator=(const MediaInput&) = delete;

    // Opens path and chooses the streams; quit (read by FFmpeg's interrupt
    // callback) ends a stalled open or read. False on failure.
    bool open(const std::string& path, const std::atomic<bool>* quit);

    // The best video stream that is not an attached picture, and the best
    // audio stream related to it; null when absent.
    AVStream* videoStream() const { return m_video; }
    AVStream* audioStream() const { return m_audio; }
    int videoIndex() const;
    // Where media time 0 lies, in seconds of the container's clock.
    double startSeconds() const { return m_startUs / 1000000.0; }
    int64_t durationUs() const;
    AVFormatContext* format() const { return m_format; }

    // 0, or a negative FFmpeg error (AVERROR_EOF at the end).
    int read(AVPacket* packet);
    // Moves to the key frame at or before targetUs of media time.
    bool seek(int64_t targetUs);

private:
    static int interrupted(void* opaque);

    AVFormatContext* m_format = nullptr;
    AVStream* m_video = nullptr;
    AVStream* m_audio = nullptr;
    int64_t m_startUs = 0;
};
