/*
 * Learns a semi-transparent watermark shared by a batch of photos and removes it from single
 * photos. estimate reads every photo and inpaints each removal area inside its hood. It
 * accumulates per-pixel sums in BatchSums, derives each pixel's opacity from the batch's spread
 * under the area against the spread continued smoothly from around it, and derives the logo's
 * colour from the means. apply unblends a photo only when its inpainting change correlates with
 * the learnt blend, and reports the too opaque pixels for inpainting. toBytes and fromBytes
 * serialise the estimate.
 */
#include "ImageBlend.h"

#include <QDataStream>
#include <QIODevice>
#include <algorithm>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#include "ImageFile.h"
#include "JobsLog.h"
#include "cleanfill/InpaintFill.h"
#include "cleanfill/UnblendFill.h"

namespace {
// Known pixels around an area that inpainting reads.
constexpr int kMargin = 8;
// Opacity below this is the fit's noise, not a logo.
constexpr float kNoLogo = 0.04f;
// Above this, unblending amplifies noise more than inpainting errs.
constexpr float kMaxUnblend = 0.85f;
// Pixels that count as the logo's when judging whether a photo carries it.
constexpr float kLogoPixel = 0.1f;
// A photo whose difference from its inpainted background follows the
// learnt blend less closely than this does not carry the watermark.
constexpr double kMinFit = 0.5;
// An area with fewer pixels of opacity above kLogoPixel than this holds no usable logo: estimate
// drops it and apply declines to fit it.
constexpr int kMinLogoPixels = 20;
// Successive over-relaxation of the continuation.
constexpr int kRelaxSteps = 300;
// Weight of the over-relaxed update in continueInto; with 1 each step would be plain neighbour
// averaging, and values up to 2 move faster towards the smooth solution.
constexpr float kOverRelax = 1.9f;

// Wraps a 32-bit image's pixel buffer without copying, so writes through the matrix change the
// image; the stride comes from bytesPerLine because rows may be padded. Assumes 4 bytes a pixel,
// as in RGB32 and ARGB32.
cv::Mat bgraView(QImage& image)
{
    return cv::Mat(image.height(), image.width(), CV_8UC4, image.bits(), size_t(image.bytesPerLine()));
}

cv::Rect cvRect(const QRect& r)
{
    return cv::Rect(r.x(), r.y(), r.width(), r.height());
}

// The area grown by kMargin on every side and clipped to the picture, so the margin shrinks at the
// edges: rect (2,5) 20x10 in a 100x100 picture gives (0,0) 30x23.
QRect hoodOf(const QRect& rect, const QSize& size)
{
    return rect.adjusted(-kMargin, -kMargin, kMargin, kMargin) & QRect(QPoint(0, 0), size);
}

// The hood's colour pixels as they are and with the rect inpainted.
void observeAndInpaint(
    QImage& image, const QRect& rect, cv::Mat* observed, cv::Mat* background, cv::Rect* inHood)
{
    const QRect hood = hoodOf(rect, image.size());
    // cvtColor yields a fresh BGR copy of the hood, so the inpainting below never touches the
    // image.
    cv::cvtColor(bgraView(image)(cvRect(hood)), *observed, cv::COLOR_BGRA2BGR);
    *inHood = cvRect(rect.translated(-hood.topLeft()));
    // Only the area is marked unknown; the ring of hood pixels around it stays known for
    // InpaintFill to read.
    cv::Mat mask = cv::Mat::zeros(observed->size(), CV_8UC1);
    mask(*inHood).setTo(255);
    *background = observed->clone();
    InpaintFill::fill(*background, mask);
}

// Sums over the batch, per pixel of an area's hood: the photos as they are
// and with the area inpainted.
struct BatchSums
{
    // n counts the photos added; o, oo and b are per-pixel sums of the observed value, its square
    // and the inpainted value. They are allocated on the first add at that hood's size, which
    // every later photo shares because all photos have one size.
    int n = 0;
    cv::Mat o, oo, b;  // CV_64FC3

