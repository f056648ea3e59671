#pragma once
#include "cleanfill/Analysis.h"
#include "base/CleanFillMethod.h"
#include "cleanfill/YuvFrame.h"

#include <QRect>
#include <QString>
#include <QVector>

// Ground truth for the clean-fill engine: clean clips made by ffmpeg, logos
// composited by our own code so every true pixel is known, and ffmpeg's
// delogo filter run on the same rectangle for comparison.
namespace CleanCorpus {

enum class Content { Pan, Texture, Still, Edges, Sky, Count };
enum class Logo { Opaque, Transparent, Shadow, Count };
enum class Place { Corner, Centre, Count };

QString contentName(Content c);
QString logoName(Logo l);
QString placeName(Place p);
// Whether the picture under a logo changes over time.
bool contentMoves(Content c);

// `frames` clean frames of one content kind (25 fps, light film grain);
// empty when ffmpeg failed.
QVector<YuvFrame> cleanClip(Content content, int width, int height, int frames);

// A logo's opacity layers and colours for a frame size and place.
struct LogoLayer {
    cv::Mat alpha; // 0..1 floats, luma resolution, whole frame
    cv::Scalar yuv;
};
struct LogoArt {
    QVector<LogoLayer> layers; // composited in order
    QRect rect; // the logo's pixels plus 4 on every side
};
LogoArt makeLogo(Logo kind, Place place, int width, int height);

// The clip with the logo blended in.
QVector<YuvFrame> composite(const QVector<YuvFrame>& clean, const LogoArt& logo);

// ffmpeg's delogo filter over `rect`; empty when ffmpeg failed. *msPerFrame
// gets the filter run's wall time.
QVector<YuvFrame> runDelogo(const QVector<YuvFrame>& frames, const QRect& rect, double* msPerFrame);

// The engine's analysis of `frames` for one rectangle, and the clip cleaned
// with one method through the engine's streaming interface; *msPerFrame gets
// the wall time per frame.
Analysis analyse(const QVector<YuvFrame>& frames, const QRect& rect, double* msPerFrame);
QVector<YuvFrame> clean(const QVector<YuvFrame>& frames, const Analysis& analysis, CleanFillMethod method,
                        double* msPerFrame);

} // namespace CleanCorpus
