#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

struct AVFrame;

// Decoded pictures between the video decode thread and the video thread, a
// few deep, so that decoding runs ahead while the video thread waits for
// each picture's time, and a late picture can be dropped when the one after
// it is due too. An entry without a frame marks the end of its serial.
//
// All members are guarded by mLock; put() waits on mRoom.
class FrameQueue
{
public:
    struct Picture
    {
        AVFrame* frame = nullptr; // owned by the queue while queued; null: the serial's end
        double pts = 0;           // seconds from the input's start
        int serial = -1;
    };

    explicit FrameQueue(int capacity);
    ~FrameQueue();
    FrameQueue(const FrameQueue&) = delete;
    FrameQueue& operator=(const FrameQueue&) = delete;

    // Decode thread: waits for room, then queues p and takes its frame.
    // False (the frame freed) once aborted.
    bool put(Picture p);
    // Video thread: how many are queued; the first two without taking them.
    int peek(Picture* front, Picture* next) const;
    // Video thread: takes the front; the caller owns its frame.
    Picture pop();
    // Wakes a waiting put() and makes later ones fail.
    void abort();
    // Called outside the lock after each put, so the video thread can wait
    // on its own condition. Set before the threads start.
    void setOnPut(std::function<void()> onPut) { mOnPut = std::move(onPut); }

private:
    const int mCapacity;
    mutable std::mutex mLock;
    std::condition_variable mRoom;
    std::deque<Picture> mEntries; // guarded by mLock
    bool mAborted = false;        // guarded by mLock
    std::function<void()> mOnPut; // set before the threads start, then only read
};
