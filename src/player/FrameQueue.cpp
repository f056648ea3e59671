/*
 * Keeps a bounded deque of pictures under one mutex. put waits on mRoom until there is space or
 * the queue is aborted. pop and abort wake it. peek copies out the first two entries without
 * taking them.
 */
#include "FrameQueue.h"

extern "C" {
#include <libavutil/frame.h>
}

FrameQueue::FrameQueue(int capacity) : mCapacity(capacity) {}

FrameQueue::~FrameQueue()
{
    std::lock_guard<std::mutex> guard(mLock);
    for (Picture& p : mEntries)
        av_frame_free(&p.frame);
}

bool FrameQueue::put(Picture p)
{
    {
        std::unique_lock<std::mutex> lock(mLock);
        mRoom.wait(lock, [this] { return mAborted || int(mEntries.size()) < mCapacity; });
        if (mAborted) {
            // The caller handed over the frame, so it is freed here when it cannot be queued.
            av_frame_free(&p.frame);
            return false;
        }
        mEntries.push_back(p);
    }
    if (mOnPut)
        mOnPut();
    return true;
}

int FrameQueue::peek(Picture* front, Picture* next) const
{
    std::lock_guard<std::mutex> guard(mLock);
    // Outputs beyond the count are left untouched, so front and next are only meaningful when the
    // returned count reaches 1 and 2.
    if (!mEntries.empty())
        *front = mEntries[0];
    if (mEntries.size() > 1)
        *next = mEntries[1];
    return int(mEntries.size());
}

FrameQueue::Picture FrameQueue::pop()
{
    Picture p;
    {
        std::lock_guard<std::mutex> guard(mLock);
        // An empty queue yields a default Picture whose frame is null.
        if (mEntries.empty())
            return p;
        p = mEntries.front();
        mEntries.pop_front();
    }
    mRoom.notify_one();
    return p;
}

void FrameQueue::abort()
{
    {
        std::lock_guard<std::mutex> guard(mLock);
        mAborted = true;
    }
    mRoom.notify_all();
}
