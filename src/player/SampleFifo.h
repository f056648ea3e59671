#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

// Sound ready for the device (16-bit stereo at its rate) between the sound
// decode thread and SDL's audio thread. The decode thread waits for room;
// the audio thread only copies out and never waits. Each chunk carries its
// seek serial and start time; a chunk marked end closes its serial.
//
// All members are guarded by mLock; put() waits on mRoom.
class SampleFifo
{
public:
    struct Chunk
    {
        std::vector<uint8_t> bytes;
        double pts = 0;    // media seconds at the first byte; NAN: unknown
        int serial = -1;
        bool end = false;  // no sound: the serial's sound is all out
    };
    struct Read
    {
        int bytes = 0;      // copied
        double clock;       // media seconds just after the last byte copied; NAN: unknown
        bool ended = false; // the serial's end was reached
    };

    explicit SampleFifo(int capacityBytes);

    // Decode thread: waits while the held sound is at the capacity, then
    // queues c. A chunk of another serial than those held drops them first.
    // False once aborted.
    bool put(Chunk c);
    // Audio thread: copies up to length bytes of serial's sound into out,
    // dropping what belongs to other serials. bytesPerSecond turns bytes
    // into time.
    Read read(uint8_t* out, int length, int serial, int bytesPerSecond);
    // Wakes a waiting put() and makes later ones fail.
    void abort();

private:
    const int mCapacity;
    std::mutex mLock;
    std::condition_variable mRoom;
    std::deque<Chunk> mChunks; // guarded by mLock
    int mIndex = 0;            // guarded by mLock: bytes of the front chunk already copied
    int mHeld = 0;             // guarded by mLock: bytes not yet copied
    bool mAborted = false;     // guarded by mLock
};
