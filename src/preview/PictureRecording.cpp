/*
 * Keeps the pictures of one analysis run as crops around each area, with their times and motion,
 * for the live fill. The constructor sets a widened, even-cornered crop per area; add stores each
 * picture's crops and its global offset; narrow then cuts each crop down to the neighbourhood the
 * analysis chose and measures the local offset there. indexAt finds a kept picture by its time.
 */
#include "PictureRecording.h"

#include "cleanfill/Analysis.h"
#include "cleanfill/CleanFillEngine.h"
#include "cleanfill/LocalMotion.h"

#include <algorithm>
#include <cmath>

namespace {
cv::Rect planeRect(const QRect& r, int plane)
{
    // The luma plane is full size and both chroma planes are half size. For example, rect
    // (10,20,40,30) is (5,10,20,15) in chroma.
    const int d = plane == 0 ? 1 : 2;
    return cv::Rect(r.x() / d, r.y() / d, r.width() / d, r.height() / d);
}

YuvFrame cut(const YuvFrame& f, const QRect& r)
{
    YuvFrame out;
    for (int p = 0; p < 3; ++p)
        out.planes[p] = f.planes[p](planeRect(r, p)).clone();
    return out;
}
}  // namespace

PictureRecording::PictureRecording(int width, int height, const QVector<QRect>& rects)
    : m_motion(width, height, rects)
{
    // The analysis widens a rect to even edges and reads kHoodMargin around
    // it; even corners keep the colour planes aligned.
    const int m = CleanFillEngine::kHoodMargin + 4;
    for (const QRect& r : rects) {
        QRect wide = r.adjusted(-m, -m, m, m).intersected(QRect(0, 0, width, height));
        // Left and top are rounded down to even, and right and bottom up so that width and height
        // are even. For example, right 100 or 101 both become 101.
        wide.setLeft(wide.left() & ~1);
        wide.setTop(wide.top() & ~1);
        wide.setRight(std::min(width, (wide.right() + 2) & ~1) - 1);
        wide.setBottom(std::min(height, (wide.bottom() + 2) & ~1) - 1);
        m_wide.append(wide);
    }
}

void PictureRecording::add(const YuvFrame& frame, double seconds)
{
    Kept k;
    k.seconds = seconds;
    // The global offset is measured on the luma plane of the full picture, before cropping.
    k.global = m_motion.add(frame.planes[0]).offset;
    for (const QRect& w : m_wide)
        k.hoods.append(cut(frame, w));
    m_kept.push_back(std::move(k));
}

void PictureRecording::narrow(const Analysis& analysis)
{
    // The recording is kept only if it has one area per crop, each crop holds its neighbourhood,
    // and the neighbourhood starts on an even corner, so the chroma cut stays aligned.
    bool fits = analysis.areas.size() == m_wide.size();
    for (int a = 0; fits && a < m_wide.size(); ++a) {
        const QRect& hood = analysis.areas[a].hood;
        fits = m_wide[a].contains(hood) && hood.x() % 2 == 0 && hood.y() % 2 == 0;
    }
    if (!fits) {
        m_kept.clear();
        return;
    }
    std::vector<LocalMotion> local;
    for (const AreaAnalysis& area : analysis.areas) {
        // The area rect is made relative to its neighbourhood, which is the frame LocalMotion
        // works in.
        const QRect r = area.rect.translated(-area.hood.topLeft());
        local.emplace_back(
            cv::Size(area.hood.width(), area.hood.height()), cv::Rect(r.x(), r.y(), r.width(), r.height()));
    }
    for (Kept& k : m_kept) {
        k.offsets.clear();
        for (int a = 0; a < m_wide.size(); ++a) {
            // The neighbourhood is given in picture coordinates, so it is shifted by the crop's
            // top-left before cutting the stored crop.
            k.hoods[a] = cut(k.hoods[a], analysis.areas[a].hood.translated(-m_wide[a].topLeft()));
            // Pictures are fed in recorded order, so each local offset builds on the one before.
            k.offsets.append(local[size_t(a)].add(k.hoods[a].planes[0], k.global));
        }
    }
}

// Relies on m_kept being in time order. The search starts 1e-4 before `seconds` and accepts only a
// time within 1e-4 of it.
int PictureRecording::indexAt(double seconds) const
{
    // The same decoder gives the live picture the very same time.
    const auto it = std::lower_bound(
        m_kept.begin(), m_kept.end(), seconds - 1e-4, [](const Kept& k, double t) { return k.seconds < t; });
    if (it == m_kept.end() || std::abs(it->seconds - seconds) > 1e-4)
        return -1;
    return int(it - m_kept.begin());
}
