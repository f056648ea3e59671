#include "PacketQueue.h"

#include <cstring>

extern "C" {
#include <libavcodec/packet.h>
}

PacketQueue::PacketQueue()
    : mSize(0)
{
}

PacketQueue::~PacketQueue()
{
    clear();
}

void PacketQueue::push(AVPacket* packet)
{
    {
        std::lock_guard<std::mutex> guard(mLock);
        mPackets.push_back(packet);
        mSize.store(static_cast<int>(mPackets.size()));
    }
    mPushed.notify_one();
}

bool PacketQueue::pop(AVPacket*& packet)
{
    std::lock_guard<std::mutex> guard(mLock);
    if (mPackets.empty())
        return false;
    packet = mPackets.front();
    mPackets.pop_front();
    mSize.store(static_cast<int>(mPackets.size()));
    return true;
}

void PacketQueue::clear()
{
    std::lock_guard<std::mutex> guard(mLock);
    for (AVPacket* p : mPackets)
        av_packet_free(&p);
    mPackets.clear();
    mSize.store(0);
}

AVPacket* PacketQueue::makeFlushPacket()
{
    AVPacket* p = av_packet_alloc();
    if (!p)
        return nullptr;
    if (av_new_packet(p, 10) < 0) {
        av_packet_free(&p);
        return nullptr;
    }
    std::memset(p->data, 0, 10);
    std::memcpy(p->data, "FLUSH", 6);
    return p;
}

bool PacketQueue::isFlushPacket(const AVPacket* packet)
{
    return packet && packet->data && packet->size >= 6
        && std::memcmp(packet->data, "FLUSH", 6) == 0;
}
