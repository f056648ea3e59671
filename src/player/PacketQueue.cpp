#include "PacketQueue.h"

extern "C" {
#include <libavcodec/packet.h>
}

PacketQueue::~PacketQueue()
{
    std::lock_guard<std::mutex> guard(m_lock);
    dropAll();
}

bool PacketQueue::put(AVPacket* packet)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (!m_aborted) {
            m_entries.push_back({packet, m_serial});
            m_bytes += packet->size + int64_t(sizeof(AVPacket));
            packet = nullptr;
        }
    }
    m_changed.notify_one();
    if (!packet)
        return true;
    av_packet_free(&packet);
    return false;
}

int PacketQueue::get(AVPacket** packet, int* serial, bool block)
{
    {
        std::unique_lock<std::mutex> lock(m_lock);
        const int got = take(lock, packet, serial, block);
        if (got <= 0 || !m_onTaken)
            return got;
    }
    m_onTaken();
    return 1;
}

int PacketQueue::take(std::unique_lock<std::mutex>& lock, AVPacket** packet, int* serial, bool block)
{
    if (block)
        m_changed.wait(lock, [this] { return m_aborted || !m_entries.empty(); });
    if (m_aborted)
        return -1;
    if (m_entries.empty())
        return 0;
    const Entry e = m_entries.front();
    m_entries.pop_front();
    m_bytes -= e.packet->size + int64_t(sizeof(AVPacket));
    *packet = e.packet;
    *serial = e.serial;
    return 1;
}

int PacketQueue::flush()
{
    std::lock_guard<std::mutex> guard(m_lock);
    dropAll();
    return ++m_serial;
}

void PacketQueue::abort()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_aborted = true;
    }
    m_changed.notify_all();
}

void PacketQueue::dropAll()
{
    for (Entry& e : m_entries)
        av_packet_free(&e.packet);
    m_entries.clear();
    m_bytes = 0;
}

int PacketQueue::serial() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_serial;
}

int PacketQueue::count() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return int(m_entries.size());
}

int64_t PacketQueue::bytes() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_bytes;
}

