/*
 * Supplies the clips and pixel checks for the player tests. Each clip function builds ffmpeg
 * arguments and hands them to TestMedia::make with a file name, and returns the resulting path.
 * rotated() builds on quadrants() and returns an empty string if that clip could not be made.
 * toImage() converts a decoded I420 frame to RGB, and colourMismatches() compares that image with
 * a reference at grid points lying inside flat colour areas.
 */
#include "PlayerClips.h"

#include <QStringList>
#include <algorithm>
#include <cstdlib>

#include "TestMedia.h"

namespace PlayerClips {

// Each channel expression picks 255 or 0 from the pixel's half in Y and in X, which gives the red,
// green, blue and yellow quadrants.
static const char* const kQuadrantGeq =
    "geq=r='if(lt(Y,H/2),if(lt(X,W/2),255,0),if(lt(X,W/2),0,255))'"
    ":g='if(lt(Y,H/2),if(lt(X,W/2),0,255),if(lt(X,W/2),0,255))'"
    ":b='if(lt(Y,H/2),0,if(lt(X,W/2),255,0))'";

QString counting(bool withSound)
{
    // Frame N gets luma 16+2N, so frame 74 has luma 164. Lossless qp 0 keeps that value exact for
    // frameIndex, and a GOP of 250 covers all 75 frames with one key frame.
    QStringList args = {"-f", "lavfi", "-i",
                        "color=c=black:s=64x48:r=25:d=3,format=yuv420p,geq=lum='16+2*N':cb=128:cr=128"};
    if (withSound)
        args << "-f" << "lavfi" << "-i" << "sine=frequency=440:sample_rate=48000:duration=3";
    args << "-c:v" << "libx264" << "-preset" << "ultrafast" << "-qp" << "0" << "-g" << "250"
         << "-pix_fmt" << "yuv420p";
    if (withSound)
        args << "-c:a" << "aac" << "-ac" << "2";
    return TestMedia::make(withSound ? "player-count-sound.mp4" : "player-count.mp4", args);
}

QString quadrants()
{
    return TestMedia::make("player-quad.mp4", {
        "-f", "lavfi", "-i", QString("nullsrc=s=160x96:r=10:d=1,format=gbrp,%1").arg(kQuadrantGeq),
        "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
}

QString quadrantsOdd()
{
    return TestMedia::make("player-quad-641x361.mkv", {
        "-f", "lavfi", "-i", QString("nullsrc=s=641x361:r=10:d=1,format=gbrp,%1").arg(kQuadrantGeq),
        "-c:v", "ffv1", "-pix_fmt", "yuv420p"});
}

QString rotated(int degrees)
{
    const QString source = quadrants();
    if (source.isEmpty())
        return QString();
    return TestMedia::make(QString("player-quad-rot%1.mp4").arg(degrees), {
        "-i", source, "-c", "copy", "-metadata:s:v:0", QString("rotate=%1").arg(degrees)});
}

QImage toImage(const VideoFrame& frame)
{
    const int w = frame.width;
    const int h = frame.height;
    QImage image(w, h, QImage::Format_RGB32);
    const uint8_t* yPlane = frame.buffer;
    // The planes are assumed packed back to back, with quarter-size chroma. For 64x48 the U plane
    // starts at byte 3072 and the V plane at 3840.
    const uint8_t* uPlane = frame.buffer + w * h;
    const uint8_t* vPlane = frame.buffer + w * h * 5 / 4;
    const int cw = w / 2;
    const int ch = h / 2;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // For odd sizes such as 641 wide, cw is 320, and x=640 would map to chroma column 320.
            // The clamp keeps it at column 319.
            const int cx = std::min(x / 2, cw - 1);
            const int cy = std::min(y / 2, ch - 1);
            const double Y = 1.164 * (yPlane[y * w + x] - 16);
            const double U = uPlane[cy * cw + cx] - 128;
            const double V = vPlane[cy * cw + cx] - 128;
            auto clamp = [](double v) { return std::max(0, std::min(255, int(v + 0.5))); };
            image.setPixel(x, y, qRgb(clamp(Y + 1.596 * V), clamp(Y - 0.392 * U - 0.813 * V),
                                      clamp(Y + 2.017 * U)));
        }
    }
    return image;
}

int colourMismatches(const QImage& frame, const QImage& reference, int* checked)
{
    if (frame.size() != reference.size())
        return -1;
    int bad = 0;
    int used = 0;
    auto differs = [](QRgb a, QRgb b, int tolerance) {
        return std::abs(qRed(a) - qRed(b)) > tolerance || std::abs(qGreen(a) - qGreen(b)) > tolerance
            || std::abs(qBlue(a) - qBlue(b)) > tolerance;
    };
    // This gives an 11x11 grid at i/12 of the size. On a 160x96 reference, i=j=6 lands on (80,48),
    // the quadrant corner, whose 9x9 window mixes colours, so that point is skipped and not
    // counted in used.
    const int steps = 12;
    for (int j = 1; j < steps; ++j) {
        for (int i = 1; i < steps; ++i) {
            const int x = reference.width() * i / steps;
            const int y = reference.height() * j / steps;
            const QRgb centre = reference.pixel(x, y);
            bool uniform = true;
            for (int dy = -4; dy <= 4 && uniform; ++dy)
                for (int dx = -4; dx <= 4 && uniform; ++dx) {
                    const int px = std::max(0, std::min(reference.width() - 1, x + dx));
                    const int py = std::max(0, std::min(reference.height() - 1, y + dy));
                    uniform = !differs(reference.pixel(px, py), centre, 12);
                }
            if (!uniform)
                continue;
            ++used;
            // A point counts as bad when any channel is more than 48 off. This is looser than the
            // 12 used for uniformity, which leaves room for codec loss.
            if (differs(frame.pixel(x, y), centre, 48))
                ++bad;
        }
    }
    if (checked)
        *checked = used;
    return bad;
}

} // namespace PlayerClips
