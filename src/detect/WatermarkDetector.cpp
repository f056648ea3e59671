#include "WatermarkDetector.h"

#include "DetectLog.h"
#include "MatteEstimate.h"
#include "StillEdges.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace {

// A region whose edges hold over the whole sample set.
struct Candidate
{
    cv::Rect box;
};

// Static content that is not a watermark: large areas whose colour does not
// change at all (black bars, a still scene) and everything right beside
// them. A logo's own solid parts are small, so they stay.
cv::Mat backgroundMask(const StillEdges& stats)
{
    const cv::Mat constant = stats.colourSpread() < StillEdges::kConstantSpread;
    cv::Mat labels, boxes, centres;
    const int count = cv::connectedComponentsWithStats(constant, labels, boxes, centres, 8, CV_32S);
    const int width = constant.cols, height = constant.rows;
    const double largeArea = 0.06 * width * height;
    std::vector<uchar> large(static_cast<size_t>(count), 0);
    for (int i = 1; i < count; ++i)
        large[i] = boxes.at<int>(i, cv::CC_STAT_AREA) > largeArea
            || boxes.at<int>(i, cv::CC_STAT_WIDTH) >= 0.9 * width
            || boxes.at<int>(i, cv::CC_STAT_HEIGHT) >= 0.9 * height;
    cv::Mat mask = cv::Mat::zeros(constant.size(), CV_8U);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (large[labels.at<int>(y, x)])
                mask.at<uchar>(y, x) = 255;
    cv::dilate(mask, mask, cv::getStructuringElement(cv::MORPH_RECT, {5, 5}));
    return mask;
}

// Steady edges without the specks: moving content lines up by chance in a
// few pixels, a logo's outline is a run of many.
cv::Mat withoutSpecks(const cv::Mat& edges)
{
    cv::Mat labels, boxes, centres;
    const int count = cv::connectedComponentsWithStats(edges, labels, boxes, centres, 8, CV_32S);
    std::vector<uchar> keep(static_cast<size_t>(count), 0);
    for (int i = 1; i < count; ++i)
        keep[i] = boxes.at<int>(i, cv::CC_STAT_AREA) >= 12;
    cv::Mat out = cv::Mat::zeros(edges.size(), CV_8U);
    for (int y = 0; y < edges.rows; ++y)
        for (int x = 0; x < edges.cols; ++x)
            if (keep[labels.at<int>(y, x)])
                out.at<uchar>(y, x) = 255;
    return out;
}

// Straight edges that run (with short breaks) across the whole picture: a
// border, a bar's edge, or moving content lined up in every sample. They go
// before edges are joined, or a logo beside one would be lost with it.
cv::Mat withoutBands(const cv::Mat& edges, int joinPixels)
{
    cv::Mat bands = cv::Mat::zeros(edges.size(), CV_8U), line;
    const int bridge = 2 * joinPixels + 1;
    const cv::Size shapes[][2] = {{{1, bridge}, {1, int(std::ceil(0.9 * edges.rows))}},
                                  {{bridge, 1}, {int(std::ceil(0.9 * edges.cols)), 1}}};
    for (const auto& [gaps, length] : shapes) {
        cv::morphologyEx(edges, line, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_RECT, gaps));
        cv::morphologyEx(line, line, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_RECT, length));
        bands |= line;
    }
    return edges & ~bands;
}

// Boxes that touch or nearly touch become one (a plate and the text on it).
std::vector<cv::Rect> merged(std::vector<cv::Rect> boxes, int gap)
{
    for (bool again = true; again;) {
        again = false;
        for (size_t i = 0; i < boxes.size() && !again; ++i)
            for (size_t j = i + 1; j < boxes.size() && !again; ++j) {
                const cv::Rect near(boxes[i].x - gap, boxes[i].y - gap, boxes[i].width + 2 * gap,
                                    boxes[i].height + 2 * gap);
                if ((near & boxes[j]).area() > 0) {
                    boxes[i] |= boxes[j];
                    boxes.erase(boxes.begin() + static_cast<long>(j));
                    again = true;
                }
            }
    }
    return boxes;
}

