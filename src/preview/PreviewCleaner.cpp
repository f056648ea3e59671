/*
 * Fills the clean-fill areas of each preview picture in place, as the engine's picture hook.
 * forAreas pairs each non-Delogo area with the analysed rect it overlaps most. clean wraps the
 * picture's YUV planes without copying and keeps a rolling history of past neighbourhoods and
 * motion offsets. For each active area, it builds a fill window from the recording when the
 * picture's time is in it, or else from that history, and copies the cleaned rect back into the
 * planes.
 */
#include "PreviewCleaner.h"

#include "PictureRecording.h"
#include "base/DelogoArea.h"
#include "cleanfill/Analysis.h"
#include "cleanfill/AreaCleaner.h"
#include "cleanfill/CleanFillEngine.h"
#include "cleanfill/FillWindow.h"
#include "player/VideoFrame.h"

#include <cmath>

namespace {
// A gap longer than this between pictures is a seek: the pictures kept
// before it show another place of the video.
constexpr double kLongestStep = 0.5;

// Chroma planes are half size in both directions. A rect (10, 20, 101, 51) becomes (5, 10, 50, 25)
// on planes 1 and 2.
cv::Rect planeRect(const QRect& r, int plane)
{
    const int d = plane == 0 ? 1 : 2;
    return cv::Rect(r.x() / d, r.y() / d, r.width() / d, r.height() / d);
}

// The picture's planes over its own buffer, no copy.
YuvFrame wrap(VideoFrame& picture)
{
    YuvFrame f;
    const int w = picture.width, h = picture.height;
    uchar* p = picture.buffer;
    // The buffer is read as planar 4:2:0: Y, then U, then V. A 640x360 picture gives a 230
    // 400-byte Y plane and two 57 600-byte chroma planes.
    f.planes[0] = cv::Mat(h, w, CV_8UC1, p);
    p += w * h;
    f.planes[1] = cv::Mat(h / 2, w / 2, CV_8UC1, p);
    p += (w / 2) * (h / 2);
    f.planes[2] = cv::Mat(h / 2, w / 2, CV_8UC1, p);
    return f;
}

YuvFrame cut(const YuvFrame& f, const QRect& hood)
{
    YuvFrame out;
    for (int p = 0; p < 3; ++p)
        out.planes[p] = f.planes[p](planeRect(hood, p)).clone();
    return out;
}
}  // namespace

PreviewCleaner::PreviewCleaner(
    int width, int height, const QVector<Area>& areas, std::shared_ptr<const PictureRecording> recording)
    : m_width(width)
    , m_height(height)
    , m_areas(areas)
    , m_recording(std::move(recording))
{
}

PreviewCleaner::~PreviewCleaner() = default;

std::shared_ptr<PreviewCleaner> PreviewCleaner::forAreas(const Analysis& analysis,
    std::shared_ptr<const PictureRecording> recording, const QVector<DelogoArea>& areas)
{
    QVector<Area> chosen;
    for (const DelogoArea& d : areas) {
        if (d.method == CleanFillMethod::Delogo)
            continue;
        // Starting at 0 skips an area that overlaps no analysed rect; on a tie, the earliest rect
        // wins.
        int best = -1, bestOverlap = 0;
        for (int i = 0; i < analysis.areas.size(); ++i) {
            const QRect common = analysis.areas[i].rect.intersected(d.rect);
            const int overlap = common.width() * common.height();
            if (overlap > bestOverlap) {
                bestOverlap = overlap;
                best = i;
            }
        }
        if (best >= 0)
            chosen.append({analysis.areas[best], best, d.method, d.start, d.end});
    }
    // An empty recording is dropped, so every picture falls back to the kept history.
    if (recording && recording->size() == 0)
        recording.reset();
    return std::make_shared<PreviewCleaner>(analysis.width, analysis.height, chosen, std::move(recording));
}

