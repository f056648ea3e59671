/*
 * Pulls one stream's packets from a packet queue and turns them into frames, discarding anything
 * that belongs to an older seek serial. decode alternates between draining the codec and feeding
 * it one packet. It remembers a packet the codec refused and which serial's end it has already
 * reported. A non-blocking caller can therefore return on Empty and resume later without losing
 * input.
 */
#include "Decoder.h"

#include "EngineLog.h"
#include "PacketQueue.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

Decoder::Decoder(PacketQueue& queue)
    : m_queue(queue)
{
}

Decoder::~Decoder()
{
    av_packet_free(&m_packet);
    avcodec_free_context(&m_context);
}

bool Decoder::open(AVStream* stream)
{
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) {
        EngineLog::write(EngineLog::Warning, "no decoder for stream %d", stream->index);
        return false;
    }
    m_context = avcodec_alloc_context3(codec);
    m_packet = av_packet_alloc();
    if (!m_context || !m_packet || avcodec_parameters_to_context(m_context, stream->codecpar) < 0)
        return false;
    m_context->pkt_timebase = stream->time_base;
    m_context->thread_count = 0;
    if (avcodec_open2(m_context, codec, nullptr) < 0) {
        EngineLog::write(EngineLog::Warning, "could not open the decoder of stream %d", stream->index);
        return false;
    }
    return true;
}

Decoder::Result Decoder::decode(AVFrame* frame, int* serial, bool block)
{
    for (;;) {
        // Frames are drained only while the fed packets belong to the queue's current serial and
        // that serial's end has not been returned yet, so Ended is reported once per serial.
        if (m_serial == m_queue.serial() && m_ended != m_serial) {
            for (;;) {
                const int ret = avcodec_receive_frame(m_context, frame);
                if (ret >= 0) {
                    *serial = m_serial;
                    return Frame;
                }
                if (ret == AVERROR_EOF) {
                    m_ended = m_serial;
                    // After EOF the codec takes no more input until flushed; flushing lets packets
                    // fed after a seek be decoded.
                    avcodec_flush_buffers(m_context);
                    *serial = m_serial;
                    return Ended;
                }
                if (ret == AVERROR(EAGAIN))
                    break;
                // Other receive errors are logged and handled like EAGAIN: the loop goes on to
                // feed the next packet.
                EngineLog::write(EngineLog::Debug, "decoding failed: %d", ret);
                break;
            }
        }
        if (!m_pending) {
            AVPacket* next = nullptr;
            int nextSerial = 0;
            const int got = m_queue.get(&next, &nextSerial, block);
            // A negative result means the queue was aborted; 0 can only come back when not
            // blocking.
            if (got < 0)
                return Aborted;
            if (got == 0)
                return Empty;
            // The first packet after a flush carries a new serial: the codec drops frames buffered
            // from the old serial, and the end mark is cleared.
            if (nextSerial != m_serial) {
                avcodec_flush_buffers(m_context);
                m_serial = nextSerial;
                m_ended = -1;
            }
            // m_packet takes over the queued packet's data and stays allocated for reuse; only the
            // emptied shell from the queue is freed.
            av_packet_unref(m_packet);
            av_packet_move_ref(m_packet, next);
            av_packet_free(&next);
            // A packet of a serial already flushed away in the queue: stale.
            if (m_serial != m_queue.serial())
                continue;
        }
        m_pending = false;
        // New input, or a drain request, means the codec will produce an end for this serial
        // again.
        m_ended = -1;
        // An empty packet asks the codec for what it still holds.
        const int sent = avcodec_send_packet(m_context, m_packet->data ? m_packet : nullptr);
        // EAGAIN means frames must be taken out first. The packet is kept and sent again after the
        // next drain rather than dropped.
        if (sent == AVERROR(EAGAIN)) {
            m_pending = true;
        } else {
            if (sent < 0 && sent != AVERROR_EOF)
                EngineLog::write(EngineLog::Debug, "input AVPacket to decoder failed");
            av_packet_unref(m_packet);
        }
    }
}
