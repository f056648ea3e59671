/*
 * Runs the removal in two stages. analyse reads the clip once, cuts each area's hood from every
 * frame, tracks camera and local motion, keeps a thinned set of samples, and measures each area
 * from them. The engine then fills the areas frame by frame as frames stream in. push looks at
 * each frame and holds it until kFuture later frames have been seen; the held frame is then filled
 * from the kept hoods around it. Hoods more than kPast frames back are dropped. Frames must be
 * pushed in order, and finish is called at the end to flush the rest.
 */
#include "CleanFillEngine.h"

#include "AreaCleaner.h"
#include "LogoAnalysis.h"

namespace {
QRect evenRect(const QRect& r, int width, int height)
{
    // Rounds outward to even edges and stays 2 px inside the frame: left 5 and right 10 give x0 4
    // and x1 12, a width of 8.
    const int x0 = std::max(2, r.left() & ~1), y0 = std::max(2, r.top() & ~1);
    const int x1 = std::min(width - 2, (r.right() + 2) & ~1), y1 = std::min(height - 2, (r.bottom() + 2) & ~1);
    return QRect(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

QRect hoodOf(const QRect& rect, int width, int height)
{
    const int m = CleanFillEngine::kHoodMargin;
    return rect.adjusted(-m, -m, m, m).intersected(QRect(0, 0, width, height));
}

YuvFrame cut(const YuvFrame& f, const QRect& hood)
{
    YuvFrame out;
    out.planes[0] = f.planes[0](cv::Rect(hood.x(), hood.y(), hood.width(), hood.height())).clone();
    // Colour planes are cut at half the luma coordinates.
    const cv::Rect c(hood.x() / 2, hood.y() / 2, hood.width() / 2, hood.height() / 2);
    out.planes[1] = f.planes[1](c).clone();
    out.planes[2] = f.planes[2](c).clone();
    return out;
}

void paste(YuvFrame& f, const YuvFrame& hoodFrame, const QRect& hood, const QRect& rect)
{
    for (int p = 0; p < 3; ++p) {
        const int d = p == 0 ? 1 : 2;
        const cv::Rect src((rect.x() - hood.x()) / d, (rect.y() - hood.y()) / d, rect.width() / d, rect.height() / d);
        const cv::Rect dst(rect.x() / d, rect.y() / d, rect.width() / d, rect.height() / d);
        // Only the rect goes back into the frame; the rest of the hood was only read.
        hoodFrame.planes[p](src).copyTo(f.planes[p](dst));
    }
}

cv::Rect inHood(const QRect& rect, const QRect& hood)
{
    return cv::Rect(rect.x() - hood.x(), rect.y() - hood.y(), rect.width(), rect.height());
}

QVector<QRect> rectsOf(const Analysis& a)
{
    QVector<QRect> r;
    for (const AreaAnalysis& area : a.areas)
        r.append(area.rect);
    return r;
}
} // namespace

Analysis CleanFillEngine::analyse(const FrameSource& next, int width, int height, const QVector<QRect>& rects)
{
    Analysis result;
    result.width = width;
    result.height = height;
    QVector<QRect> even, hoods;
    for (const QRect& r : rects) {
        const QRect e = evenRect(r, width, height);
        // Rects under 2 px after rounding are dropped, so result.areas can be shorter than rects,
        // with later areas moving up in index.
        if (e.width() < 2 || e.height() < 2)
            continue;
        even.append(e);
        hoods.append(hoodOf(e, width, height));
    }
    GlobalMotion motion(width, height, even);
    std::vector<LocalMotion> local;
    for (int a = 0; a < even.size(); ++a)
        local.emplace_back(cv::Size(hoods[a].width(), hoods[a].height()), inHood(even[a], hoods[a]));
    std::vector<Kept> kept;
    int step = 1, index = 0;
    YuvFrame f;
    while (next(&f)) {
        // Motion is measured on every frame, kept or not, so the trackers see an unbroken
        // sequence.
        const GlobalMotion::Step s = motion.add(f.planes[0]);
        Kept k;
        for (int a = 0; a < hoods.size(); ++a) {
            k.hoods.append(cut(f, hoods[a]));
            k.offsets.append(local[a].add(k.hoods[a].planes[0], s.offset));
        }
        if (index++ % step != 0)
            continue;
        kept.push_back(std::move(k));
        // At the cap, every second sample is dropped and step doubles: kept indices 0,1,2,3 become
        // 0,2, and from then on only even indices are kept, so the spacing stays even.
        if (int(kept.size()) >= kMaxSamples) {
            std::vector<Kept> half;
            for (size_t i = 0; i < kept.size(); i += 2)
                half.push_back(std::move(kept[i]));
            kept.swap(half);
            step *= 2;
        }
    }
    // With no frames at all, the analysis has its size but no areas.
    if (kept.empty())
        return result;
    for (int a = 0; a < even.size(); ++a) {
        FillWindow w;
        for (const Kept& k : kept) {
            w.hoods.append(&k.hoods[a]);
            w.offsets.append(k.offsets[a]);
        }
        result.areas.append(LogoAnalysis::analyse(w, even[a], hoods[a]));
    }
    return result;
}

CleanFillEngine::CleanFillEngine(const Analysis& analysis, CleanFillMethod method)
    : CleanFillEngine(analysis, QVector<CleanFillMethod>(analysis.areas.size(), method))
{
}

CleanFillEngine::CleanFillEngine(const Analysis& analysis, const QVector<CleanFillMethod>& methods)
    : m_analysis(analysis)
    , m_methods(methods)
    , m_motion(new GlobalMotion(analysis.width, analysis.height, rectsOf(analysis)))
{
    for (const AreaAnalysis& a : m_analysis.areas)
        m_local.emplace_back(cv::Size(a.hood.width(), a.hood.height()), inHood(a.rect, a.hood));
}

CleanFillEngine::~CleanFillEngine() = default;

void CleanFillEngine::look(const YuvFrame& frame)
{
    Kept k;
    const cv::Point2d global = m_motion->add(frame.planes[0]).offset;
    for (int a = 0; a < m_analysis.areas.size(); ++a) {
        k.hoods.append(cut(frame, m_analysis.areas[a].hood));
        k.offsets.append(m_local[a].add(k.hoods[a].planes[0], global));
    }
    m_kept.push_back(std::move(k));
}

QVector<YuvFrame> CleanFillEngine::push(const YuvFrame& frame)
{
    look(frame);
    // A copy is needed because the held frame is later filled in place and moved out.
    m_waiting.push_back(frame.clone()); // the caller keeps its frame untouched
    QVector<YuvFrame> out;
    // With kFuture F, a frame is filled once F frames after it have been looked at.
    while (int(m_kept.size()) - 1 - m_nextInKept >= kFuture)
        out.append(emitOldest());
    return out;
}

QVector<YuvFrame> CleanFillEngine::finish()
{
    QVector<YuvFrame> out;
    while (!m_waiting.empty())
        out.append(emitOldest());
    return out;
}

YuvFrame CleanFillEngine::emitOldest()
{
    YuvFrame frame = std::move(m_waiting.front());
    m_waiting.pop_front();
    fill(&frame);
    return frame;
}

void CleanFillEngine::fill(YuvFrame* frame)
{
    // A frame with no kept entry is returned unfilled.
    if (m_nextInKept >= int(m_kept.size()))
        return; // not looked at: nothing to fill from
    for (int a = 0; a < m_analysis.areas.size(); ++a) {
        const AreaAnalysis& area = m_analysis.areas[a];
        FillWindow w;
        for (const Kept& k : m_kept) {
            w.hoods.append(&k.hoods[a]);
            w.offsets.append(k.offsets[a]);
        }
        w.current = m_nextInKept;
        // Areas beyond the given methods get Automatic.
        const CleanFillMethod method = m_methods.value(a, CleanFillMethod::Automatic);
        paste(*frame, AreaCleaner::clean(w, area, method), area.hood, area.rect);
    }
    ++m_nextInKept;
    // Keeps at most kPast entries before the next frame to fill, shifting the index down as the
    // oldest ones go.
    while (m_nextInKept > kPast) {
        m_kept.pop_front();
        --m_nextInKept;
    }
}