    void add(const cv::Mat& observed, const cv::Mat& background)
    {
        cv::Mat o64, b64;
        observed.convertTo(o64, CV_64FC3);
        background.convertTo(b64, CV_64FC3);
        if (n == 0) {
            o = cv::Mat::zeros(o64.size(), CV_64FC3);
            oo = o.clone();
            b = o.clone();
        }
        o += o64;
        oo += o64.mul(o64);
        b += b64;
        ++n;
    }
    // The log of each pixel's spread over the batch, the colours pooled.
    cv::Mat logSpread() const
    {
        // Variance per channel is E[o^2] - E[o]^2. The channels are summed per pixel through a
        // one-column reshape, floored at 1 so flat pixels give log 0 rather than minus infinity,
        // and halved, making the result a log standard deviation: a summed variance of 400 gives
        // log(20).
        const cv::Mat mean = o / n;
        cv::Mat var = oo / n - mean.mul(mean);
        var = var.reshape(1, int(var.total()));
        cv::Mat v;
        cv::reduce(var, v, 1, cv::REDUCE_SUM);
        v = v.reshape(1, o.rows);
        cv::Mat out;
        cv::log(cv::max(v, 1.0), out);
        out.convertTo(out, CV_32F, 0.5);
        return out;
    }
};

// The harmonic (smoothest) continuation of `map` into `rect` from its
// values around it: Telea's fill, then relaxed towards Laplace's equation.
cv::Mat continueInto(const cv::Mat& map, const cv::Rect& rect)
{
    // Telea's fill gives the starting guess; each sweep then pulls every inside pixel towards its
    // four neighbours' mean in place, so later pixels of a sweep already see updated values.
    cv::Mat mask = cv::Mat::zeros(map.size(), CV_8UC1);
    mask(rect).setTo(255);
    cv::Mat out;
    cv::inpaint(map, mask, out, 5, cv::INPAINT_TELEA);
    // Bounds stay one pixel off the map's border so every neighbour read exists; where the area
    // touches the hood's edge, that row or column keeps Telea's value.
    const int x0 = std::max(rect.x, 1), x1 = std::min(rect.x + rect.width, map.cols - 1);
    const int y0 = std::max(rect.y, 1), y1 = std::min(rect.y + rect.height, map.rows - 1);
    for (int it = 0; it < kRelaxSteps; ++it)
        for (int y = y0; y < y1; ++y) {
            float* row = out.ptr<float>(y);
            const float* up = out.ptr<float>(y - 1);
            const float* down = out.ptr<float>(y + 1);
            for (int x = x0; x < x1; ++x) {
                const float avg = 0.25f * (row[x - 1] + row[x + 1] + up[x] + down[x]);
                row[x] += kOverRelax * (avg - row[x]);
            }
        }
    return out;
}
}  // namespace

