#include "FrameMailbox.h"

bool FrameMailbox::put(std::shared_ptr<VideoFrame> frame)
{
    std::shared_ptr<VideoFrame> replaced;
    std::lock_guard<std::mutex> guard(m_lock);
    // The replaced picture is released after the lock, not under it.
    replaced = std::move(m_frame);
    m_frame = std::move(frame);
    if (m_wakePending)
        return false;
    m_wakePending = true;
    return true;
}

std::shared_ptr<VideoFrame> FrameMailbox::take()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_wakePending = false;
    return std::move(m_frame);
}
