#include "LogoAnalysis.h"

#include "AreaCleaner.h"
#include "MapStats.h"
#include "MethodProbe.h"
#include "MotionFit.h"

#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>
#include <vector>

namespace {
using MapStats::grown;
using MapStats::interpolateInto;
using MapStats::median;
using MapStats::percentile;

// Temporal deviation (levels) around the area from which the spread ratio
// measures opacity; below it film grain dominates and the ratio is noise.
constexpr double kMeasurableSpread = 6.0;
// Frames sampled for the grain, and the most grain (levels) believed: more
// is the picture's own texture.
constexpr int kGrainFrames = 8;
constexpr double kMaxGrain = 4.0;
// Ghost check: the surround band (pixels) it calibrates on, and how far
// (levels, or times the band's median error) an unblended mean may stray.
constexpr int kGhostBand = 8;
constexpr double kMinGhost = 4.0;
constexpr double kGhostGain = 3.0;
constexpr double kMaxGhostBase = 2.0;
// Film grain (levels) enough to tell a still logo from a still picture.
constexpr double kMinGrain = 0.5;
// A pixel whose grain falls below this share of its surround's lies under a
// logo: an opaque logo keeps none, a 40 % one 0.6, grain alone about one.
constexpr double kQuietRatio = 0.85;
// Over a picture that changes by itself: an opaque logo's pixels keep
// almost none of the change.
constexpr double kStillRatio = 0.3;
// Fewer quiet pixels than this share of the rect are chance, not a logo.
constexpr double kMinLogoShare = 0.01;
// How far (pixels at 720 lines) the quiet pixels are grown to take in a soft
// shadow's faint tail, whose grain loss is too small to see.
constexpr double kShadowReach = 3.0;
// A logo's standing edges must outdo the surround's this much, on the 98th
// percentile of the mean gradient (Sobel units), to count as a logo.
constexpr double kStandingEdgeGain = 1.5;
constexpr double kStandingEdgeFloor = 8.0;
// Camera steps below this (pixels) do not move the scene from under a logo.
constexpr double kMinStep = 0.5;

void meanAndSpread(const FillWindow& s, int plane, cv::Mat& mean, cv::Mat& spread)
{
    const cv::Size size = s.hoods[0]->planes[plane].size();
    cv::Mat sum = cv::Mat::zeros(size, CV_64F), sq = cv::Mat::zeros(size, CV_64F), f;
    for (const YuvFrame* h : s.hoods) {
        h->planes[plane].convertTo(f, CV_64F);
        sum += f;
        sq += f.mul(f);
    }
    const double n = s.hoods.size();
    cv::Mat m = sum / n;
    cv::Mat var = sq / n - m.mul(m);
    cv::max(var, 0, var);
    cv::sqrt(var, spread);
    m.convertTo(mean, CV_32F);
    spread.convertTo(spread, CV_32F);
}

// The spread of each pixel over the spread its background should have, on
// 3x3 boxes of variance: grain alone leaves it near one, a logo lowers it
// by its opacity.
cv::Mat spreadRatio(const cv::Mat& spread, const cv::Mat& expected)
{
    cv::Mat var, ev;
    cv::boxFilter(spread.mul(spread), var, -1, cv::Size(3, 3));
    cv::boxFilter(expected.mul(expected), ev, -1, cv::Size(3, 3));
    cv::Mat ratio;
    cv::sqrt(var / cv::max(ev, 0.01), ratio);
    return ratio;
}

// Counting quiet pixels, not a percentile: thin strokes may cover only a
// few percent of a rectangle and are still a logo.
bool noLogo(const cv::Mat& ratio)
{
    if (ratio.empty())
        return false;
    const cv::Mat quiet = ratio < kQuietRatio;
    return cv::countNonZero(quiet) < kMinLogoShare * ratio.total();
}

// The temporal mean of the luma gradient's size: a standing logo keeps its
// edges in every frame, a changing picture averages its own away.
cv::Mat standingEdges(const FillWindow& s)
{
    const cv::Size size = s.hoods[0]->planes[0].size();
    cv::Mat gx = cv::Mat::zeros(size, CV_32F), gy = gx.clone(), dx, dy;
    for (const YuvFrame* h : s.hoods) {
        cv::Sobel(h->planes[0], dx, CV_32F, 1, 0);
        cv::Sobel(h->planes[0], dy, CV_32F, 0, 1);
        gx += dx;
        gy += dy;
    }
    cv::Mat mag;
    cv::magnitude(gx, gy, mag);
    return mag / double(s.hoods.size());
}

// For a picture that changes by itself: the pixels near edges that stand
// still more than the surround's do. Opacity the spread ratio finds away
// from them is the picture's own unevenness, not a logo. Empty when the rect
// holds no such edge.
cv::Mat nearStandingEdges(const FillWindow& s, const cv::Rect& r)
{
    const cv::Mat edges = standingEdges(s);
    const cv::Size size = edges.size();
    const cv::Mat ring = grown(size, r, 16) & ~grown(size, r, 3);
    const double around = percentile(edges, ring, 98);
    const double limit = kStandingEdgeGain * around + kStandingEdgeFloor;
    if (percentile(edges, grown(size, r, 0), 98) < limit)
        return cv::Mat();
    cv::Mat near = edges(r) >= limit;
    cv::dilate(near, near, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(7, 7)));
    return near;
}

