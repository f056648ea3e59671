#include "SampleFifo.h"

#include <algorithm>
#include <cmath>
#include <cstring>

SampleFifo::SampleFifo(int capacityBytes) : m_capacity(capacityBytes) {}

bool SampleFifo::put(Chunk c)
{
    std::unique_lock<std::mutex> lock(m_lock);
    if (!m_chunks.empty() && m_chunks.back().serial != c.serial) {
        m_chunks.clear();
        m_index = 0;
        m_held = 0;
    }
    m_room.wait(lock, [this] { return m_aborted || m_held < m_capacity; });
    if (m_aborted)
        return false;
    m_held += int(c.bytes.size());
    m_chunks.push_back(std::move(c));
    return true;
}

SampleFifo::Read SampleFifo::read(uint8_t* out, int length, int serial, int bytesPerSecond)
{
    Read r;
    r.clock = NAN;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        while (!m_chunks.empty() && r.bytes < length) {
            Chunk& front = m_chunks.front();
            if (front.serial != serial || front.end) {
                r.ended = r.ended || (front.end && front.serial == serial);
                m_held -= int(front.bytes.size()) - m_index;
                m_chunks.pop_front();
                m_index = 0;
                if (r.ended)
                    break;
                continue;
            }
            const int n = std::min(length - r.bytes, int(front.bytes.size()) - m_index);
            std::memcpy(out + r.bytes, front.bytes.data() + m_index, size_t(n));
            r.bytes += n;
            m_index += n;
            m_held -= n;
            r.clock = front.pts + double(m_index) / bytesPerSecond;
            if (m_index >= int(front.bytes.size())) {
                m_chunks.pop_front();
                m_index = 0;
            }
        }
    }
    m_room.notify_one();
    return r;
}

void SampleFifo::abort()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_aborted = true;
    }
    m_room.notify_all();
}
