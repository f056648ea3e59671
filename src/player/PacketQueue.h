#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

struct AVPacket;

// FIFO of compressed packets between the read loop and one decoder. Every
// entry owns its packet. Consumers poll; the condition variable is signalled
// on each push but nobody is required to wait on it.
class PacketQueue
{
public:
    PacketQueue();
    ~PacketQueue();
    PacketQueue(const PacketQueue&) = delete;
    PacketQueue& operator=(const PacketQueue&) = delete;

    // Takes ownership of packet (allocated with av_packet_alloc).
    void push(AVPacket* packet);
    // Hands the front packet to the caller, who frees it with
    // av_packet_free; returns false when the queue is empty.
    bool pop(AVPacket*& packet);
    // Releases every queued packet.
    void clear();
    // Read without the lock by pollers that only need an estimate.
    int size() const { return mSize.load(); }

    // A packet whose payload is the zero-terminated text "FLUSH": pushed
    // after a seek so that the decoder drops its buffered state.
    static AVPacket* makeFlushPacket();
    static bool isFlushPacket(const AVPacket* packet);

private:
    std::mutex mLock;
    std::condition_variable mPushed;
    std::deque<AVPacket*> mPackets; // guarded by mLock
    std::atomic<int> mSize;         // written under mLock, read by anyone
};