// Unblending with a wrong opacity or colour leaves a ghost of the logo that
// stands still: the temporal mean of the unblended pixels strays from the
// mean background interpolated in from around. How far the interpolation
// itself strays is measured on a band of the surround first. Pixels with a
// ghost are filled instead; when most see-through pixels
// have one, no unblending is trusted in the area. Marks them in `ghost`.
void distrustGhosts(const cv::Mat& mean, const cv::Rect& r, const cv::Mat& logo, const cv::Mat& alpha8, cv::Mat& ghost)
{
    const cv::Size size = mean.size();
    const cv::Rect outer = cv::Rect(r.x - kGhostBand, r.y - kGhostBand, r.width + 2 * kGhostBand, r.height + 2 * kGhostBand)
        & cv::Rect(2, 2, size.width - 4, size.height - 4);
    const cv::Mat band = grown(size, outer, 0) & ~grown(size, r, 1);
    cv::Mat bandError;
    cv::absdiff(interpolateInto(mean, outer), mean, bandError);
    const double bandMedian = percentile(bandError, band, 50);
    if (bandMedian > kMaxGhostBase)
        return; // a textured mean: the interpolation cannot tell a ghost
    const double limit = std::max(kMinGhost, kGhostGain * bandMedian);
    const cv::Mat meanBackground = interpolateInto(mean, r)(r);
    int partial = 0, ghosts = 0;
    for (int y = 0; y < r.height; ++y) {
        for (int x = 0; x < r.width; ++x) {
            const uchar a8 = alpha8.at<uchar>(y, x);
            if (a8 < AreaCleaner::kLogoAlpha || a8 > AreaCleaner::kOpaqueAlpha)
                continue;
            const double av = a8 / 255.0;
            const double unblended = (mean.at<float>(r.y + y, r.x + x) - av * logo.at<uchar>(y, x)) / (1.0 - av);
            ++partial;
            if (std::abs(unblended - meanBackground.at<float>(y, x)) > limit) {
                ghost.at<uchar>(y, x) = 255;
                ++ghosts;
            }
        }
    }
    if (ghosts * 2 > partial)
        ghost.setTo(255, alpha8 >= AreaCleaner::kLogoAlpha);
}

