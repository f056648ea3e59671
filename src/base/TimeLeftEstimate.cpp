#include "TimeLeftEstimate.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {
// Weight of a new reading against what was known.
constexpr double kRateWeight = 0.3;
constexpr double kLeftWeight = 0.3;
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
        const double span = t - m_stepTime;
        if (span > 0) {
            const double rate = (percent - m_stepPercent) / span;
            m_rate = m_rate < 0 ? rate : (1 - kRateWeight) * m_rate + kRateWeight * rate;
        }
        m_stepTime = t;
        m_stepPercent = percent;
    }
    m_percent = percent;
    if (m_rate <= 0)
        return;
    // While nothing moves, the rate can be no more than one step in the
    // time waited so far.
    const double waited = t - m_stepTime;
    const double rate = waited > 0 ? std::min(m_rate, 1.0 / waited) : m_rate;
    const double reading = (100.0 - percent) / rate;
    m_left = m_left < 0 ? reading : (1 - kLeftWeight) * std::max(0.0, m_left - dt) + kLeftWeight * reading;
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
