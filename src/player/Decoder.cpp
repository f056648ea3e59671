#include "Decoder.h"

#include "EngineLog.h"
#include "PacketQueue.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

Decoder::Decoder(PacketQueue& queue)
    : mQueue(queue)
{
}

Decoder::~Decoder()
{
    av_packet_free(&mPacket);
    avcodec_free_context(&mContext);
}

bool Decoder::open(AVStream* stream)
{
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) {
        EngineLog::write(EngineLog::Warning, "no decoder for stream %d", stream->index);
        return false;
    }
    mContext = avcodec_alloc_context3(codec);
    mPacket = av_packet_alloc();
    if (!mContext || !mPacket || avcodec_parameters_to_context(mContext, stream->codecpar) < 0)
        return false;
    mContext->pkt_timebase = stream->time_base;
    mContext->thread_count = 0;
    if (avcodec_open2(mContext, codec, nullptr) < 0) {
        EngineLog::write(EngineLog::Warning, "could not open the decoder of stream %d", stream->index);
        return false;
    }
    return true;
}

Decoder::Result Decoder::decode(AVFrame* frame, int* serial, bool block)
{
    for (;;) {
        if (mSerial == mQueue.serial() && mEnded != mSerial) {
            for (;;) {
                const int ret = avcodec_receive_frame(mContext, frame);
                if (ret >= 0) {
                    *serial = mSerial;
                    return Frame;
                }
                if (ret == AVERROR_EOF) {
                    mEnded = mSerial;
                    avcodec_flush_buffers(mContext);
                    *serial = mSerial;
                    return Ended;
                }
                if (ret == AVERROR(EAGAIN))
                    break;
                EngineLog::write(EngineLog::Debug, "decoding failed: %d", ret);
                break;
            }
        }
        if (!mPending) {
            AVPacket* next = nullptr;
            int nextSerial = 0;
            const int got = mQueue.get(&next, &nextSerial, block);
            if (got < 0)
                return Aborted;
            if (got == 0)
                return Empty;
            if (nextSerial != mSerial) {
                avcodec_flush_buffers(mContext);
                mSerial = nextSerial;
                mEnded = -1;
            }
            av_packet_unref(mPacket);
            av_packet_move_ref(mPacket, next);
            av_packet_free(&next);
            // A packet of a serial already flushed away in the queue: stale.
            if (mSerial != mQueue.serial())
                continue;
        }
        mPending = false;
        mEnded = -1;
        // An empty packet asks the codec for what it still holds.
        const int sent = avcodec_send_packet(mContext, mPacket->data ? mPacket : nullptr);
        if (sent == AVERROR(EAGAIN)) {
            mPending = true;
        } else {
            if (sent < 0 && sent != AVERROR_EOF)
                EngineLog::write(EngineLog::Debug, "input AVPacket to decoder failed");
            av_packet_unref(mPacket);
        }
    }
}