// Film grain from single frames: the median response of a kernel blind to
// flat and sloping picture (Immerkaer's), on the surround. Texture counts as
// grain there, so the temporal spread (grain where the picture stands still)
// and a ceiling bound it.
double grainOf(const FillWindow& s, const cv::Mat& ring, double spread)
{
    const cv::Mat kernel = (cv::Mat_<float>(3, 3) << 1, -2, 1, -2, 4, -2, 1, -2, 1);
    std::vector<float> v;
    const int step = std::max(1, int(s.hoods.size()) / kGrainFrames);
    for (int i = 0; i < s.hoods.size(); i += step) {
        cv::Mat f, response;
        s.hoods[i]->planes[0].convertTo(f, CV_32F);
        cv::filter2D(f, response, CV_32F, kernel);
        response = cv::abs(response);
        for (int y = 1; y < ring.rows - 1; ++y) {
            for (int x = 1; x < ring.cols - 1; ++x) {
                if (ring.at<uchar>(y, x))
                    v.push_back(response.at<float>(y, x));
            }
        }
    }
    // |N(0, 6 sigma)| has its median at 0.6745 * 6 sigma.
    const double sigma = median(v) / (0.6745 * 6);
    return std::min({sigma, spread, kMaxGrain});
}

bool cameraMoves(const FillWindow& s)
{
    int moving = 0;
    for (int i = 1; i < s.offsets.size(); ++i) {
        const cv::Point2d d = s.offsets[i] - s.offsets[i - 1];
        if (std::hypot(d.x, d.y) >= kMinStep)
            ++moving;
    }
    return s.offsets.size() > 1 && moving * 2 >= s.offsets.size() - 1;
}

} // namespace

