#pragma once

struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
class PacketQueue;

// One stream's decoder fed from its packet queue. A packet of a new serial
// (taken after a seek) flushes the codec first, and pictures or sound of an
// older serial are never returned. Used by one thread at a time: the video
// thread, or SDL's audio thread.
class Decoder
{
public:
    enum Result { Frame, Ended, Empty, Aborted };

    explicit Decoder(PacketQueue& queue);
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // Opens the stream's decoder; threads 0 lets the codec choose.
    bool open(AVStream* stream);
    // Frame: frame holds the next decoded frame and serial its serial.
    // Ended: the current serial's input is fully decoded. Empty: no packet
    // queued (only without blocking). Aborted: the queue was aborted.
    Result decode(AVFrame* frame, int* serial, bool block);
    AVCodecContext* context() const { return m_context; }

private:
    PacketQueue& m_queue;
    AVCodecContext* m_context = nullptr;
    AVPacket* m_packet = nullptr;
    bool m_pending = false; // m_packet was refused (EAGAIN) and is sent again
    int m_serial = -1;      // serial of the packets fed so far
    int m_ended = -1;       // serial whose end the codec has reported
};