void PreviewCleaner::clean(VideoFrame& picture)
{
    if (!picture.buffer || picture.width != m_width || picture.height != m_height || m_areas.isEmpty())
        return;
    std::lock_guard<std::mutex> guard(m_lock);
    // A picture without a stamp counts as time 0.
    const double pts = std::isnan(picture.pts) ? 0.0 : picture.pts;
    YuvFrame frame = wrap(picture);
    const bool again = !m_kept.empty() && pts == m_lastPts;  // the same picture filtered anew
    if (!again) {
        // The history restarts on the first picture, on a step backwards, or on a jump over 0.5 s.
        // From 10.0, a picture at 10.04 continues it and one at 10.6 restarts it.
        if (m_kept.empty() || pts < m_lastPts || pts > m_lastPts + kLongestStep) {
            m_kept.clear();
            QVector<QRect> rects;
            for (const Area& a : m_areas)
                rects.append(a.analysis.rect);
            m_motion.reset(new GlobalMotion(m_width, m_height, rects));
            m_local.clear();
            for (const Area& a : m_areas) {
                // Local motion works in neighbourhood coordinates, so each area's rect is shifted
                // by its hood's corner.
                const QRect r = a.analysis.rect.translated(-a.analysis.hood.topLeft());
                m_local.emplace_back(cv::Size(a.analysis.hood.width(), a.analysis.hood.height()),
                    cv::Rect(r.x(), r.y(), r.width(), r.height()));
            }
        }
        Kept k;
        const cv::Point2d global = m_motion->add(frame.planes[0]).offset;
        for (int i = 0; i < m_areas.size(); ++i) {
            k.hoods.append(cut(frame, m_areas[i].analysis.hood));
            k.offsets.append(m_local[size_t(i)].add(k.hoods[i].planes[0], global));
        }
        m_kept.push_back(std::move(k));
        // At most kPast + 1 = 25 pictures: 24 before plus the current one.
        while (int(m_kept.size()) > kPast + 1)
            m_kept.pop_front();
    } else {
        // The same picture filtered anew: its neighbourhoods cut again.
        Kept& now = m_kept.back();
        for (int i = 0; i < m_areas.size(); ++i)
            now.hoods[i] = cut(frame, m_areas[i].analysis.hood);
    }
    m_lastPts = pts;

    // A negative index, with or without a recording, means the fill uses the kept history.
    const int recorded = m_recording ? m_recording->indexAt(pts) : -1;
    for (int i = 0; i < m_areas.size(); ++i) {
        const Area& a = m_areas[i];
        DelogoArea range(a.analysis.rect, a.start, a.end);
        if (!range.activeAt(pts))
            continue;
        FillWindow w;
        if (recorded >= 0) {
            // Up to kPast pictures before and kFuture after, clipped at the recording's ends. For
            // recorded 10, from is 0 and current is 10.
            const int from = std::max(0, recorded - kPast);
            const int to = std::min(m_recording->size() - 1, recorded + CleanFillEngine::kFuture);
            for (int k = from; k <= to; ++k) {
                w.hoods.append(&m_recording->hood(k, a.index));
                w.offsets.append(m_recording->offset(k, a.index));
            }
            w.current = recorded - from;
        } else {
            for (const Kept& k : m_kept) {
                w.hoods.append(&k.hoods[i]);
                w.offsets.append(k.offsets[i]);
            }
            // The current picture is the newest kept one, so the fill sees only the past.
            w.current = w.hoods.size() - 1;
        }
        const YuvFrame cleaned = AreaCleaner::clean(w, a.analysis, a.method);
        const QRect& r = a.analysis.rect;
        const QRect& hood = a.analysis.hood;
        // Only the area's rect is copied back, taken from hood-local coordinates in each plane.
        for (int p = 0; p < 3; ++p)
            cleaned.planes[p](planeRect(r.translated(-hood.topLeft()), p))
                .copyTo(frame.planes[p](planeRect(r, p)));
    }
}
