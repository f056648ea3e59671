#include "EncodePlan.h"

namespace EncodePlan {

namespace {

// Measured with bench/quality/measure-quality on 3 s 720p sources made at
// x264 CRF 18 preset medium ("lowrate": made at CRF 28): PSNR in dB of the
// picture outside the removal area against the source / output video rate
// as a multiple of the source's / encoder CPU ms per frame.
//   setting                 texture          pan              sky              still
//   medium CRF 23 (old)     39.3 0.10 70     42.7 0.67 33     57.4 0.68 24     57.6 0.92 9
//   veryfast CRF 16         45.2 0.99 68     47.4 1.41 15     57.9 1.73 14     61.5 1.07 10
//   veryfast CRF 18         43.7 0.86 59     45.1 1.15 16     57.2 1.13 13     59.5 0.98 7
//   veryfast CRF 18 cap1.25 43.7 0.86 56     44.0 1.08 17     57.0 1.05 12     48.7 0.98 8
//   veryfast CRF 23         38.5 0.09 39     40.0 0.52 17     55.5 0.36 11     54.5 0.81 7
//   medium CRF 18           46.6 0.94 157    48.8 1.13 32     58.7 1.53 28     63.9 1.06 14
//   ultrafast QP 0          lossless 4.77 28 lossless 5.91 7  lossless 27.0 7  lossless 26.5 4
// On "lowrate" CRF 18 alone gives 2.14x the source's rate, the old default
// 1.40x; the ceiling (1.25x the source's rate, one second of buffer) holds
// a 12 s clip to 1.29x at 42.8 dB (a 3 s clip to 1.41x: the full starting
// buffer weighs more). A 12 s pan stays at 41.2 dB with it (uncapped 41.6,
// old default 39.5): veryfast's limit on that content, not the ceiling's.
// "Same as source" is veryfast CRF 18 under that ceiling: every content
// above 42 dB, median 46.4 dB, 0.86-1.08x the rate, at half the old
// default's CPU time. Slower presets buy 1-3 dB for 2-3x the time.
const char* const kSamePreset = "veryfast";
const int kSameCrf = 18;
// Ceiling as a multiple of the source's video rate, and the buffer as
// seconds at that rate.
const double kSameCap = 1.25;
const double kSameBufferSeconds = 1.0;
// "Smaller file": 0.09-0.81x the source's rate, about the old default's
// size at a third less CPU time.
const char* const kSmallerPreset = "veryfast";
const int kSmallerCrf = 23;
// "Lossless": x264 at QP 0 keeps every pixel; ultrafast because the file is
// meant for editing, where encode time matters more than its size.
const char* const kLosslessPreset = "ultrafast";

// HEVC kept as HEVC, measured on a 2 s 640x360 10-bit detailed clip made
// at x265 CRF 18 preset fast: CRF 16 gives 0.85x the source's rate, CRF 18
// 0.59x, CRF 20 0.40x; x265 holds the picture at a lower rate than the
// source's encode needed, so it gets the lower CRF under the same ceiling.
const char* const kHevcPreset = "fast";
const int kHevcSameCrf = 16;
const int kHevcSmallerCrf = 23;

// The card's encoders take a constant QP.
const int kHardwareSameQp = 20;
const int kHardwareSmallerQp = 27;

bool isTenBit(const Source& s) { return s.bitDepth > 8; }

bool isTextSubtitle(const QString& codec)
{
    static const QStringList text{"subrip", "srt", "ass", "ssa", "webvtt", "mov_text", "text"};
    return text.contains(codec);
}

bool isLosslessSound(const QString& codec)
{
    static const QStringList lossless{"flac", "alac", "wavpack", "truehd", "mlp", "tta", "ape"};
    return codec.startsWith(QLatin1String("pcm_")) || lossless.contains(codec);
}

void addRateCeiling(QStringList& args, const Source& source, const Choice& choice)
{
    if (source.videoBitRate <= 0 || !choice.capToSource)
        return;
    const qint64 cap = qint64(source.videoBitRate * kSameCap);
    args << "-maxrate" << QString::number(cap) << "-bufsize"
         << QString::number(qint64(cap * kSameBufferSeconds));
}

QStringList softwareVideo(const Source& source, const Choice& choice)
{
    QStringList args;
    const bool hevc = choice.keepCodec && source.videoCodec == QLatin1String("hevc");
    if (hevc) {
        const bool ten = isTenBit(source);
        args << "-c:v" << "libx265" << "-preset" << kHevcPreset;
        switch (choice.quality) {
        case Quality::Lossless:
            args << "-x265-params" << "lossless=1";
            break;
        case Quality::Smaller:
            args << "-crf" << QString::number(kHevcSmallerCrf);
            break;
        case Quality::SameAsSource:
            args << "-crf" << QString::number(kHevcSameCrf);
            addRateCeiling(args, source, choice);
            break;
        }
        // "hvc1" is the tag Apple's players require.
        args << "-tag:v" << "hvc1" << "-pix_fmt" << (ten ? "yuv420p10le" : "yuv420p");
        return args;
    }
    args << "-c:v" << "libx264";
    switch (choice.quality) {
    case Quality::Lossless:
        args << "-preset" << kLosslessPreset << "-qp" << "0";
        break;
    case Quality::Smaller:
        args << "-preset" << kSmallerPreset << "-crf" << QString::number(kSmallerCrf);
        break;
    case Quality::SameAsSource:
        args << "-preset" << kSamePreset << "-crf" << QString::number(kSameCrf);
        addRateCeiling(args, source, choice);
        break;
    }
    args << "-pix_fmt" << "yuv420p";
    return args;
}

void planVideo(Plan& plan, const Source& source, const Choice& choice)
{
    // The card has no lossless mode; the software encoder does that.
    const bool card = !choice.hardwareDevice.isEmpty() && choice.quality != Quality::Lossless;
    if (!card) {
        if (!choice.hardwareDevice.isEmpty())
            plan.notes << QStringLiteral("lossless output is encoded in software");
        plan.videoArgs = softwareVideo(source, choice);
        return;
    }
    const bool hevc = choice.keepCodec && source.videoCodec == QLatin1String("hevc");
    const bool ten = hevc && isTenBit(source);
    plan.inputArgs << "-vaapi_device" << choice.hardwareDevice;
    plan.filterTail = ten ? QStringLiteral("format=p010,hwupload") : QStringLiteral("format=nv12,hwupload");
    const int qp = choice.quality == Quality::Smaller ? kHardwareSmallerQp : kHardwareSameQp;
    plan.videoArgs << "-c:v" << (hevc ? "hevc_vaapi" : "h264_vaapi") << "-qp" << QString::number(qp);
    if (hevc)
        plan.videoArgs << "-profile:v" << (ten ? "main10" : "main") << "-tag:v" << "hvc1";
}

}  // namespace

QString qualityName(Quality q)
{
    switch (q) {
    case Quality::Smaller:
        return QStringLiteral("smaller");
    case Quality::Lossless:
        return QStringLiteral("lossless");
    case Quality::SameAsSource:
        break;
    }
    return QStringLiteral("same");
}

Quality qualityFromName(const QString& name)
{
    if (name == QLatin1String("smaller"))
        return Quality::Smaller;
    if (name == QLatin1String("lossless"))
        return Quality::Lossless;
    return Quality::SameAsSource;
}

bool mp4HoldsSound(const QString& codec)
{
    static const QStringList held{"aac", "mp3", "ac3", "eac3", "alac", "opus"};
    return held.contains(codec);
}

qint64 aacBitRate(const SoundTrack& track)
{
    const int channels = qMax(1, track.channels);
    // At least 160 kb/s for stereo, 96 kb/s for mono, 80 kb/s a channel above.
    const qint64 floor = channels == 1 ? 96000 : 80000LL * channels;
    // A lossless or unknown source gets a rate that keeps AAC transparent.
    const qint64 transparent = qMax<qint64>(floor, 128000LL * channels);
    qint64 rate = (track.bitRate > 0 && !isLosslessSound(track.codec)) ? qMax(track.bitRate, floor)
                                                                         : transparent;
    // Beyond this the AAC encoder gains nothing.
    return qMin<qint64>(rate, 256000LL * channels);
}

Plan make(const Source& source, const Choice& choice)
{
    Plan plan;
    planVideo(plan, source, choice);

    QStringList& a = plan.streamArgs;
    for (int i = 0; i < source.sounds.size(); ++i) {
        const SoundTrack& t = source.sounds.at(i);
        const QString n = QString::number(i);
        a << "-map" << QString("0:%1").arg(t.index);
        if (mp4HoldsSound(t.codec))
            a << "-c:a:" + n << "copy";
        else
            a << "-c:a:" + n << "aac" << "-b:a:" + n << QString::number(aacBitRate(t));
        if (!t.language.isEmpty())
            a << "-metadata:s:a:" + n << "language=" + t.language;
        // MP4 keeps a track's title as its handler name.
        if (!t.title.isEmpty())
            a << "-metadata:s:a:" + n << "handler_name=" + t.title;
    }
    int kept = 0;
    for (const SubtitleTrack& t : source.subtitles) {
        if (!isTextSubtitle(t.codec)) {
            plan.notes << QString("subtitle track %1 (%2) dropped: MP4 holds only text subtitles")
                              .arg(t.index)
                              .arg(t.codec);
            continue;
        }
        const QString n = QString::number(kept++);
        a << "-map" << QString("0:%1").arg(t.index) << "-c:s:" + n << "mov_text";
        if (!t.language.isEmpty())
            a << "-metadata:s:s:" + n << "language=" + t.language;
        if (!t.title.isEmpty())
            a << "-metadata:s:s:" + n << "handler_name=" + t.title;
    }
    // Chapters and the file's tags (creation time among them) from the
    // source. Bit-exact muxing keeps ffmpeg's own version out of the file,
    // so the encoder line names this program.
    a << "-map_chapters" << "0" << "-map_metadata" << "0" << "-fflags" << "+bitexact"
      << "-metadata:s:v:0" << "encoder=" + choice.encoderName;
    return plan;
}

}  // namespace EncodePlan