ImageBlend ImageBlend::estimate(
    const QStringList& paths, const QVector<QRect>& rects, const std::atomic_bool* cancel)
{
    ImageBlend blend;
    QVector<QRect> areas;
    QVector<BatchSums> sums;
    cv::Rect inHood;
    // A cancel between photos returns a null estimate; an unreadable photo is logged and skipped
    // without counting.
    for (const QString& path : paths) {
        if (cancel && *cancel)
            return ImageBlend();
        QString error;
        ImageFile::Source source = ImageFile::load(path, &error);
        if (source.image.isNull()) {
            qCWarning(lcJobs) << "[blend] skipped:" << error;
            continue;
        }
        // The first photo that loads fixes the size and the areas: each rect is clipped to the
        // frame, those entirely outside are dropped, and each kept area gets one BatchSums.
        if (blend.m_size.isEmpty()) {
            blend.m_size = source.image.size();
            const QRect frame(QPoint(0, 0), blend.m_size);
            for (const QRect& r : rects)
                if (!(r & frame).isEmpty())
                    areas << (r & frame);
            sums.resize(areas.size());
        }
        // Photos of any other size add nothing, so every area's n is the same count of photos.
        if (source.image.size() != blend.m_size)
            continue;
        for (int i = 0; i < areas.size(); ++i) {
            cv::Mat observed, background;
            observeAndInpaint(source.image, areas[i], &observed, &background, &inHood);
            sums[i].add(observed, background);
        }
    }
    // Because all areas share n, the first tells whether at least kMinPhotos photos were used; no
    // areas at all also gives null.
    if (sums.isEmpty() || sums[0].n < kMinPhotos)
        return ImageBlend();

    for (int i = 0; i < areas.size(); ++i) {
        const BatchSums& batch = sums[i];
        const QRect hood = hoodOf(areas[i], blend.m_size);
        const cv::Rect r = cvRect(areas[i].translated(-hood.topLeft()));
        // Under the logo each photo's background varies (1 - a) times as
        // much over the batch as it would bare; bare, the spread continues
        // smoothly from around the area.
        const cv::Mat spread = batch.logSpread();
        cv::Mat ratio;
        // exp of the observed minus the continued log spread is the ratio of spreads, about 1 - a:
        // a spread of 8 where 20 was expected gives 0.4, an opacity of 0.6.
        cv::exp(spread - continueInto(spread, r), ratio);
        cv::Mat alpha = 1.0 - ratio(r);
        // Opacity is kept between 0 and 0.97; values under kNoLogo count as noise and become exact
        // zeros, so later tests such as alpha > 0 exclude them.
        alpha = cv::min(cv::max(alpha, 0.0), 0.97);
        alpha.setTo(0, alpha < kNoLogo);
        if (cv::countNonZero(alpha > kLogoPixel) < kMinLogoPixels) {
            qCDebug(lcJobs) << "[blend] no logo under" << areas[i];
            continue;
        }
        // observed = a * logo + (1 - a) * background: with the inpainted
        // backgrounds' mean the photos' mean gives a * logo.
        std::vector<cv::Mat> meanO(3), meanB(3), logo(3);
        cv::split(batch.o(r) / batch.n, meanO);
        cv::split(batch.b(r) / batch.n, meanB);
        for (int k = 0; k < 3; ++k) {
            cv::Mat mo, mb;
            meanO[k].convertTo(mo, CV_32F);
            meanB[k].convertTo(mb, CV_32F);
            // Mean observed minus (1 - a) times the mean background leaves a times the logo.
            // Dividing by a, floored at kNoLogo, gives the logo: a = 0.5, mean 150 and background
            // 100 give 100 / 0.5 = 200. The 8-bit conversion saturates anything outside 0..255.
            cv::Mat weighted = mo - (1.0 - alpha).mul(mb);
            cv::Mat l = weighted / cv::max(alpha, kNoLogo);
            l.setTo(0, alpha < kNoLogo);
            l.convertTo(logo[k], CV_8U);
        }
        Area area;
        area.rect = areas[i];
        area.alpha = alpha;
        cv::merge(logo, area.logo);
        blend.m_areas << area;
    }
    // Null unless at least one area showed a logo.
    if (blend.m_areas.isEmpty())
        return ImageBlend();
    return blend;
}