// Steady edges grouped into boxes; letters of one logo join into one box.
std::vector<cv::Rect> edgeBoxes(const cv::Mat& edges, int joinPixels)
{
    cv::Mat joined;
    cv::morphologyEx(edges, joined, cv::MORPH_CLOSE,
                     cv::getStructuringElement(cv::MORPH_RECT, {joinPixels, joinPixels}));
    cv::Mat labels, boxes, centres;
    const int count = cv::connectedComponentsWithStats(joined, labels, boxes, centres, 8, CV_32S);
    std::vector<cv::Rect> found;
    for (int i = 1; i < count; ++i) {
        const cv::Rect r(boxes.at<int>(i, cv::CC_STAT_LEFT), boxes.at<int>(i, cv::CC_STAT_TOP),
                         boxes.at<int>(i, cv::CC_STAT_WIDTH), boxes.at<int>(i, cv::CC_STAT_HEIGHT));
        // The box of the edge pixels themselves, not of the joined blob.
        const cv::Mat own = (labels(r) == i) & edges(r);
        if (cv::countNonZero(own) < 30)
            continue;
        const cv::Rect tight = cv::boundingRect(own) + r.tl();
        // A band across the whole picture is a border or a bar's edge.
        if (tight.width >= 0.9 * edges.cols || tight.height >= 0.9 * edges.rows)
            continue;
        if (tight.width >= 6 && tight.height >= 6)
            found.push_back(tight);
    }
    return merged(found, joinPixels / 2);
}

// How closely one sample's gradient follows the mean gradient inside `box`
// (cosine over the steady edge pixels).
double agreement(const cv::Mat& gx, const cv::Mat& gy, const StillEdges& stats,
                 const cv::Mat& edges, const cv::Rect& box)
{
    double dot = 0, own = 0, mean = 0;
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x) {
            if (!edges.at<uchar>(y, x))
                continue;
            const double ax = gx.at<float>(y, x), ay = gy.at<float>(y, x);
            const double bx = stats.meanX().at<float>(y, x), by = stats.meanY().at<float>(y, x);
            dot += ax * bx + ay * by;
            own += ax * ax + ay * ay;
            mean += bx * bx + by * by;
        }
    return own > 0 && mean > 0 ? dot / std::sqrt(own * mean) : 0;
}

// Runs of consecutive samples a box is present in; one-sample gaps are
// bridged and one-sample runs dropped as chance.
std::vector<std::pair<int, int>> presentRuns(std::vector<bool> present)
{
    const int n = static_cast<int>(present.size());
    for (int i = 1; i + 1 < n; ++i)
        if (!present[i] && present[i - 1] && present[i + 1])
            present[i] = true;
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < n;) {
        if (!present[i]) {
            ++i;
            continue;
        }
        int j = i;
        while (j + 1 < n && present[j + 1])
            ++j;
        if (j > i)
            runs.emplace_back(i, j);
        i = j + 1;
    }
    return runs;
}

cv::Rect grown(const cv::Rect& r, int by, const cv::Size& limit)
{
    return cv::Rect(r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by)
        & cv::Rect(0, 0, limit.width, limit.height);
}

} // namespace

WatermarkDetector::Result WatermarkDetector::detect(const QString& path, const std::atomic_bool* cancel,
                                                    const Progress& progress, int samples)
{
    Result result;
    // Decoding is nearly all the time a search takes.
    const auto sampled = FrameSampler::sample(path, samples, kAnalysisSide, cancel, [&](int done, int total) {
        if (progress)
            progress(0.95 * done / total);
    });
    result.opened = sampled.opened;
    result.cancelled = sampled.cancelled;
    result.videoSize = sampled.videoSize;
    result.durationSeconds = sampled.durationSeconds;
    if (!sampled.opened || sampled.cancelled)
        return result;
    result.boxes = analyse(sampled.frames, sampled.videoSize, sampled.durationSeconds);
    if (progress)
        progress(1.0);
    return result;
}

