#pragma once
#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

#include "cleanfill/YuvFrame.h"
#include "platform/ChildProcess.h"

// The picture of a source as raw yuv420p frames from one ffmpeg run, read
// with blocking waits: for a worker thread, which must also be the one that
// made the reader (a QProcess belongs to its thread). Reads only what the
// caller asks for, so ffmpeg waits on the pipe instead of filling memory.
class RawFrameReader
{
public:
    // ffmpeg's arguments for the frames of `videoStream` (-1: the first
    // picture stream), made upright, cropped to even sides and resampled to
    // the constant `rate` ("num/den"), on standard output.
    static QStringList arguments(const QString& sourcePath, int videoStream, const QString& rate);
    // The frame size those arguments give for a picture of `coded` size
    // turned by `rotation` degrees.
    static QSize uprightEvenSize(const QSize& coded, double rotation);

    // `stopped` is asked between reads; when it says yes, read() ends.
    RawFrameReader(const QStringList& args, const QSize& size, std::function<bool()> stopped);
    ~RawFrameReader();

    // The next frame; false at the end, on a failure or when stopped.
    bool read(YuvFrame* frame);
    // Why reading ended early; empty after a clean end or a stop.
    QString error() const { return m_error; }

private:
    void keepLog();
    void end();

    QStringList m_args;
    QSize m_size;
    int m_frameBytes;
    std::function<bool()> m_stopped;
    ChildProcess m_process;
    bool m_started = false;
    bool m_ended = false;
    QString m_error;
    // The tail of ffmpeg's diagnostic output, for the reason of a failure.
    QByteArray m_log;
};
