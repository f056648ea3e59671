#include "TimeLeftEstimate.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {
// The span the rate is measured over: whole percents reported every half
// second make single steps uneven.
constexpr double kWindowSeconds = 5.0;
// Weight of a new reading against the countdown.
constexpr double kLeftWeight = 0.3;
// A step is overdue, and the job slower, once this many usual intervals
// have passed without one.
constexpr double kOverdue = 2.0;
// An estimate within this share (and these seconds) above the shown time
// is the noise of steady progress, not a slowdown.
constexpr double kSlowdownShare = 0.15;
constexpr double kSlackSeconds = 2.0;
}  // namespace

void TimeLeftEstimate::reset()
{
    *this = TimeLeftEstimate();
}

void TimeLeftEstimate::sample(double t, double percent)
{
    percent = std::clamp(percent, 0.0, 100.0);
    const double dt = m_lastTime < 0 ? 0 : std::max(0.0, t - m_lastTime);
    m_lastTime = t;
    if (percent > m_stepPercent) {
        if (m_steps.empty())
            m_steps.emplace_back(m_stepTime, m_stepPercent);
        m_steps.emplace_back(t, percent);
        while (m_steps.size() > 2 && m_steps[1].first <= t - kWindowSeconds)
            m_steps.pop_front();
        const auto& first = m_steps.front();
        if (t > first.first) {
            m_rate = (percent - first.second) / (t - first.first);
            m_interval = (t - first.first) / double(m_steps.size() - 1);
        }
        m_stepTime = t;
        m_stepPercent = percent;
    }
    m_percent = percent;
    if (m_rate <= 0)
        return;
    // Progress arrives in steps. Until the next one is overdue the job goes
    // on unseen at its rate, up to one usual step; after that it has slowed,
    // to no more than one usual step in the time waited.
    const double waited = t - m_stepTime;
    const double step = std::max(1.0, m_rate * m_interval);
    double rate = m_rate;
    double done = percent;
    if (waited <= kOverdue * m_interval)
        done = std::min(100.0, percent + std::min(m_rate * waited, step));
    else
        rate = std::min(m_rate, step / waited);
    const double reading = (100.0 - done) / rate;
    m_estimate = m_estimate < 0 ? reading : (1 - kLeftWeight) * std::max(0.0, m_estimate - dt) + kLeftWeight * reading;
    // What is shown follows the estimate down at once. Above it, the
    // estimate only slows the countdown, down to a halt; the time shown
    // grows only when the estimate is well above it, from a real slowdown.
    const double countdown = std::max(0.0, m_left - dt);
    if (m_left < 0 || m_estimate <= countdown || m_estimate > countdown * (1 + kSlowdownShare) + kSlackSeconds)
        m_left = m_estimate;
    else
        m_left = std::min(m_left, countdown + kLeftWeight * (m_estimate - countdown));
}

QString TimeLeftEstimate::text() const
{
    if (m_lastTime < kQuietSeconds)
        return QString();
    if (m_percent >= kAlmostDonePercent)
        return QCoreApplication::translate("TimeLeftEstimate", "Almost done");
    if (m_left < 0)
        return QString();
    return textFor(m_left);
}

QString TimeLeftEstimate::textFor(double left)
{
    if (left < 60) {
        const int s = std::max(5, int(std::ceil(left / 5.0)) * 5);
        if (s < 60)
            return QCoreApplication::translate("TimeLeftEstimate", "About %1 s left").arg(s);
    }
    const int total = std::max(60, int(std::lround(left / 10.0)) * 10);
    const int minutes = total / 60;
    const int seconds = total % 60;
    if (seconds == 0)
        return QCoreApplication::translate("TimeLeftEstimate", "About %1 min left").arg(minutes);
    return QCoreApplication::translate("TimeLeftEstimate", "About %1 min %2 s left").arg(minutes).arg(seconds);
}