AreaAnalysis LogoAnalysis::analyse(const FillWindow& s, const QRect& rect, const QRect& hood)
{
    AreaAnalysis a;
    a.rect = rect;
    a.hood = hood;
    const cv::Rect r(rect.x() - hood.x(), rect.y() - hood.y(), rect.width(), rect.height());
    const cv::Size size = s.hoods[0]->planes[0].size();

    cv::Mat mean, spread;
    meanAndSpread(s, 0, mean, spread);
    const cv::Mat ring = grown(size, r, 12) & ~grown(size, r, 2);
    std::vector<float> ringSpread;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            if (ring.at<uchar>(y, x))
                ringSpread.push_back(spread.at<float>(y, x));
        }
    }
    a.backgroundChange = median(ringSpread);
    a.cameraMoves = cameraMoves(s);
    a.grain = grainOf(s, ring, a.backgroundChange);

    // Opacity from the spread ratio first; motion's fit replaces it where it holds.
    const cv::Mat expected = interpolateInto(spread, r);
    cv::Mat alpha = 1.0 - spread / cv::max(expected, 0.5);
    cv::max(alpha, 0.0, alpha);
    cv::min(alpha, 1.0, alpha);
    cv::Mat logoY = cv::Mat::zeros(size, CV_32F);
    cv::Mat meanBackground = interpolateInto(mean, r);
    cv::Mat safe = cv::max(alpha, 0.05);
    logoY = (mean - (1.0 - alpha).mul(meanBackground)) / safe;
    const bool fitted = a.cameraMoves && MotionFit::fit(s, r, alpha, logoY);
    // Grain alone shows the shape where the picture hardly changes: a logo
    // takes away its share of it.
    a.shapeKnown = fitted || a.backgroundChange >= kMinGrain;
    const cv::Mat ratio = spreadRatio(spread, expected)(r);
    if (a.backgroundChange >= kMinGrain && noLogo(ratio)) {
        // Grain runs through the rect as through its surround: nothing is
        // blended in there, so nothing is taken out.
        a.alpha = cv::Mat::zeros(r.size(), CV_8UC1);
        for (int p = 0; p < 3; ++p)
            a.logo[p] = cv::Mat::zeros(p == 0 ? r.size() : r.size() / 2, CV_8UC1);
        return a;
    }
    if (!a.shapeKnown) {
        a.alpha = cv::Mat(r.size(), CV_8UC1, cv::Scalar(255));
        for (int p = 0; p < 3; ++p)
            a.logo[p] = cv::Mat::zeros(p == 0 ? r.size() : r.size() / 2, CV_8UC1);
        a.fill = MethodProbe::choose(s, r, a.alpha, true, true, CleanFillMethod::Delogo);
        return a;
    }
    cv::Mat near;
    if (!fitted && a.backgroundChange >= kMeasurableSpread)
        near = nearStandingEdges(s, r);
    if (!fitted && near.empty()) {
        // No opacity can be trusted: the quiet pixels, grown over a soft
        // shadow's tail, count as opaque and are filled. Over a picture that
        // changes by itself the spread varies from place to place, so only
        // nearly still pixels count there, and too few of them are chance.
        const bool changing = a.backgroundChange >= kMeasurableSpread;
        cv::Mat quiet = ratio < (changing ? kStillRatio : kQuietRatio);
        if (changing && cv::countNonZero(quiet) < kMinLogoShare * quiet.total()) {
            a.alpha = cv::Mat::zeros(r.size(), CV_8UC1);
            for (int p = 0; p < 3; ++p)
                a.logo[p] = cv::Mat::zeros(p == 0 ? r.size() : r.size() / 2, CV_8UC1);
            return a;
        }
        const int reach = std::max(1, int(std::lround(kShadowReach * s.hoods[0]->planes[0].rows / 720.0)));
        if (changing) {
            // The still pixels seed; the merely quiet ones next to them join.
            cv::dilate(quiet, quiet, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(4 * reach + 1, 4 * reach + 1)));
            quiet &= ratio < kQuietRatio;
        }
        cv::medianBlur(quiet, quiet, 3);
        cv::dilate(quiet, quiet, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(2 * reach + 1, 2 * reach + 1)));
        a.alpha = quiet;
        for (int p = 0; p < 3; ++p)
            a.logo[p] = cv::Mat::zeros(p == 0 ? r.size() : r.size() / 2, CV_8UC1);
        a.fill = MethodProbe::choose(s, r, quiet, true, true, CleanFillMethod::Inpaint);
        return a;
    }

    cv::Mat alpha8;
    alpha(r).convertTo(alpha8, CV_8U, 255);
    cv::medianBlur(alpha8, alpha8, 3);
    alpha8.setTo(0, alpha8 < AreaCleaner::kLogoAlpha);
    if (!near.empty())
        alpha8.setTo(0, ~near);
    logoY(r).convertTo(a.logo[0], CV_8U);
    a.ghost = cv::Mat::zeros(r.size(), CV_8UC1);
    distrustGhosts(mean, r, a.logo[0], alpha8, a.ghost);
    a.alpha = alpha8;

    const cv::Mat alphaC = a.alphaF(1);
    const cv::Rect rc(r.x / 2, r.y / 2, r.width / 2, r.height / 2);
    for (int p = 1; p < 3; ++p) {
        cv::Mat m, sp;
        meanAndSpread(s, p, m, sp);
        const cv::Mat bg = interpolateInto(m, rc);
        cv::Mat l = (m(rc) - (1.0 - alphaC).mul(bg(rc))) / cv::max(alphaC, 0.05);
        l.convertTo(a.logo[p], CV_8U);
    }
    // The probe judges the fill over the logo's shape; where it picks the
    // neighbouring frames they fill all of it, else unblending takes the
    // partial pixels and the fill the rest.
    cv::Mat shape = a.mask(0, AreaCleaner::kLogoAlpha);
    cv::dilate(shape, shape, cv::Mat());
    // The rectangle's interpolation may win only where nothing is unblended:
    // it overwrites the whole rectangle.
    a.fill = MethodProbe::choose(s, r, shape, true, !a.seeThrough(), CleanFillMethod::Inpaint);
    return a;
}