QVector<DetectedBox> WatermarkDetector::analyse(const std::vector<SampledFrame>& frames, QSize videoSize,
                                                double durationSeconds)
{
    QVector<DetectedBox> out;
    const int n = static_cast<int>(frames.size());
    if (n < 3)
        return out;
    const cv::Size size = frames.front().bgr.size();
    std::vector<cv::Mat> bgr, gx(n), gy(n);
    cv::Mat grey;
    for (int i = 0; i < n; ++i) {
        bgr.push_back(frames[i].bgr);
        cv::cvtColor(frames[i].bgr, grey, cv::COLOR_BGR2GRAY);
        cv::Sobel(grey, gx[i], CV_32F, 1, 0, 3);
        cv::Sobel(grey, gy[i], CV_32F, 0, 1, 3);
    }
    const int joinPixels = std::max(3, std::max(size.width, size.height) / 64);
    const StillEdges all(gx, gy, bgr);
    const cv::Mat background = backgroundMask(all);
    const cv::Mat edges = withoutSpecks(withoutBands(all.edgeMask() & ~background, joinPixels));
    const double sx = double(videoSize.width()) / size.width;
    const double sy = double(videoSize.height()) / size.height;

    const std::vector<cv::Rect> candidates = edgeBoxes(edges, joinPixels);
    qCDebug(lcDetect) << "steady edge pixels" << cv::countNonZero(edges) << "background pixels"
                      << cv::countNonZero(background) << "candidates" << candidates.size();
    for (const cv::Rect& candidate : candidates) {
        std::vector<bool> present(static_cast<size_t>(n));
        std::vector<double> score(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            score[i] = agreement(gx[i], gy[i], all, edges, candidate);
            present[i] = score[i] > 0.6;
        }
        qCDebug(lcDetect) << "candidate" << candidate.x << candidate.y << candidate.width
                          << candidate.height << "agreement" << score;
        for (const auto& [first, last] : presentRuns(present)) {
            std::vector<int> use;
            for (int i = first; i <= last; ++i)
                use.push_back(i);
            // Within its own span the logo is always there: find its edges
            // again from those samples alone, inside where they were seen.
            const StillEdges run(gx, gy, bgr, use);
            const cv::Rect area = grown(candidate, 2, size);
            const cv::Mat runEdges = withoutSpecks(run.edgeMask()(area) & ~background(area));
            if (cv::countNonZero(runEdges) < 30)
                continue;
            const cv::Rect box = cv::boundingRect(runEdges) + area.tl();
            // Static content, not a watermark: the band around the box holds
            // its colour over the span too (a title card, a still scene).
            const cv::Rect ring = grown(box, std::max(6, joinPixels), size);
            const cv::Mat spread = run.colourSpread()(ring).clone();
            spread(box - ring.tl()).setTo(-1.0f);
            const int bandPixels = ring.area() - box.area();
            const int moving = cv::countNonZero(spread > StillEdges::kConstantSpread);
            if (bandPixels <= 0 || moving < 0.3 * bandPixels) {
                qCDebug(lcDetect) << "still surroundings, not a watermark:" << box.x << box.y
                                  << box.width << box.height;
                continue;
            }
            double confidence = 0;
            for (int i : use)
                confidence += score[i];
            DetectedBox found;
            found.confidence = std::clamp(confidence / use.size(), 0.0, 1.0);
            const int left = int(std::floor(box.x * sx)), top = int(std::floor(box.y * sy));
            const int right = int(std::ceil((box.x + box.width) * sx));
            const int bottom = int(std::ceil((box.y + box.height) * sy));
            found.box = QRect(left, top, right - left, bottom - top)
                & QRect(QPoint(0, 0), videoSize);
            found.start = first == 0 ? 0.0 : (frames[first - 1].seconds + frames[first].seconds) / 2;
            found.end = last == n - 1 ? std::max(durationSeconds, frames[last].seconds)
                                      : (frames[last].seconds + frames[last + 1].seconds) / 2;
            if (auto matte = MatteEstimate::estimate(bgr, use, box, ring))
                found.matte = matte->scaled(found.box.size(), Qt::IgnoreAspectRatio,
                                            Qt::SmoothTransformation);
            out.push_back(found);
        }
    }
    std::sort(out.begin(), out.end(),
              [](const DetectedBox& a, const DetectedBox& b) { return a.confidence > b.confidence; });
    if (out.size() > kMaxBoxes)
        out.resize(kMaxBoxes);
    return out;
}
