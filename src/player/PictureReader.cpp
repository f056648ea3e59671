/*
 * Produces the preview's pictures synchronously on the calling thread: it reads packets, queues
 * them for the decoder and pulls frames through the same PictureConverter the preview uses. next()
 * alternates between decoding and reading until one picture is ready; at the end of input it
 * queues an empty packet so the codec gives up what it holds. seek() moves the input, flushes the
 * queue to start a new serial and sets the time below which pictures are dropped.
 */
#include "PictureReader.h"

#include "PictureConverter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

PictureReader::PictureReader()
    : m_decoder(m_packets)
{
}

PictureReader::~PictureReader() = default;

bool PictureReader::open(const std::string& path, const std::atomic<bool>* quit)
{
    // The converter is made only after a successful open; next() and seek() check it to refuse
    // work on a closed reader.
    if (!m_input.open(path, quit) || !m_input.videoStream() || !m_decoder.open(m_input.videoStream()))
        return false;
    m_converter.reset(new PictureConverter(m_input.format(), m_input.videoStream()));
    m_converter->setTimeOffset(m_input.startSeconds());
    return true;
}

bool PictureReader::seek(double seconds)
{
    if (!m_converter || !m_input.seek(int64_t(seconds * 1000000)))
        return false;
    // The new serial tells the decoder to drop what it buffered from before the seek.
    m_packets.flush();
    m_ready.reset();
    m_readEnded = false;
    m_skipBefore = seconds;
    return true;
}

double PictureReader::durationSeconds() const
{
    return m_input.durationUs() / 1000000.0;
}

std::shared_ptr<VideoFrame> PictureReader::next()
{
    if (!m_converter)
        return nullptr;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    AVStream* stream = m_input.videoStream();
    // One picture's duration, 0.04 seconds when the stream gives no average rate.
    const double frameDuration
        = stream->avg_frame_rate.num > 0 ? av_q2d(av_inv_q(stream->avg_frame_rate)) : 0.04;
    while (frame && packet && !m_ready) {
        int serial = 0;
        // Non-blocking, so an empty queue returns at once and the loop reads more input.
        const Decoder::Result r = m_decoder.decode(frame, &serial, false);
        if (r == Decoder::Ended || r == Decoder::Aborted)
            break;
        if (r == Decoder::Frame) {
            int64_t ts = frame->best_effort_timestamp;
            if (ts == AV_NOPTS_VALUE)
                ts = frame->pkt_dts;
            const double pts = ts == AV_NOPTS_VALUE
                ? 0.0
                : double(ts) * av_q2d(stream->time_base) - m_input.startSeconds();
            frame->pts = ts;
            // The same rule as the player's: a picture covering the target is kept.
            if (pts + frameDuration * 0.5 < m_skipBefore) {
                av_frame_unref(frame);
                continue;
            }
            // Only the first picture of a frame is kept; any further ones the filters make are
            // dropped.
            m_converter->convert(frame, [this](std::shared_ptr<VideoFrame> p) {
                if (!m_ready)
                    m_ready = std::move(p);
            });
            continue;
        }
        if (m_readEnded)
            break;
        // Empty: the decoder wants the next packet of the stream.
        const int ret = m_input.read(packet);
        if (ret < 0) {
            m_readEnded = true;
            // The empty packet asks the decoder to drain; later empty decodes end the loop through
            // m_readEnded.
            m_packets.put(av_packet_alloc());  // drain what the codec holds
            continue;
        }
        // Packets of other streams and empty ones are not queued.
        if (packet->stream_index == stream->index && packet->size > 0) {
            if (AVPacket* queued = av_packet_alloc()) {
                av_packet_move_ref(queued, packet);
                m_packets.put(queued);
            }
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    av_frame_free(&frame);
    // Hands over the picture and leaves m_ready empty for the next call.
    return std::move(m_ready);
}
