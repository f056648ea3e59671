#pragma once
#include <QString>

#include <deque>
#include <utility>

// Time left of a job from its progress: the rate between progress steps,
// smoothed, and a countdown that the new rate only pulls at, so the text
// does not jump. Steady progress only counts down; a slowdown or a stall
// lowers the rate, so the time left grows. Pure: the caller gives the
// seconds since the job started.
class TimeLeftEstimate
{
public:
    // Nothing is said before this much of the run has passed.
    static constexpr double kQuietSeconds = 3.0;
    // From here on the text is "Almost done".
    static constexpr double kAlmostDonePercent = 98.0;

    void reset();
    // The job is at `percent` (0..100) `seconds` after its start; call on
    // every progress report and now and then between them.
    void sample(double seconds, double percent);
    // Seconds left as shown, or negative while unknown.
    double secondsLeft() const { return m_left; }
    // "About 1 min 20 s left", "Almost done", or empty while unknown.
    QString text() const;
    // The text for a number of seconds left: minutes in steps of 10 s,
    // below a minute in steps of 5 s, never "0 s".
    static QString textFor(double secondsLeft);

private:
    double m_lastTime = -1;     // time of the last sample
    double m_stepTime = 0;      // time of the last progress step
    double m_stepPercent = 0;   // percent at that step
    double m_percent = 0;       // latest percent
    double m_rate = -1;         // percent per second over the recent steps; negative: none yet
    double m_interval = -1;     // mean seconds between recent steps
    std::deque<std::pair<double, double>> m_steps;  // recent steps: (time, percent)
    double m_estimate = -1;     // smoothed seconds left
    double m_left = -1;         // seconds left as shown
};
