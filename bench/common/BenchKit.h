#pragma once
#include <QStringList>

#include <vector>

// Small pieces every benchmark needs.
namespace BenchKit {
double median(std::vector<double> values);
// Wall seconds of one run of the ffmpeg program, negative when it failed.
double ffmpegSeconds(const QStringList& args);
// Debug messages off: jobs log every chunk of ffmpeg's output, which would
// bury the figures.
void quietLog();
}  // namespace BenchKit
