#pragma once
#include <memory>
#include <mutex>

#include "VideoFrame.h"

// One slot for the newest picture between the engine's thread and the GUI
// thread: a new picture replaces one not yet taken, so a slow view drops
// pictures instead of queueing them, and at most one wake-up is pending.
class FrameMailbox
{
public:
    // Any thread. True when the caller must queue the one wake-up (none is
    // pending); false when a pending one will pick this picture up.
    bool put(std::shared_ptr<VideoFrame> frame);
    // The receiving thread, on its wake-up: the newest picture (or null),
    // and the next put() asks for a new wake-up.
    std::shared_ptr<VideoFrame> take();

private:
    std::mutex m_lock;
    std::shared_ptr<VideoFrame> m_frame; // guarded by m_lock
    bool m_wakePending = false;          // guarded by m_lock
};
