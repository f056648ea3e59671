#pragma once
#include <QSize>
#include <QString>
#include <QtGlobal>

#include "base/EncodePlan.h"

// What a job needs to know about a media file, read with libavformat: the
// picture stream to map, its size, the length, the sound and subtitle
// tracks and the metadata the output keeps.
// Used on the source before a run and on the output after it.
struct MediaInfo
{
    bool opened = false;
    // Stream index of the picture, as ffmpeg's "-map 0:<index>" counts; -1
    // when the file has no picture stream.
    int videoStream = -1;
    QSize frameSize;
    // The picture's frame rate as "num/den", as libavformat guesses it;
    // empty when unknown.
    QString frameRate;
    // From the first to the last timestamp of the picture and sound streams,
    // in microseconds; 0 when unknown.
    qint64 durationUs = 0;
    int audioStreams = 0;
    bool hasAudio() const { return audioStreams > 0; }
    // Codec, bit depth and rate of the picture, every sound and subtitle
    // track, for the output's encode plan.
    EncodePlan::Source streams;
    // Degrees the display matrix turns the picture counter-clockwise, 0
    // when there is none.
    double rotation = 0;
    // The file's "creation_time" tag as written, empty when absent.
    QString creationTime;
    int chapters = 0;
};

class MediaProbe
{
public:
    // A `videoStream` of -1 (or one that is not a moving picture) lets the
    // probe choose: libavformat's best video stream, cover pictures skipped.
    static MediaInfo probe(const QString& path, int videoStream = -1);
};
