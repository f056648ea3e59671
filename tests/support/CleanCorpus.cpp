/*
 * Builds test material for the clean-fill engine and runs the engine and ffmpeg's delogo on it.
 * Clean clips are rendered by ffmpeg as raw yuv420p through TestMedia::make, so each one is made
 * once into the shared media folder, and are then read back into YuvFrames. A logo is drawn as
 * full-frame float alpha masks, each with one colour, and blended into copies of those frames. The
 * same frames then go either through delogo via a temporary raw file, or through CleanFillEngine's
 * analyse and push/finish calls, with wall time per frame reported. Sizes scale with width/1280,
 * so content and logo look alike at any resolution.
 */
#include "CleanCorpus.h"

#include "TestMedia.h"
#include "cleanfill/CleanFillEngine.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <opencv2/imgproc.hpp>

namespace CleanCorpus {

namespace {
// Indexed by the enum values, so the order of each list must match Content, Logo and Place.
const char* const kContent[] = {"pan", "texture", "still", "edges", "sky"};
const char* const kLogo[] = {"opaque", "transparent", "shadow"};
const char* const kPlace[] = {"corner", "centre"};
// A detailed spot of the Mandelbrot set: fine texture everywhere.
const char* const kSpot = "start_x=-0.743643887037151:start_y=0.13182590420533:maxiter=300";

// Reads up to `frames` whole frames: a short file yields fewer and a file that cannot be opened
// yields none.
QVector<YuvFrame> readRaw(const QString& path, int width, int height, int frames)
{
    QVector<YuvFrame> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const int size = YuvFrame::rawSize(width, height);
    for (int i = 0; i < frames; ++i) {
        const QByteArray b = f.read(size);
        if (b.size() != size)
            break;
        out.append(YuvFrame::fromRaw(b.constData(), width, height));
    }
    return out;
}

// Returns false on a failed open or on the first failed write.
bool writeRaw(const QString& path, const QVector<YuvFrame>& frames)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    for (const YuvFrame& fr : frames) {
        if (f.write(fr.toRaw()) < 0)
            return false;
    }
    return true;
}

// Caps the frame count and writes bare yuv420p planes, the layout readRaw expects.
QStringList rawOut(int frames)
{
    return {"-frames:v", QString::number(frames), "-pix_fmt", "yuv420p", "-f", "rawvideo"};
}
} // namespace

QString contentName(Content c) { return QString::fromLatin1(kContent[int(c)]); }
QString logoName(Logo l) { return QString::fromLatin1(kLogo[int(l)]); }
QString placeName(Place p) { return QString::fromLatin1(kPlace[int(p)]); }
bool contentMoves(Content c) { return c != Content::Still; }

