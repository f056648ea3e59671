#pragma once
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

// How a job's output is encoded: picture encoder and rate, which sound
// tracks are copied and which re-encoded, subtitles, chapters and metadata,
// all as ffmpeg arguments. Pure: it knows only what the probe found in the
// source and what the user chose.
namespace EncodePlan {

enum class Quality { SameAsSource, Smaller, Lossless };

// The stored name of each choice ("same", "smaller", "lossless"); an
// unknown name reads as SameAsSource.
QString qualityName(Quality q);
Quality qualityFromName(const QString& name);

struct SoundTrack {
    int index = -1;        // stream index in the source, as "-map 0:<index>" counts
    QString codec;         // ffmpeg's codec name: "aac", "pcm_s16le", ...
    int channels = 2;
    qint64 bitRate = 0;    // bits per second, 0 when unknown
    QString language;      // ISO 639-2, empty when unknown
    QString title;
};

struct SubtitleTrack {
    int index = -1;
    QString codec;
    QString language;
    QString title;
};

// What the probe knows about the source.
struct Source {
    QString videoCodec;    // "h264", "hevc", ...
    int bitDepth = 8;
    qint64 videoBitRate = 0;  // bits per second, 0 when unknown
    QSize frameSize;
    QVector<SoundTrack> sounds;
    QVector<SubtitleTrack> subtitles;
};

struct Choice {
    Quality quality = Quality::SameAsSource;
    // An HEVC source stays HEVC (10 bits stay 10 bits).
    bool keepCodec = false;
    // A working VA-API render node, empty when none; its encoder replaces
    // the software one.
    QString hardwareDevice;
    // "Same as source" holds the rate under a ceiling drawn from the
    // source's; off where the output holds more picture than the source
    // (added text and images).
    bool capToSource = true;
    // Written as the picture stream's encoder line.
    QString encoderName = QStringLiteral("Plumora");
};

struct Plan {
    // Before the first input: the hardware device, if any.
    QStringList inputArgs;
    // Appended to the picture's filter chain (upload to the card).
    QString filterTail;
    // Picture encoder, rate and pixel format.
    QStringList videoArgs;
    // Maps, encoders and per-track metadata of sound and subtitle tracks,
    // then chapters and the file's metadata.
    QStringList streamArgs;
    // What the plan left out and why, for the log.
    QStringList notes;
};

Plan make(const Source& source, const Choice& choice);

// Whether an MP4 file can hold the sound codec unchanged.
bool mp4HoldsSound(const QString& codec);
// The AAC rate for a track that cannot be copied, bits per second.
qint64 aacBitRate(const SoundTrack& track);

}  // namespace EncodePlan
