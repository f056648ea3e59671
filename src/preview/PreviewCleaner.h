#pragma once
#include <QVector>
#include <deque>
#include <memory>
#include <mutex>

#include "cleanfill/AreaAnalysis.h"
#include "cleanfill/GlobalMotion.h"
#include "cleanfill/LocalMotion.h"
#include "cleanfill/YuvFrame.h"

class DelogoArea;
class PictureRecording;
class VideoFrame;
struct Analysis;

// The live result of the areas the clean-fill engine cleans: each preview
// picture's areas filled in place with their method and the analysis made
// for them. A picture the analysis read is filled from its neighbours on
// both sides as the saved video is; any other gets the per-frame part (the
// mask, the blend inversion, the inpainting) and a temporal fill from the
// pictures shown before it.
//
// Made on the GUI thread and then only used as the engine's picture hook,
// on its video thread. The pictures kept for the temporal fill are written
// by that thread under m_lock (one video thread at a time; the lock covers
// a hook handed on to the next file's thread).
class PreviewCleaner
{
public:
    struct Area
    {
        AreaAnalysis analysis;
        int index = 0;  // of the area in the analysis and the recording
        CleanFillMethod method = CleanFillMethod::Automatic;
        double start = 0;  // seconds, as the area's time range
        double end = -1;
    };
    // Past pictures kept for the temporal fill.
    static constexpr int kPast = 24;

    PreviewCleaner(
        int width, int height, const QVector<Area>& areas, std::shared_ptr<const PictureRecording> recording);
    // For the areas of `areas` the engine cleans (those not by Delogo),
    // each with the analysis of the rect it overlaps most.
    static std::shared_ptr<PreviewCleaner> forAreas(const Analysis& analysis,
        std::shared_ptr<const PictureRecording> recording, const QVector<DelogoArea>& areas);
    ~PreviewCleaner();

    // Cleans the areas active at the picture's time; a picture of another
    // size than the analysis's is left alone.
    void clean(VideoFrame& picture);

private:
    struct Kept
    {
        QVector<YuvFrame> hoods;  // one per area, the picture before cleaning
        QVector<cv::Point2d> offsets;  // the scene's offset near each area
    };

    const int m_width;
    const int m_height;
    const QVector<Area> m_areas;
    const std::shared_ptr<const PictureRecording> m_recording;  // may be null
    std::mutex m_lock;
    std::unique_ptr<GlobalMotion> m_motion;  // guarded by m_lock
    std::vector<LocalMotion> m_local;  // guarded by m_lock; one per area
    std::deque<Kept> m_kept;  // guarded by m_lock; oldest first, the newest is the last picture
    double m_lastPts = -1;  // guarded by m_lock
};
