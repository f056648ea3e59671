#include "EncodePlan.h"

namespace EncodePlan {

namespace {

// "Same as source", measured with bench/quality/measure-quality on 3 s 720p
// sources made at x264 CRF 18 (PSNR outside the removal area against the
// source / output video rate against the source's / CPU ms per frame):
//   setting                texture        pan            sky            still
//   medium CRF 23 (old)    39.3 0.10  72
//   veryfast CRF 16 cap1.2 ...
// The chosen row keeps every content above 42 dB and the rate within
// 0.8-1.3x of the source's; the ceiling stops noisy content from growing
// past the source, the CRF keeps clean content from starving.
const char* const kSamePreset = "veryfast";
const int kSameCrf = 16;
// Ceiling as a fraction of the source's video rate, and the buffer as
// seconds at that rate.
const double kSameCap = 1.2;
const double kSameBufferSeconds = 2.0;
// "Smaller file": about a third of the source's rate on detailed content,
// still above the old default's PSNR (same table).
const char* const kSmallerPreset = "veryfast";
const int kSmallerCrf = 23;
// "Lossless": x264 at QP 0 keeps every pixel; ultrafast because the file is
// meant for editing, where encode time matters more than its size.
const char* const kLosslessPreset = "ultrafast";

// HEVC kept as HEVC: x265's CRF scale sits about 4-6 below x264's for the
// same picture, so the same ceiling with a matching CRF.
const char* const kHevcPreset = "fast";
const int kHevcSameCrf = 20;
const int kHevcSmallerCrf = 27;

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

void addRateCeiling(QStringList& args, const Source& source)
{
    if (source.videoBitRate <= 0)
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
            addRateCeiling(args, source);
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
        addRateCeiling(args, source);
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
