#pragma once
#include <QString>

#include <string>

// Playing a clip through the engine with a picture counter behind it.
namespace BenchPlay {
struct Run {
    double wall = -1;  // seconds from start to the end of the read loop; negative on failure
    int frames = 0;
    double span = 0;   // seconds from the first to the last picture
    int dropped = 0;   // pictures the engine dropped for being late
};
Run playOnce(const QString& clip, bool pacing, const std::string& previewFilter = std::string());
// Seconds from start to the first delivered picture, or negative.
double firstPictureSeconds(const QString& clip);
// The 1920x1080 30 fps H.264 clip with AAC sound the engine benchmarks share.
QString clip1080p30(double seconds);
}  // namespace BenchPlay
