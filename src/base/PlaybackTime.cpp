/*
 * Formats clock readings for the control bar and computes seek targets that move five seconds back
 * or on. Targets are clamped to the start or to the clip's duration.
 */
#include "base/PlaybackTime.h"

#include <algorithm>

namespace {
// Five seconds in microseconds, the step for both seek targets.
constexpr int64_t kStepUs = 5000000;
}

QString PlaybackTime::timeText(int64_t seconds)
{
    const int64_t h = seconds / 3600;
    const int64_t m = (seconds / 60) % 60;
    // 3725 s gives h 1, m 2, s 5, so "01:02:05"; 125 s gives "02:05".
    const int64_t s = seconds % 60;
    // At least two digits for the hours; ten hours and more keep all theirs.
    const QString hText = QString("%1").arg(h, 2, 10, QLatin1Char('0'));
    // Puts a "0" in front and keeps the last two characters: 5 gives "05", 42 gives "42".
    const QString mText = QString("0%1").arg(m).right(2);
    const QString sText = QString("0%1").arg(s).right(2);
    if (hText == QLatin1String("00"))
        return QString("%1:%2").arg(mText, sText);
    return QString("%1:%2:%3").arg(hText, mText, sText);
}

QString PlaybackTime::positionText(int64_t positionSeconds, int64_t totalSeconds)
{
    const QString total = timeText(totalSeconds);
    QString position = timeText(positionSeconds);
    // A position of "02:05" against "01:00:00" becomes "00:02:05/01:00:00".
    if (total.count(QLatin1Char(':')) == 2 && position.count(QLatin1Char(':')) == 1)
        position.prepend(QLatin1String("00:"));
    return position + QLatin1Char('/') + total;
}

int64_t PlaybackTime::backwardTarget(double currentSeconds)
{
    // Seconds become microseconds, cut toward zero before the step is taken.
    return std::max<int64_t>(int64_t(currentSeconds * 1000000) - kStepUs, 0);
}

int64_t PlaybackTime::forwardTarget(double currentSeconds, int64_t durationUs)
{
    return std::min<int64_t>(int64_t(currentSeconds * 1000000) + kStepUs, durationUs);
}
