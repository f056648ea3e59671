#pragma once
#include <QImage>
#include <QString>
#include <QStringList>

// Test clips are made by the ffmpeg program at test time and cached in the
// build tree by name, so a clip is generated once per build directory.
namespace TestMedia {

// Runs `ffmpeg -hide_banner -loglevel error -y <args> <dir>/<name>` unless the
// file exists already; returns the absolute path, or an empty string when
// ffmpeg failed (its error output goes to stderr).
QString make(const QString& name, const QStringList& args);

// A testsrc2 clip with a 48 kHz stereo sine tone and a bright logo drawn at
// (logoX, logoY) with size logoW x logoH, H.264/AAC in MP4.
QString clipWithLogo(const QString& name, int width, int height, double seconds,
                     int logoX, int logoY, int logoW, int logoH);

// Runs ffmpeg with the given arguments and returns its exit code (-1 when it
// could not be started). stderr is captured into *errorText when given.
int runFfmpeg(const QStringList& args, QString* errorText = nullptr, int timeoutMs = 120000);

// Decodes one frame at `seconds` into an RGB image through the ffmpeg program.
QImage frameAt(const QString& path, double seconds);

// Duration in seconds from ffprobe, or -1.
double durationOf(const QString& path);

// Number of streams of one kind ("v" or "a") from ffprobe.
int streamCount(const QString& path, const QString& kind);

// The directory clips are cached in.
QString mediaDir();

} // namespace TestMedia
