/*
 * Holds demuxed packets under one mutex, each stamped with the serial current when it was queued;
 * mChanged wakes readers. flush drops everything and increments the serial, so packets queued
 * before it can be told apart. After abort, put frees its packet and get returns -1. mBytes counts
 * each queued packet's payload plus the size of its AVPacket struct.
 */
#include "PacketQueue.h"

extern "C" {
#include <libavcodec/packet.h>
}

PacketQueue::~PacketQueue()
{
    std::lock_guard<std::mutex> guard(mLock);
    dropAll();
}

bool PacketQueue::put(AVPacket* packet)
{
    {
        std::lock_guard<std::mutex> guard(mLock);
        if (!mAborted) {
            mEntries.push_back({packet, mSerial});
            // A 1000-byte packet adds 1000 + sizeof(AVPacket); take subtracts the same amount, so
            // mBytes returns to 0 when the queue empties.
            mBytes += packet->size + int64_t(sizeof(AVPacket));
            // Clearing the pointer marks the packet as queued; a pointer still set after the block
            // means the queue was aborted, and the packet is freed below.
            packet = nullptr;
        }
    }
    mChanged.notify_one();
    if (!packet)
        return true;
    av_packet_free(&packet);
    return false;
}

int PacketQueue::get(AVPacket** packet, int* serial, bool block)
{
    {
        std::unique_lock<std::mutex> lock(mLock);
        const int got = take(lock, packet, serial, block);
        // mOnTaken runs after the lock is released, and only when a packet was actually taken.
        if (got <= 0 || !mOnTaken)
            return got;
    }
    mOnTaken();
    return 1;
}

int PacketQueue::take(std::unique_lock<std::mutex>& lock, AVPacket** packet, int* serial, bool block)
{
    if (block)
        mChanged.wait(lock, [this] { return mAborted || !mEntries.empty(); });
    // Once aborted, get returns -1 even while packets remain queued.
    if (mAborted)
        return -1;
    if (mEntries.empty())
        return 0;
    const Entry e = mEntries.front();
    mEntries.pop_front();
    mBytes -= e.packet->size + int64_t(sizeof(AVPacket));
    *packet = e.packet;
    *serial = e.serial;
    return 1;
}

int PacketQueue::flush()
{
    std::lock_guard<std::mutex> guard(mLock);
    dropAll();
    // The new serial is returned: a flush at serial 0 gives 1, and every packet put afterwards
    // carries 1.
    return ++mSerial;
}

void PacketQueue::abort()
{
    {
        std::lock_guard<std::mutex> guard(mLock);
        mAborted = true;
    }
    mChanged.notify_all();
}

void PacketQueue::dropAll()
{
    for (Entry& e : mEntries)
        av_packet_free(&e.packet);
    mEntries.clear();
    mBytes = 0;
}

int PacketQueue::serial() const
{
    std::lock_guard<std::mutex> guard(mLock);
    return mSerial;
}

int PacketQueue::count() const
{
    std::lock_guard<std::mutex> guard(mLock);
    return int(mEntries.size());
}

int64_t PacketQueue::bytes() const
{
    std::lock_guard<std::mutex> guard(mLock);
    return mBytes;
}