QVector<YuvFrame> cleanClip(Content content, int width, int height, int frames)
{
    const QString size = QString("%1x%2").arg(width).arg(height);
    const QString wide = QString("%1x%2").arg(2 * width).arg(height);
    const double s = width / 1280.0;
    const QString grain = QStringLiteral("noise=alls=3:allf=t");
    // The cache name holds content, size and frame count, e.g. "cleanfill-pan-1280x720-50.yuv", so
    // each combination is rendered only once.
    const QString name = QString("cleanfill-%1-%2-%3.yuv").arg(contentName(content), size).arg(frames);
    QStringList args;
    switch (content) {
    case Content::Pan: {
        // A still twice as wide as the frame, cached on its own, from which the crop below pans.
        const QString still = TestMedia::make(QString("cleanfill-pan-%1.png").arg(wide),
                                              {"-f", "lavfi", "-i", QString("mandelbrot=s=%1:%2:start_scale=0.004:end_scale=0.004").arg(wide, kSpot),
                                               "-frames:v", "1"});
        if (still.isEmpty())
            return {};
        // The crop moves 3*s pixels right per frame and bobs between y=0 and 8*s. It is 8*s
        // shorter than the frame so the bob stays inside, and it is scaled back to full size
        // afterwards. At 1280 wide, frame 20 starts at x=60.
        args = QStringList{"-loop", "1", "-i", still, "-vf",
                           QString("crop=%1:%2:x='n*%3':y='%4+%4*sin(n/20)',%5").arg(width).arg(height - int(8 * s))
                               .arg(3 * s).arg(4 * s).arg(grain) + QString(",scale=%1").arg(size)};
        break;
    }
    case Content::Texture:
        // Zooms into the same spot from scale 0.01 toward 0.0001, reached at timestamp 40, so the
        // texture keeps changing.
        args = QStringList{"-f", "lavfi", "-i",
                           QString("mandelbrot=s=%1:r=25:%2:start_scale=0.01:end_scale=0.0001:end_pts=40,%3").arg(size, kSpot, grain)};
        break;
    case Content::Still:
        args = QStringList{"-f", "lavfi", "-i", QString("testsrc2=s=%1:r=25,%2").arg(size, grain)};
        break;
    case Content::Edges:
        // Bars on a double-wide canvas under a crop window that moves 1.5*s pixels right per
        // frame, giving sharp edges that move.
        args = QStringList{"-f", "lavfi", "-i",
                           QString("smptehdbars=s=%1:r=25,crop=%2:%3:x='n*%4':y=0,%5").arg(wide).arg(width).arg(height).arg(1.5 * s).arg(grain)};
        break;
    case Content::Sky:
        args = QStringList{"-f", "lavfi", "-i",
                           QString("gradients=s=%1:r=25:c0=0x2a5caa:c1=0xbcd8f0:c2=0x6f9fd8:nb_colors=3:speed=0.02:seed=7,format=yuv420p,noise=alls=2:allf=t").arg(size)};
        break;
    // Count is not a kind of content and yields no clip.
    case Content::Count:
        return {};
    }
    const QString path = TestMedia::make(name, args + rawOut(frames));
    return path.isEmpty() ? QVector<YuvFrame>() : readRaw(path, width, height, frames);
}

LogoArt makeLogo(Logo kind, Place place, int width, int height)
{
    const double s = width / 1280.0;
    const int font = cv::FONT_HERSHEY_DUPLEX;
    const double scale = 1.6 * s;
    const int thick = std::max(2, int(4 * s));
    int base = 0;
    const cv::Size text = cv::getTextSize("PLUMO", font, scale, thick, &base);
    // Corner puts the word 40*s from the right edge with its baseline at 40*s plus the text
    // height. Centre centres it, then pushes it 60*s right and 50*s down.
    const cv::Point origin = place == Place::Corner
        ? cv::Point(width - text.width - int(40 * s), int(40 * s) + text.height)
        : cv::Point(width / 2 - text.width / 2 + int(60 * s), height / 2 + int(50 * s));
    cv::Mat shape = cv::Mat::zeros(height, width, CV_8UC1);
    cv::putText(shape, "PLUMO", origin, font, scale, cv::Scalar(255), thick, cv::LINE_AA);
    // A bar under the word: logos are rarely text alone.
    cv::rectangle(shape, cv::Rect(origin.x, origin.y + int(8 * s), text.width, std::max(2, int(6 * s))), cv::Scalar(255), cv::FILLED,
                  cv::LINE_AA);
    cv::Mat a;
    // Masks become 0..1 floats, so a layer's opacity can be scaled by multiplying.
    shape.convertTo(a, CV_32F, 1.0 / 255);
    LogoArt art;
    const cv::Scalar white(235, 128, 128), orange(170, 70, 190), black(16, 128, 128);
    switch (kind) {
    case Logo::Opaque:
        art.layers.append({a, orange});
        break;
    case Logo::Transparent:
        art.layers.append({a * 0.4, white});
        break;
    case Logo::Shadow: {
        cv::Mat shadow;
        // Shifts the mask 3*s right and down and blurs it with sigma 3*s. This shadow layer is
        // added before the white word, so it is blended first, beneath it.
        const cv::Mat shift = (cv::Mat_<double>(2, 3) << 1, 0, 3 * s, 0, 1, 3 * s);
        cv::warpAffine(a, shadow, shift, a.size());
        cv::GaussianBlur(shadow, shadow, cv::Size(0, 0), 3 * s);
        art.layers.append({shadow * 0.6, black});
        art.layers.append({a, white});
        break;
    }
    case Logo::Count:
        break;
    }
    // Pixels above 1% opacity in any layer define the box, which then grows by 4 on each side;
    // e.g. a 200x60 box at 1000,40 becomes 208x68 at 996,36.
    cv::Mat any = cv::Mat::zeros(height, width, CV_8UC1);
    for (const LogoLayer& l : art.layers)
        any |= l.alpha > 0.01;
    const cv::Rect box = cv::boundingRect(any);
    art.rect = QRect(box.x - 4, box.y - 4, box.width + 8, box.height + 8);
    return art;
}