// rest starts all 255, so every early false return leaves the whole rect for inpainting.
bool ImageBlend::apply(QImage& image, const QRect& rect, cv::Mat* rest) const
{
    *rest = cv::Mat(rect.height(), rect.width(), CV_8UC1, cv::Scalar(255));
    if (image.size() != m_size)
        return false;
    // The rect must equal a learnt area exactly, as estimate clipped it to the frame.
    const auto it
        = std::find_if(m_areas.begin(), m_areas.end(), [&](const Area& a) { return a.rect == rect; });
    if (it == m_areas.end())
        return false;

    cv::Mat observed, background;
    cv::Rect inHood;
    observeAndInpaint(image, rect, &observed, &background, &inHood);
    cv::Mat o, b;
    observed(inHood).convertTo(o, CV_32FC3);
    background(inHood).convertTo(b, CV_32FC3);
    cv::Mat logo;
    it->logo.convertTo(logo, CV_32FC3);
    cv::Mat alpha3;
    cv::merge(std::vector<cv::Mat>(3, it->alpha), alpha3);
    // The photo carries the watermark when what inpainting removes follows
    // what the blend adds.
    const cv::Mat change = o - b;
    const cv::Mat expected = alpha3.mul(logo - b);
    cv::Mat logoPixels = it->alpha > kLogoPixel;
    cv::Mat logoPixels3;
    cv::merge(std::vector<cv::Mat>(3, logoPixels), logoPixels3);
    if (cv::countNonZero(logoPixels) < kMinLogoPixels)
        return false;
    cv::Scalar mc, sc, me, se;
    cv::meanStdDev(change.reshape(1), mc, sc, logoPixels3.reshape(1));
    cv::meanStdDev(expected.reshape(1), me, se, logoPixels3.reshape(1));
    const cv::Mat cc = (change - cv::Scalar::all(mc[0])).mul(expected - cv::Scalar::all(me[0]));
    // The 1e-6 floor keeps a flat change or a flat expectation from dividing by zero.
    const double corr = cv::mean(cc.reshape(1), logoPixels3.reshape(1))[0] / std::max(sc[0] * se[0], 1e-6);
    qCDebug(lcJobs) << "[blend] fit" << corr << "under" << rect;
    if (corr < kMinFit)
        return false;

    std::vector<cv::Mat> planes(3), logoPlanes(3);
    cv::split(observed, planes);
    cv::split(it->logo, logoPlanes);
    // Unblending is limited to pixels with some opacity but less than kMaxUnblend; pixels at or
    // above it go to rest instead.
    const cv::Mat where = (it->alpha > 0) & (it->alpha < kMaxUnblend);
    for (int k = 0; k < 3; ++k)
        UnblendFill::fill(planes[k], inHood, it->alpha, logoPlanes[k], where);
    cv::Mat cleaned;
    cv::merge(planes, cleaned);
    const QRect hood = hoodOf(rect, image.size());
    cv::Mat target = bgraView(image)(cvRect(hood));
    // Copies the cleaned hood's three colour channels into the image's B, G, R bytes and leaves
    // the fourth byte as it was.
    const int pairs[] = {0, 0, 1, 1, 2, 2};
    cv::mixChannels(&cleaned, 1, &target, 1, pairs, 3);
    *rest = it->alpha >= kMaxUnblend;
    return true;
}

// Layout: a format byte of 1, the picture size, the area count, then for each area its rect, its
// opacities as raw floats and its logo as raw B, G, R bytes, row by row.
QByteArray ImageBlend::toBytes() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << quint8(1) << m_size << qint32(m_areas.size());
    for (const Area& a : m_areas) {
        out << a.rect;
        out.writeRawData(reinterpret_cast<const char*>(a.alpha.data), int(a.alpha.total() * sizeof(float)));
        out.writeRawData(reinterpret_cast<const char*>(a.logo.data), int(a.logo.total() * 3));
    }
    return bytes;
}

ImageBlend ImageBlend::fromBytes(const QByteArray& bytes)
{
    ImageBlend blend;
    QDataStream in(bytes);
    quint8 version = 0;
    qint32 count = 0;
    in >> version >> blend.m_size >> count;
    // Any other format byte, or a negative or very large count, is refused before anything is
    // allocated.
    if (version != 1 || count < 0 || count > 1000)
        return ImageBlend();
    for (int i = 0; i < count; ++i) {
        Area a;
        in >> a.rect;
        // An empty rect, or one with more pixels than the buffer has bytes, cannot be followed by
        // its data and is refused before its matrices are allocated.
        if (a.rect.isEmpty() || qint64(a.rect.width()) * a.rect.height() > bytes.size())
            return ImageBlend();
        a.alpha = cv::Mat(a.rect.height(), a.rect.width(), CV_32F);
        a.logo = cv::Mat(a.rect.height(), a.rect.width(), CV_8UC3);
        const int alphaBytes = int(a.alpha.total() * sizeof(float));
        const int logoBytes = int(a.logo.total() * 3);
        // A short read of either block means the bytes end early.
        if (in.readRawData(reinterpret_cast<char*>(a.alpha.data), alphaBytes) != alphaBytes
            || in.readRawData(reinterpret_cast<char*>(a.logo.data), logoBytes) != logoBytes)
            return ImageBlend();
        blend.m_areas << a;
    }
    // Any stream error, a truncated header included, gives a null estimate.
    return in.status() == QDataStream::Ok ? blend : ImageBlend();
}
