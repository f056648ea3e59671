#include "FrameQueue.h"

extern "C" {
#include <libavutil/frame.h>
}

FrameQueue::FrameQueue(int capacity) : m_capacity(capacity) {}

FrameQueue::~FrameQueue()
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (Picture& p : m_entries)
        av_frame_free(&p.frame);
}

bool FrameQueue::put(Picture p)
{
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_room.wait(lock, [this] { return m_aborted || int(m_entries.size()) < m_capacity; });
        if (m_aborted) {
            av_frame_free(&p.frame);
            return false;
        }
        m_entries.push_back(p);
    }
    if (m_onPut)
        m_onPut();
    return true;
}

int FrameQueue::peek(Picture* front, Picture* next) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_entries.empty())
        *front = m_entries[0];
    if (m_entries.size() > 1)
        *next = m_entries[1];
    return int(m_entries.size());
}

FrameQueue::Picture FrameQueue::pop()
{
    Picture p;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_entries.empty())
            return p;
        p = m_entries.front();
        m_entries.pop_front();
    }
    m_room.notify_one();
    return p;
}

void FrameQueue::abort()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_aborted = true;
    }
    m_room.notify_all();
}
