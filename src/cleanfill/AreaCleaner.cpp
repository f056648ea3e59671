#include "AreaCleaner.h"

#include "InpaintFill.h"
#include "InterpolateFill.h"
#include "TemporalFill.h"
#include "UnblendFill.h"

#include <opencv2/imgproc.hpp>

namespace {
// Unblending a nearly opaque logo multiplies the noise past recognition.
constexpr int kMaxUnblendAlpha = 230;

cv::Rect planeRect(const AreaAnalysis& area, int plane)
{
    const int div = plane == 0 ? 1 : 2;
    return cv::Rect((area.rect.x() - area.hood.x()) / div, (area.rect.y() - area.hood.y()) / div,
                    area.rect.width() / div, area.rect.height() / div);
}

// A mask over the rect placed into a hood-sized mask, grown by `grow` pixels.
cv::Mat inHood(const cv::Mat& rectMask, const cv::Size& hood, const cv::Rect& rect, int grow)
{
    cv::Mat m = cv::Mat::zeros(hood, CV_8UC1);
    rectMask.copyTo(m(rect));
    if (grow > 0)
        cv::dilate(m, m, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(2 * grow + 1, 2 * grow + 1)));
    return m;
}

quint64 seedOf(const cv::Mat& luma)
{
    return quint64(cv::sum(luma)[0]) * 2654435761u + 1;
}

// Fills are smoother than the picture's grain and would stand out as a
// still patch; give them grain of the measured strength back.
void addGrain(cv::Mat& plane, const cv::Mat& where, double sigma, cv::RNG& rng)
{
    if (sigma <= 0 || cv::countNonZero(where) == 0)
        return;
    cv::Mat noise(plane.size(), CV_16SC1);
    rng.fill(noise, cv::RNG::NORMAL, 0, sigma * AreaCleaner::kGrainShare);
    cv::Mat grained;
    cv::add(plane, noise, grained, where, CV_8U);
    grained.copyTo(plane, where);
}

cv::Mat alphaBand(const AreaAnalysis& area, int plane, int low, int high)
{
    cv::Mat over = area.mask(plane, low), beyond = area.mask(plane, high + 1);
    return over & ~beyond;
}
} // namespace

YuvFrame AreaCleaner::clean(const FillWindow& window, const AreaAnalysis& area, CleanFillMethod method)
{
    YuvFrame out = window.hoods[window.current]->clone();
    // Seeded by the picture, so that the preview and the encode of one
    // frame get the same grain.
    cv::RNG rng(seedOf(out.planes[0]));
    const bool automatic = method == CleanFillMethod::Automatic;
    const bool interpolate = method == CleanFillMethod::Delogo || (automatic && area.fill == CleanFillMethod::Delogo);
    for (int p = 0; p < 3; ++p) {
        cv::Mat& plane = out.planes[p];
        const cv::Rect rect = planeRect(area, p);
        if (interpolate) {
            InterpolateFill::fill(plane, rect);
            if (automatic)
                addGrain(plane, inHood(cv::Mat(rect.size(), CV_8UC1, cv::Scalar(255)), plane.size(), rect, 0), area.grain, rng);
            continue;
        }
        const int grow = p == 0 ? 1 : 0;
        const cv::Mat logo = area.mask(p, kLogoAlpha);
        cv::Mat rest;
        if (method == CleanFillMethod::Inpaint) {
            rest = inHood(logo, plane.size(), rect, grow);
        } else if (method == CleanFillMethod::Unblend || method == CleanFillMethod::Automatic) {
            const int top = method == CleanFillMethod::Unblend ? kMaxUnblendAlpha : kOpaqueAlpha;
            // Where the camera's motion shows the background, it beats
            // unblending, whose error grows with the opacity's.
            const bool unblend = area.shapeKnown && !(automatic && area.fill == CleanFillMethod::Motion);
            cv::Mat partial = unblend ? alphaBand(area, p, kLogoAlpha, top) : cv::Mat::zeros(logo.size(), CV_8UC1);
            partial &= ~area.ghostMask(p);
            if (automatic) {
                // An opaque body's soft edge goes with the body into the
                // fill: unblending it gains nothing, and a wrong edge would
                // feed its error into the body's fill.
                cv::Mat body = area.mask(p, kOpaqueAlpha + 1);
                const int reach = p == 0 ? 2 : 1;
                cv::dilate(body, body, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(2 * reach + 1, 2 * reach + 1)));
                partial &= ~body;
            }
            UnblendFill::fill(plane, rect, area.alphaF(p), area.logo[p], partial);
            rest = inHood(logo & ~partial, plane.size(), rect, grow);
            // The grown edge must not overwrite pixels just unblended.
            rest &= ~inHood(partial, plane.size(), rect, 0);
        } else {
            rest = inHood(logo, plane.size(), rect, grow);
        }
        const cv::Mat filled = rest.clone();
        const bool temporal = method == CleanFillMethod::Motion || (automatic && area.fill == CleanFillMethod::Motion);
        if (temporal) {
            const cv::Mat exclude = inHood(logo, plane.size(), rect, p == 0 ? 2 : 1);
            cv::Mat unfilled;
            TemporalFill::fill(window, p, rest, exclude, plane, unfilled);
            rest = unfilled;
        }
        InpaintFill::fill(plane, rest);
        addGrain(plane, filled, area.grain, rng);
    }
    return out;
}
