#pragma once
#include <QRect>
#include <QVector>
#include <memory>
#include <vector>

#include "cleanfill/GlobalMotion.h"
#include "cleanfill/YuvFrame.h"

struct Analysis;

// The pictures an analysis run read, kept so that the live result can fill
// a picture among them from its neighbours on both sides, as the saved
// video does: each picture's time, the scene's offset near each area over
// the run, and only each area's neighbourhood (at most a few hundred kilobytes a
// picture). Filled by the analysis thread, then read-only and shared with
// the engine's video thread.
class PictureRecording
{
public:
    PictureRecording(int width, int height, const QVector<QRect>& rects);

    // While recording, in time order.
    void add(const YuvFrame& frame, double seconds);
    // Cuts each kept neighbourhood down to the one the analysis uses for
    // its area and follows the scene there as the engine does (its fill
    // reaches far back, where the coarse global offset is pixels off); a
    // recording that does not match the analysis is emptied.
    void narrow(const Analysis& analysis);

    int size() const { return int(m_kept.size()); }
    // The picture shown at `seconds`; -1 when none was kept.
    int indexAt(double seconds) const;
    const YuvFrame& hood(int picture, int area) const { return m_kept[size_t(picture)].hoods[area]; }
    cv::Point2d offset(int picture, int area) const { return m_kept[size_t(picture)].offsets[area]; }

private:
    struct Kept
    {
        double seconds = 0;
        cv::Point2d global;  // the camera's offset, measured while recording
        QVector<cv::Point2d> offsets;  // per area, once narrowed
        QVector<YuvFrame> hoods;
    };
    GlobalMotion m_motion;
    QVector<QRect> m_wide;  // per rect: a crop sure to hold the analysis's neighbourhood
    std::vector<Kept> m_kept;
};
