#pragma once
#include <QVector>
#include <deque>
#include <memory>
#include <mutex>

#include "cleanfill/AreaAnalysis.h"
#include "cleanfill/GlobalMotion.h"
#include "cleanfill/YuvFrame.h"

class DelogoArea;
class VideoFrame;
struct Analysis;

// The live result of the areas the clean-fill engine cleans: each preview
// picture's areas filled in place with their method and the analysis made
// for them. The per-frame part only: the mask, the blend inversion and the
// inpainting; the temporal fill takes the pictures shown before this one
// (the saved result also uses those after it).
//
// Made on the GUI thread and then only used as the engine's picture hook,
// on its video thread. The pictures kept for the temporal fill are written
// by that thread under m_lock (one video thread at a time; the lock covers
// a hook handed on to the next file's thread).
class PreviewCleaner
{
public:
    struct Area {
        AreaAnalysis analysis;
        CleanFillMethod method = CleanFillMethod::Automatic;
        double start = 0; // seconds, as the area's time range
        double end = -1;
    };
    // Past pictures kept for the temporal fill.
    static constexpr int kPast = 24;

    PreviewCleaner(int width, int height, const QVector<Area>& areas);
    // For the areas of `areas` the engine cleans (those not by Delogo),
    // each with the analysis of the rect it overlaps most.
    static std::shared_ptr<PreviewCleaner> forAreas(const Analysis& analysis, const QVector<DelogoArea>& areas);
    ~PreviewCleaner();

    // Cleans the areas active at the picture's time; a picture of another
    // size than the analysis's is left alone.
    void clean(VideoFrame& picture);

private:
    struct Kept {
        QVector<YuvFrame> hoods; // one per area, the picture before cleaning
        cv::Point2d offset;
    };

    const int m_width;
    const int m_height;
    const QVector<Area> m_areas;
    std::mutex m_lock;
    std::unique_ptr<GlobalMotion> m_motion; // guarded by m_lock
    std::deque<Kept> m_kept;                // guarded by m_lock; oldest first, the newest is the last picture
    double m_lastPts = -1;                  // guarded by m_lock
};
