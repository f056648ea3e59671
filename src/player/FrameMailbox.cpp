#include "FrameMailbox.h"

bool FrameMailbox::put(std::shared_ptr<VideoFrame> frame)
{
    std::shared_ptr<VideoFrame> replaced;
    std::lock_guard<std::mutex> guard(mLock);
    // The replaced picture is released after the lock, not under it.
    replaced = std::move(mFrame);
    mFrame = std::move(frame);
    if (mWakePending)
        return false;
    mWakePending = true;
    return true;
}

std::shared_ptr<VideoFrame> FrameMailbox::take()
{
    std::lock_guard<std::mutex> guard(mLock);
    mWakePending = false;
    return std::move(mFrame);
}
