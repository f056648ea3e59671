// The clean-fill methods against the clean clip over the ground-truth corpus
// (five contents x three logos x two places), next to ffmpeg's delogo on the
// same rectangle run in the same invocation. Prints one row per clip and
// method, then the means the goals are judged by and the time ratio
// against delogo. Arguments: [width height frames], default 1280 720 60.
// With CLEANFILL_DUMP=<folder>, the middle frame's luma of every result and
// the analysed opacity are written there as PNG files for a look.
#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <opencv2/imgcodecs.hpp>
#include <algorithm>
#include <cstdio>

#include "AreaMetrics.h"
#include "BenchKit.h"
#include "CleanCorpus.h"
#include "TestHome.h"

using namespace CleanCorpus;

namespace {
// Running sums for one method's rows, turned into means at print time by dividing by n; minFlicker
// starts at 1e9 and maxFlicker at 0 so the first add sets both.
struct Tally {
    double psnr = 0, ssim = 0, ms = 0, minFlicker = 1e9, maxFlicker = 0;
    int n = 0;
    // Adds one clip's score; msPerFrame is that clip's time per frame, which main passes with the
    // analysis time already added for the fill methods.
    void add(const AreaScore& s, double msPerFrame)
    {
        psnr += s.psnr;
        ssim += s.ssim;
        ms += msPerFrame;
        minFlicker = std::min(minFlicker, s.flicker);
        maxFlicker = std::max(maxFlicker, s.flicker);
        ++n;
    }
};
} // namespace