QVector<YuvFrame> composite(const QVector<YuvFrame>& clean, const LogoArt& logo)
{
    if (clean.isEmpty())
        return {};
    // Luma uses each alpha at full size; both chroma planes use a half-size copy made by area
    // averaging, to match 4:2:0.
    QVector<cv::Mat> alphas[3];
    for (const LogoLayer& l : logo.layers) {
        alphas[0].append(l.alpha);
        cv::Mat c;
        cv::resize(l.alpha, c, cv::Size(l.alpha.cols / 2, l.alpha.rows / 2), 0, 0, cv::INTER_AREA);
        alphas[1].append(c);
        alphas[2].append(c);
    }
    QVector<YuvFrame> out;
    for (const YuvFrame& f : clean) {
        YuvFrame o;
        for (int p = 0; p < 3; ++p) {
            cv::Mat v;
            f.planes[p].convertTo(v, CV_32F);
            for (int k = 0; k < logo.layers.size(); ++k) {
                const cv::Mat& a = alphas[p][k];
                // Each layer is blended over the result of the ones before it, one colour
                // component per plane; the conversion back to 8 bits saturates.
                v = v.mul(1.0 - a) + a * logo.layers[k].yuv[p];
            }
            v.convertTo(o.planes[p], CV_8U);
        }
        out.append(o);
    }
    return out;
}

QVector<YuvFrame> runDelogo(const QVector<YuvFrame>& frames, const QRect& rect, double* msPerFrame)
{
    QTemporaryDir dir;
    if (frames.isEmpty() || !dir.isValid())
        return {};
    const int w = frames[0].width(), h = frames[0].height();
    const QString in = dir.path() + "/in.yuv", out = dir.path() + "/out.yuv";
    if (!writeRaw(in, frames))
        return {};
    QElapsedTimer timer;
    timer.start();
    // The timer starts after the input file is written, so the figure covers the ffmpeg run alone,
    // including its start-up and reading the input.
    const int rc = TestMedia::runFfmpeg({"-f", "rawvideo", "-pix_fmt", "yuv420p", "-s", QString("%1x%2").arg(w).arg(h), "-r", "25",
                                         "-i", in, "-vf",
                                         QString("delogo=x=%1:y=%2:w=%3:h=%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()),
                                         "-f", "rawvideo", "-y", out});
    // The time is recorded even when ffmpeg failed.
    if (msPerFrame)
        *msPerFrame = double(timer.elapsed()) / frames.size();
    if (rc != 0)
        return {};
    return readRaw(out, w, h, frames.size());
}

Analysis analyse(const QVector<YuvFrame>& frames, const QRect& rect, double* msPerFrame)
{
    QElapsedTimer timer;
    timer.start();
    int next = 0;
    // Frames reach the engine one at a time through a pull callback, which returns false once all
    // of them have been handed over.
    const Analysis a = CleanFillEngine::analyse(
        [&](YuvFrame* f) {
            if (next >= frames.size())
                return false;
            *f = frames[next++];
            return true;
        },
        frames.isEmpty() ? 0 : frames[0].width(), frames.isEmpty() ? 0 : frames[0].height(), {rect});
    if (msPerFrame)
        *msPerFrame = double(timer.nsecsElapsed()) / 1e6 / std::max(1, int(frames.size()));
    return a;
}

QVector<YuvFrame> clean(const QVector<YuvFrame>& frames, const Analysis& analysis, CleanFillMethod method,
                        double* msPerFrame)
{
    QElapsedTimer timer;
    timer.start();
    CleanFillEngine engine(analysis, method);
    QVector<YuvFrame> out;
    // Output from every push is appended in order, and what finish returns goes last.
    for (const YuvFrame& f : frames)
        out += engine.push(f);
    out += engine.finish();
    if (msPerFrame)
        *msPerFrame = double(timer.nsecsElapsed()) / 1e6 / std::max(1, int(frames.size()));
    return out;
}

} // namespace CleanCorpus
