#pragma once
#include <QRect>
#include <QStringList>
#include <QVector>

#include <vector>

// Small pieces every benchmark needs.
namespace BenchKit {
double median(std::vector<double> values);
// CPU seconds (user and system) used so far by this process (RUSAGE_SELF)
// or by its children waited for (RUSAGE_CHILDREN): unlike wall time, it
// does not grow with what else the machine runs.
double cpuSeconds(int who);
// Wall seconds of one run of the ffmpeg program, negative when it failed.
double ffmpegSeconds(const QStringList& args);
// Debug messages off: jobs log every chunk of ffmpeg's output, which would
// bury the figures.
void quietLog();
// The 20 s 720p clip with a logo that the removal benchmarks share, made on
// first use; empty (with a line on stderr) when it could not be made.
QString removalClip();
// The two areas those benchmarks clean, in the clip's pixels.
QVector<QRect> removalAreas();
}  // namespace BenchKit
