/*
 * A bounded chunk queue: put() blocks on mRoom while mHeld has reached mCapacity, while read()
 * drains from the front without blocking and wakes one waiting put() after each call. Serials let
 * a seek discard stale sound on both sides.
 */
#include "SampleFifo.h"

#include <algorithm>
#include <cmath>
#include <cstring>

SampleFifo::SampleFifo(int capacityBytes) : mCapacity(capacityBytes) {}

bool SampleFifo::put(Chunk c)
{
    std::unique_lock<std::mutex> lock(mLock);
    // Stale chunks are cleared before the wait, so the first chunk of a new serial never waits
    // behind old sound.
    if (!mChunks.empty() && mChunks.back().serial != c.serial) {
        mChunks.clear();
        mIndex = 0;
        mHeld = 0;
    }
    // Only the bytes already held are checked, so one chunk may go past the capacity: held 40000
    // of 40960 plus a 4096-byte chunk gives 44096.
    mRoom.wait(lock, [this] { return mAborted || mHeld < mCapacity; });
    if (mAborted)
        return false;
    mHeld += int(c.bytes.size());
    mChunks.push_back(std::move(c));
    return true;
}

SampleFifo::Read SampleFifo::read(uint8_t* out, int length, int serial, int bytesPerSecond)
{
    Read r;
    r.clock = NAN;
    {
        std::lock_guard<std::mutex> guard(mLock);
        while (!mChunks.empty() && r.bytes < length) {
            Chunk& front = mChunks.front();
            if (front.serial != serial || front.end) {
                r.ended = r.ended || (front.end && front.serial == serial);
                // Only the part of a dropped chunk not yet copied was still counted in mHeld.
                mHeld -= int(front.bytes.size()) - mIndex;
                mChunks.pop_front();
                mIndex = 0;
                if (r.ended)
                    break;
                continue;
            }
            const int n = std::min(length - r.bytes, int(front.bytes.size()) - mIndex);
            std::memcpy(out + r.bytes, front.bytes.data() + mIndex, size_t(n));
            r.bytes += n;
            mIndex += n;
            mHeld -= n;
            // Example: pts 2.0 with 19200 bytes copied at 192000 bytes per second gives 2.1.
            r.clock = front.pts + double(mIndex) / bytesPerSecond;
            if (mIndex >= int(front.bytes.size())) {
                mChunks.pop_front();
                mIndex = 0;
            }
        }
    }
    mRoom.notify_one();
    return r;
}

void SampleFifo::abort()
{
    {
        std::lock_guard<std::mutex> guard(mLock);
        mAborted = true;
    }
    mRoom.notify_all();
}
