#pragma once
#include <QSize>
#include <QString>

#include <opencv2/core/mat.hpp>

#include <atomic>
#include <functional>
#include <vector>

// One sampled picture: upright (the display rotation applied), scaled down,
// 8-bit BGR, and the time it was shown at.
struct SampledFrame
{
    double seconds = 0;
    cv::Mat bgr;
};

// Pictures spread evenly over a video, read by seeking rather than decoding
// the whole stream. A sample may land on the nearest key frame when that is
// within half the spacing of its target: decoding forward to the exact time
// costs a whole group of pictures and buys nothing for finding what stays.
class FrameSampler
{
public:
    struct Result
    {
        bool opened = false;
        bool cancelled = false;
        // Upright size of the video in its own pixels, and of the samples.
        QSize videoSize;
        QSize sampleSize;
        double durationSeconds = 0;
        std::vector<SampledFrame> frames;
    };

    // Progress gets the number of samples done and the total.
    using Progress = std::function<void(int done, int total)>;

    // `maxSide`: the longer side of the samples; smaller videos keep their
    // size. `cancel` is read between samples (may be null).
    static Result sample(const QString& path, int count, int maxSide,
                         const std::atomic_bool* cancel = nullptr, const Progress& progress = {});
};
