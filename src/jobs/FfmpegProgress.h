#pragma once
#include <QString>
#include <QtGlobal>

// Reads the duration and the elapsed time out of ffmpeg's diagnostic output.
// Pure functions, shared by the removal and the overlay job. Each chunk is
// read on its own; a field cut by a chunk boundary is missed.
class FfmpegProgress
{
public:
    // What one chunk of standard error carried.
    struct Fields {
        bool hasDuration = false;
        QString durationText; // as after the first "Duration: ", e.g. "00:00:10.00"
        qint64 durationMs = 0;
        bool hasTime = false;
        QString timeText;     // as after the first "time=", e.g. "00:00:05.00"
        qint64 timeMs = 0;
    };

    static Fields scan(const QString& chunk);

    // "hh:mm:ss.xx" to milliseconds; anything without exactly three
    // colon-separated parts ("N/A") gives 0.
    static qint64 timeStrToMillisecond(const QString& hhmmss);

    // Feeds one chunk: keeps the longest duration in *durationMs and, when the
    // chunk carries an elapsed time and the duration is known, sets *percent
    // (truncated, not clamped: a little over 100 happens) and returns true.
    static bool update(const QString& chunk, qint64* durationMs, int* percent);
};
