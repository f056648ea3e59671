#pragma once
#include <cmath>

// A media clock: the time it showed when last set, the wall time it was set
// at, and whether it runs. A plain value; whoever shares one guards it.
// Times are seconds; the wall time comes from the caller so that several
// clocks can be read at the same instant.
struct Clock
{
    double pts = NAN;       // media time when last set; NAN: unknown
    double updatedAt = 0;   // wall time of that setting
    int serial = -1;        // the seek serial the time belongs to
    bool paused = false;

    double at(double now) const { return paused ? pts : pts + (now - updatedAt); }
    void set(double value, int newSerial, double now)
    {
        pts = value;
        serial = newSerial;
        updatedAt = now;
    }
    // Freezes or releases the clock at its current reading.
    void setPaused(bool pause, double now)
    {
        if (pause == paused)
            return;
        if (!std::isnan(pts))
            pts = at(now);
        updatedAt = now;
        paused = pause;
    }
    bool valid(int currentSerial) const { return !std::isnan(pts) && serial == currentSerial; }
};
