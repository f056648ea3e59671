#pragma once
#include "DetectedBox.h"
#include "FrameSampler.h"

#include <QSize>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>

// Finds watermarks: what keeps the same edges in pictures spread over the
// whole video while the rest changes. Needs a few dozen decoded pictures, no
// model. Runs on any thread; one call is one search.
class WatermarkDetector
{
public:
    struct Result
    {
        bool opened = false;
        bool cancelled = false;
        QSize videoSize;
        double durationSeconds = 0;
        // Best first, at most kMaxBoxes.
        QVector<DetectedBox> boxes;
    };

    static constexpr int kMaxBoxes = 10;
    static constexpr int kDefaultSamples = 32;
    // Samples are analysed at this size (longer side); boxes are scaled back.
    static constexpr int kAnalysisSide = 640;

    // Progress runs from 0 to 1 on the calling thread; `cancel` is read
    // between samples.
    using Progress = std::function<void(double fraction)>;
    static Result detect(const QString& path, const std::atomic_bool* cancel = nullptr,
                         const Progress& progress = {}, int samples = kDefaultSamples);

    // The analysis of already sampled pictures (upright, equal size, in time
    // order); boxes are scaled from the samples' size to `videoSize`.
    static QVector<DetectedBox> analyse(const std::vector<SampledFrame>& frames, QSize videoSize,
                                        double durationSeconds);
};