int main(int argc, char** argv)
{
    TestHome home;
    QCoreApplication app(argc, argv);
    BenchKit::quietLog();
    // The three size arguments are read only when all three are given (argc > 3); with fewer, all
    // three defaults apply, and atoi gives 0 for text that is not a number.
    const int width = argc > 3 ? atoi(argv[1]) : 1280;
    const int height = argc > 3 ? atoi(argv[2]) : 720;
    const int frames = argc > 3 ? atoi(argv[3]) : 60;
    const CleanFillMethod methods[] = {CleanFillMethod::Automatic, CleanFillMethod::Motion, CleanFillMethod::Unblend,
                                       CleanFillMethod::Inpaint, CleanFillMethod::Delogo};
    // Keyed by the row's method name, so the summary later comes out in QMap key order, not in run
    // order; transparentMoving gets only transparent-logo clips whose content moves.
    QMap<QString, Tally> byMethod, transparentMoving;
    // Starts at 1e9 so the first Automatic clip always replaces it; it ends as the lowest
    // Automatic-minus-delogo PSNR over the clips that ran.
    double worstVsDelogo = 1e9;
    QString worstClip;
    std::printf("%-8s %-12s %-7s %-8s %7s %6s %7s %9s\n", "content", "logo", "place", "method", "PSNR", "SSIM", "flicker",
                "ms/frame");
    // Each content's clean clip is made once and reused for every logo and place composited onto
    // it.
    for (int c = 0; c < int(Content::Count); ++c) {
        const QVector<YuvFrame> cleanFrames = cleanClip(Content(c), width, height, frames);
        // One clip that cannot be made ends the whole run with status 1.
        if (cleanFrames.isEmpty()) {
            std::fprintf(stderr, "could not make the %s clip\n", qPrintable(contentName(Content(c))));
            return 1;
        }
        for (int l = 0; l < int(Logo::Count); ++l) {
            for (int p = 0; p < int(Place::Count); ++p) {
                const QString clipName = contentName(Content(c)) + "-" + logoName(Logo(l)) + "-" + placeName(Place(p));
                // Keeps only clips whose name, content-logo-place, contains the text of
                // CLEANFILL_ONLY.
                if (!clipName.contains(qEnvironmentVariable("CLEANFILL_ONLY")))
                    continue;
                const LogoArt art = makeLogo(Logo(l), Place(p), width, height);
                const QVector<YuvFrame> marked = composite(cleanFrames, art);
                // Prints one row and feeds both tallies under the same name, so the name passed
                // here is the key the summary looks up.
                auto row = [&](const QString& method, const AreaScore& s, double ms) {
                    std::printf("%-8s %-12s %-7s %-8s %7.2f %6.3f %7.2f %9.2f\n", qPrintable(contentName(Content(c))),
                                qPrintable(logoName(Logo(l))), qPrintable(placeName(Place(p))), qPrintable(method), s.psnr,
                                s.ssim, s.flicker, ms);
                    std::fflush(stdout);
                    byMethod[method].add(s, ms);
                    if (Logo(l) == Logo::Transparent && contentMoves(Content(c)))
                        transparentMoving[method].add(s, ms);
                };
                double delogoMs = 0;
                // Delogo is scored on the same rectangle against the same clean frames as the fill
                // methods, and its time excludes the analysis.
                const AreaScore delogo = AreaMetrics::score(runDelogo(marked, art.rect, &delogoMs), cleanFrames, art.rect);
                row("ffmpeg", delogo, delogoMs);
                double analyseMs = 0;
                // One analysis per clip, shared by every fill method below; its time is added to
                // each method's time at the row call.
                const Analysis analysis = analyse(marked, art.rect, &analyseMs);
                const QString dump = qEnvironmentVariable("CLEANFILL_DUMP");
                auto save = [&](const QString& what, const cv::Mat& m) {
                    // Nothing is written unless CLEANFILL_DUMP is set and its folder can be made.
                    if (!dump.isEmpty() && QDir().mkpath(dump))
                        cv::imwrite((dump + "/" + clipName + "-" + what + ".png").toStdString(), m);
                };
                // Crops the middle frame's first plane (luma) to the logo rectangle; with 60
                // frames that is frame 30.
                const cv::Rect area(art.rect.x(), art.rect.y(), art.rect.width(), art.rect.height());
                save("clean", cleanFrames[frames / 2].planes[0](area));
                save("marked", marked[frames / 2].planes[0](area));
                // Only the first analysed area is dumped and checked against the true opacity.
                if (!analysis.areas.isEmpty()) {
                    const AreaAnalysis& aa = analysis.areas[0];
                    save("alpha", aa.alpha);
                    save("logo", aa.logo[0]);
                    // The analysis against the true opacity (all layers together).
                    cv::Mat truth = cv::Mat::zeros(height, width, CV_32F);
                    for (const LogoLayer& layer : art.layers)
                        truth = truth + layer.alpha - truth.mul(layer.alpha);
                    // The analysis's own rectangle, which is what the estimate covers, cuts the
                    // full-frame truth down to size.
                    const cv::Rect ar(aa.rect.x(), aa.rect.y(), aa.rect.width(), aa.rect.height());
                    cv::Mat est;
                    // Scales the estimated opacity by 1/255, so 255 becomes 1.0, to match the
                    // truth's 0 to 1 range.
                    aa.alpha.convertTo(est, CV_32F, 1.0 / 255);
                    cv::Mat err;
                    cv::absdiff(est, truth(ar), err);
                    // Pixels whose true opacity is above 0.2 count as inside the logo for the
                    // second error mean and the logo luma mean.
                    cv::Mat inLogo = truth(ar) > 0.2;
                    std::printf("# %s: shape %d camera %d spread %.2f grain %.2f alpha err %.3f (in logo %.3f), logo Y in logo %.1f\n",
                                qPrintable(clipName), aa.shapeKnown, aa.cameraMoves, aa.backgroundChange, aa.grain, cv::mean(err)[0],
                                cv::mean(err, inLogo)[0], cv::mean(aa.logo[0], inLogo)[0]);
                }
                for (CleanFillMethod m : methods) {
                    double ms = 0;
                    const QVector<YuvFrame> result = clean(marked, analysis, m, &ms);
                    // Takes the middle frame of the result, so each method must return at least
                    // frames / 2 + 1 frames.
                    save(cleanFillMethodName(m), result[frames / 2].planes[0](area));
                    const AreaScore s = AreaMetrics::score(result, cleanFrames, art.rect);
                    row(cleanFillMethodName(m), s, ms + analyseMs);
                    // Only Automatic is tracked: auto at 31.5 dB against delogo at 33.0 dB gives
                    // -1.5, kept when lower than every earlier difference.
                    if (m == CleanFillMethod::Automatic && s.psnr - delogo.psnr < worstVsDelogo) {
                        worstVsDelogo = s.psnr - delogo.psnr;
                        worstClip = contentName(Content(c)) + "/" + logoName(Logo(l)) + "/" + placeName(Place(p));
                    }
                }
            }
        }
    }
    // The "ffmpeg" tally gets one row per clip that ran, so its n is the clip count.
    std::printf("\nmeans over %d clips (%dx%d, %d frames); ms/frame includes the analysis\n", byMethod["ffmpeg"].n, width,
                height, frames);
    std::printf("%-8s %7s %6s %13s %9s %14s\n", "method", "PSNR", "SSIM", "flicker range", "ms/frame", "transp.+moving");
    for (auto it = byMethod.cbegin(); it != byMethod.cend(); ++it) {
        const Tally& t = it.value();
        const Tally& tm = transparentMoving[it.key()];
        // The last column is 0.0 for a method with no transparent logo over moving content.
        std::printf("%-8s %7.2f %6.3f %6.2f-%-6.2f %9.2f %14.2f\n", qPrintable(it.key()), t.psnr / t.n, t.ssim / t.n,
                    t.minFlicker, t.maxFlicker, t.ms / t.n, tm.n ? tm.psnr / tm.n : 0.0);
    }
    // The time ratio divides the mean time of the "auto" rows, which includes analysis, by
    // delogo's mean time.
    const Tally& a = byMethod["auto"];
    const Tally& d = byMethod["ffmpeg"];
    std::printf("\nauto vs ffmpeg delogo: worst clip %+.2f dB (%s); time ratio %.2f\n", worstVsDelogo, qPrintable(worstClip),
                (a.ms / a.n) / (d.ms / d.n));
    return 0;
}
