#include "FfmpegProgress.h"

#include <QStringList>

#include <cmath>
#include <limits>

FfmpegProgress::FfmpegProgress(qint64 durationUs)
    : m_durationUs(durationUs)
{
}

bool FfmpegProgress::feed(const QByteArray& bytes)
{
    m_pending += bytes;
    bool changed = false;
    int eol;
    while ((eol = m_pending.indexOf('\n')) >= 0) {
        changed |= takeLine(m_pending.left(eol).trimmed());
        m_pending.remove(0, eol + 1);
    }
    return changed;
}

bool FfmpegProgress::takeLine(const QByteArray& line)
{
    const int eq = line.indexOf('=');
    if (eq <= 0)
        return false;
    const QByteArray key = line.left(eq);
    const QByteArray value = line.mid(eq + 1).trimmed();
    int next = m_percent;
    if (key == "progress") {
        if (value != "end")
            return false;
        m_ended = true;
        next = 100;
    } else if (key == "out_time_us" && !m_ended && m_durationUs > 0) {
        bool ok = false;
        const qint64 us = value.toLongLong(&ok);
        // "N/A" before the first frame, negative while timestamps settle.
        if (!ok || us < 0)
            return false;
        // Past the length stays below the end; before it, "us * 100" would
        // overflow from some 2900 years on, where a hundredth of the length
        // divides exactly enough.
        qint64 share = 99;
        if (us < m_durationUs)
            share = us <= std::numeric_limits<qint64>::max() / 100 ? us * 100 / m_durationUs
                                                                  : us / (m_durationUs / 100);
        next = int(qMin<qint64>(99, share));
        // Never backwards: the bar only moves forward.
        next = qMax(next, m_percent);
    } else {
        return false;
    }
    if (next == m_percent)
        return false;
    m_percent = next;
    return true;
}

qint64 FfmpegProgress::timeStrToMillisecond(const QString& hhmmss)
{
    const QStringList parts = hhmmss.split(QLatin1Char(':'));
    if (parts.size() != 3)
        return 0;
    // 64-bit throughout: ffmpeg prints huge negative hours for unknown
    // timestamps, which would overflow 32-bit products.
    const qint64 hours = parts.at(0).toLongLong();
    const qint64 minutes = parts.at(1).toLongLong();
    const double seconds = parts.at(2).toDouble();
    // Each part kept to a quarter of the range, so the sum cannot overflow
    // either; beyond that (or "nan") the text is no time.
    constexpr qint64 kQuarter = std::numeric_limits<qint64>::max() / 4;
    if (hours < -kQuarter / 3600000 || hours > kQuarter / 3600000 || minutes < -kQuarter / 60000
        || minutes > kQuarter / 60000 || !(std::abs(seconds) < double(kQuarter / 1000)))
        return 0;
    return hours * 3600000 + minutes * 60000 + static_cast<qint64>(seconds * 1000.0);
}
