#include "FfmpegProgress.h"

#include <QStringList>

FfmpegProgress::Fields FfmpegProgress::scan(const QString& chunk)
{
    Fields f;
    // Only the first field of each kind in a chunk counts.
    const QStringList dur = chunk.split(QStringLiteral("Duration: "));
    if (dur.size() >= 2) {
        const QStringList head = dur.at(1).split(QStringLiteral(", start:"));
        if (head.size() >= 2) {
            f.hasDuration = true;
            f.durationText = head.at(0);
            f.durationMs = timeStrToMillisecond(f.durationText);
        }
    }
    const QStringList time = chunk.split(QStringLiteral("time="));
    if (time.size() >= 2) {
        const QStringList head = time.at(1).split(QStringLiteral(" bitrate="));
        if (head.size() >= 2) {
            f.hasTime = true;
            f.timeText = head.at(0);
            f.timeMs = timeStrToMillisecond(f.timeText);
        }
    }
    return f;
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
    return hours * 3600000 + minutes * 60000 + static_cast<qint64>(seconds * 1000.0);
}

bool FfmpegProgress::update(const QString& chunk, qint64* durationMs, int* percent)
{
    const Fields f = scan(chunk);
    if (f.hasDuration && f.durationMs > *durationMs)
        *durationMs = f.durationMs;
    // Without a duration there is nothing to divide by; a negative time is
    // ffmpeg's placeholder for a timestamp it does not know yet.
    if (!f.hasTime || *durationMs <= 0 || f.timeMs < 0)
        return false;
    *percent = static_cast<int>(static_cast<double>(f.timeMs) / static_cast<double>(*durationMs) * 100.0);
    return true;
}
