#include "MediaProbe.h"

#include <QFile>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
}

#include <limits>

namespace {

bool isMovingPicture(const AVStream* st)
{
    return st->codecpar->codec_type == AVMEDIA_TYPE_VIDEO
        && !(st->disposition & AV_DISPOSITION_ATTACHED_PIC);
}

int chooseVideoStream(AVFormatContext* ic, int requested)
{
    if (requested >= 0 && requested < int(ic->nb_streams) && isMovingPicture(ic->streams[requested]))
        return requested;
    const int best = av_find_best_stream(ic, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (best >= 0 && isMovingPicture(ic->streams[best]))
        return best;
    // The best one was a cover picture: take the first real picture stream.
    for (unsigned i = 0; i < ic->nb_streams; ++i)
        if (isMovingPicture(ic->streams[i]))
            return int(i);
    return -1;
}

// Formats such as MP4 count the container's length from time 0, so a file
// whose timestamps start at one hour reports an hour too much. The streams'
// own start and length give the real span; without them (Matroska has none
// per stream) the container's figure stands.
qint64 mediaLength(AVFormatContext* ic, int videoStream)
{
    qint64 first = std::numeric_limits<qint64>::max();
    qint64 last = std::numeric_limits<qint64>::min();
    bool complete = true, any = false;
    for (unsigned i = 0; i < ic->nb_streams; ++i) {
        const AVStream* st = ic->streams[i];
        const bool counted = int(i) == videoStream || st->codecpar->codec_type == AVMEDIA_TYPE_AUDIO;
        if (!counted)
            continue;
        if (st->start_time == AV_NOPTS_VALUE || st->duration == AV_NOPTS_VALUE || st->duration <= 0) {
            complete = false;
            break;
        }
        const qint64 start = av_rescale_q(st->start_time, st->time_base, AV_TIME_BASE_Q);
        const qint64 end = start + av_rescale_q(st->duration, st->time_base, AV_TIME_BASE_Q);
        first = qMin(first, start);
        last = qMax(last, end);
        any = true;
    }
    if (complete && any)
        return last - first;
    return ic->duration != AV_NOPTS_VALUE && ic->duration > 0 ? ic->duration : 0;
}

}  // namespace

MediaInfo MediaProbe::probe(const QString& path, int videoStream)
{
    MediaInfo info;
    // The "file:" prefix keeps a name that looks like a protocol a file name.
#ifdef Q_OS_WIN
    const QByteArray url = "file:" + path.toUtf8();
#else
    const QByteArray url = "file:" + QFile::encodeName(path);
#endif
    AVFormatContext* ic = nullptr;
    if (avformat_open_input(&ic, url.constData(), nullptr, nullptr) < 0)
        return info;
    if (avformat_find_stream_info(ic, nullptr) >= 0) {
        info.opened = true;
        info.videoStream = chooseVideoStream(ic, videoStream);
        if (info.videoStream >= 0) {
            const AVCodecParameters* par = ic->streams[info.videoStream]->codecpar;
            info.frameSize = QSize(par->width, par->height);
        }
        for (unsigned i = 0; i < ic->nb_streams; ++i)
            if (ic->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
                ++info.audioStreams;
        info.durationUs = mediaLength(ic, info.videoStream);
    }
    avformat_close_input(&ic);
    return info;
}
