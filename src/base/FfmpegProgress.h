#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Turns the key=value blocks that ffmpeg writes with "-progress pipe:1" into
// a percentage of a known length. Fed with bytes as they arrive; a line cut
// between two reads is joined before it is read. No Qt objects, no I/O.
class FfmpegProgress
{
public:
    // `durationUs` is the source's length; without one (0) only the end is
    // reported.
    explicit FfmpegProgress(qint64 durationUs = 0);

    // Returns true when percent() changed.
    bool feed(const QByteArray& bytes);

    // -1 until the first position is known; at most 99 while ffmpeg runs
    // (its clock can pass the source's length by a frame or an audio
    // packet), 100 once it has written "progress=end".
    int percent() const { return m_percent; }
    bool isEnded() const { return m_ended; }

    // "hh:mm:ss.xx" to milliseconds; anything without exactly three
    // colon-separated parts ("N/A"), or too large to count in milliseconds,
    // gives 0.
    static qint64 timeStrToMillisecond(const QString& hhmmss);

private:
    bool takeLine(const QByteArray& line);

    qint64 m_durationUs;
    QByteArray m_pending;
    int m_percent = -1;
    bool m_ended = false;
};
