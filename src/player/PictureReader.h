#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "Decoder.h"
#include "MediaInput.h"
#include "PacketQueue.h"
#include "VideoFrame.h"

class PictureConverter;

// Reads the pictures of a file's shown stream in order, upright and in
// I420 exactly as the preview gets them, without sound, pacing or threads:
// for work that studies the pictures the preview shows. One thread only.
class PictureReader
{
public:
    PictureReader();
    ~PictureReader();
    PictureReader(const PictureReader&) = delete;
    PictureReader& operator=(const PictureReader&) = delete;

    // `quit` (may be null) ends a stalled open or read.
    bool open(const std::string& path, const std::atomic<bool>* quit);
    // Pictures before `seconds` are skipped after moving to the key frame
    // before it.
    bool seek(double seconds);
    // The next picture; null at the end or on failure.
    std::shared_ptr<VideoFrame> next();
    double durationSeconds() const;

private:
    MediaInput m_input;
    PacketQueue m_packets;
    Decoder m_decoder;
    std::unique_ptr<PictureConverter> m_converter;
    std::shared_ptr<VideoFrame> m_ready;  // made by a decoded picture, not yet returned
    double m_skipBefore = 0;
    bool m_readEnded = false;
};
