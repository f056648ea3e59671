#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

struct AVPacket;

// FIFO of compressed packets between the read loop and one decoder. Each
// entry carries the queue's serial at the time it was put: flush() drops
// everything and starts a new serial, and a decoder that takes a packet of
// a new serial knows to drop its buffered state. The marker is the serial
// beside the packet, never anything inside packet data.
//
// All members are guarded by mLock; get() waits on mChanged.
class PacketQueue
{
public:
    PacketQueue() = default;
    ~PacketQueue();
    PacketQueue(const PacketQueue&) = delete;
    PacketQueue& operator=(const PacketQueue&) = delete;

    // Takes ownership of packet (allocated with av_packet_alloc); an empty
    // packet (no data) asks the decoder to drain. Freed at once and false
    // when the queue is aborted.
    bool put(AVPacket* packet);
    // Hands the front packet to the caller (who frees it) with its serial.
    // Returns 1 with a packet, 0 when empty and not blocking, -1 once
    // aborted. A blocking get waits until a packet comes or abort().
    int get(AVPacket** packet, int* serial, bool block);
    // Drops every packet and starts a new serial; returns it.
    int flush();
    // Wakes every waiting get() and makes later ones return -1.
    void abort();

    // Called (outside the lock) after each packet taken, so the reader can
    // wait for room. Set before any other thread uses the queue.
    void setOnTaken(std::function<void()> onTaken) { mOnTaken = std::move(onTaken); }

    int serial() const;
    int count() const;
    int64_t bytes() const;

private:
    struct Entry
    {
        AVPacket* packet;
        int serial;
    };
    void dropAll(); // caller holds mLock
    int take(std::unique_lock<std::mutex>& lock, AVPacket** packet, int* serial, bool block);

    mutable std::mutex mLock;
    std::condition_variable mChanged;
    std::deque<Entry> mEntries; // guarded by mLock
    int64_t mBytes = 0;         // guarded by mLock: payload plus entry overhead
    int mSerial = 0;            // guarded by mLock
    bool mAborted = false;      // guarded by mLock
    std::function<void()> mOnTaken; // set before the threads start, then only read
};
