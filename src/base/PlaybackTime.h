#pragma once
#include <QString>
#include <cstdint>

// Texts and seek targets of the player's control bar. Positions are
// microseconds, clock readings seconds.
class PlaybackTime
{
public:
    // "mm:ss", or "hh:mm:ss" from one hour on.
    static QString timeText(int64_t seconds);
    // "position/total"; the position takes the hours form too once the total
    // has hours, so both sides read alike.
    static QString positionText(int64_t positionSeconds, int64_t totalSeconds);
    // Five seconds back, not before the start.
    static int64_t backwardTarget(double currentSeconds);
    // Five seconds on, not past the end.
    static int64_t forwardTarget(double currentSeconds, int64_t durationUs);
};
