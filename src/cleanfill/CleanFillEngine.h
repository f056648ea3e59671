#pragma once
#include "Analysis.h"
#include "base/CleanFillMethod.h"
#include "GlobalMotion.h"
#include "LocalMotion.h"
#include "YuvFrame.h"

#include <QVector>
#include <deque>
#include <functional>
#include <memory>

// Removes logos from a stream of yuv420p frames. analyse() reads the clip
// once; the engine then takes frames in order and hands them back cleaned,
// kFuture frames late, since the fill looks that far ahead. Of the frames
// around, only each area's neighbourhood is kept; whole frames are held only
// while they wait for their look-ahead. A caller that can read the clip twice
// holds no whole frame at all: it shows each frame to look() as it arrives
// and hands the same frame, kFuture frames later, to fill().
class CleanFillEngine
{
public:
    static constexpr int kPast = 24;
    static constexpr int kFuture = 24;
    // Kept frames for the analysis; beyond it every other one is dropped.
    static constexpr int kMaxSamples = 240;
    // Pixels read around a rect: how far the scene may travel in the window.
    static constexpr int kHoodMargin = 96;

    // Returns false at the end of the clip.
    using FrameSource = std::function<bool(YuvFrame*)>;

    static Analysis analyse(const FrameSource& next, int width, int height, const QVector<QRect>& rects);

    CleanFillEngine(const Analysis& analysis, CleanFillMethod method);
    // One method per area of the analysis, in its order.
    CleanFillEngine(const Analysis& analysis, const QVector<CleanFillMethod>& methods);
    ~CleanFillEngine();
    QVector<YuvFrame> push(const YuvFrame& frame);
    QVector<YuvFrame> finish();

    // The next frame in order, for the look-ahead: only its neighbourhoods
    // are kept.
    void look(const YuvFrame& frame);
    // Fills the areas of the oldest frame shown to look() and not yet filled;
    // `frame` holds the same picture. Call it once kFuture later frames have
    // been looked at, or at the end of the clip.
    void fill(YuvFrame* frame);

private:
    struct Kept {
        QVector<YuvFrame> hoods; // one per area
        QVector<cv::Point2d> offsets; // the scene's offset near each area
    };
    YuvFrame emitOldest();

    Analysis m_analysis;
    QVector<CleanFillMethod> m_methods; // one per area
    std::unique_ptr<GlobalMotion> m_motion;
    std::vector<LocalMotion> m_local; // one per area
    std::deque<Kept> m_kept; // past, the frame to emit next, and its future
    std::deque<YuvFrame> m_waiting; // whole frames not yet emitted
    int m_nextInKept = 0; // index in m_kept of the next frame to fill
};
