#include "MediaProbe.h"

#include <QFile>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libavutil/display.h>
#include <libavutil/pixdesc.h>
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

bool counted(const AVFormatContext* ic, int index, int videoStream)
{
    return index == videoStream || ic->streams[index]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO;
}

// From the first timestamp of the picture and sound streams to their last.
// Containers such as MP4 and Matroska count their length from time 0, so a
// file whose timestamps start at one hour claims an hour too much. The
// streams' own start and length give the real span; Matroska has none per
// stream, and its declared length less the first timestamp stands in.
// MPEG-TS measures its length between timestamps, which is a span already.
// The declared length, not the packets found, is what the file should hold,
// so a file cut short still shows as longer than what could be read.
qint64 mediaLength(AVFormatContext* ic, int videoStream)
{
    qint64 first = std::numeric_limits<qint64>::max();
    qint64 last = std::numeric_limits<qint64>::min();
    bool complete = true, any = false;
    for (unsigned i = 0; i < ic->nb_streams; ++i) {
        const AVStream* st = ic->streams[i];
        if (!counted(ic, int(i), videoStream))
            continue;
        if (st->start_time != AV_NOPTS_VALUE)
            first = qMin<qint64>(first, av_rescale_q(st->start_time, st->time_base, AV_TIME_BASE_Q));
        if (st->start_time == AV_NOPTS_VALUE || st->duration == AV_NOPTS_VALUE || st->duration <= 0) {
            complete = false;
            continue;
        }
        const qint64 start = av_rescale_q(st->start_time, st->time_base, AV_TIME_BASE_Q);
        last = qMax<qint64>(last, start + av_rescale_q(st->duration, st->time_base, AV_TIME_BASE_Q));
        any = true;
    }
    if (complete && any)
        return last - first;
    if (ic->duration == AV_NOPTS_VALUE || ic->duration <= 0)
        return 0;
    const qint64 start = ic->start_time;
    if (ic->duration_estimation_method == AVFMT_DURATION_FROM_STREAM && start != AV_NOPTS_VALUE && start > 0
        && start < ic->duration)
        return ic->duration - start;
    return ic->duration;
}

QString tag(const AVDictionary* dict, const char* key)
{
    const AVDictionaryEntry* e = av_dict_get(dict, key, nullptr, 0);
    return e ? QString::fromUtf8(e->value) : QString();
}

QString codecName(const AVCodecParameters* par)
{
    return QString::fromLatin1(avcodec_get_name(par->codec_id));
}

// Matroska keeps no rate per stream unless its writer added a "BPS" tag;
// then the file's rate less the sound's stands in.
qint64 videoRate(const AVFormatContext* ic, const AVStream* st)
{
    if (st->codecpar->bit_rate > 0)
        return st->codecpar->bit_rate;
    const qint64 tagged = tag(st->metadata, "BPS").toLongLong();
    if (tagged > 0)
        return tagged;
    if (ic->bit_rate <= 0)
        return 0;
    qint64 rate = ic->bit_rate;
    for (unsigned i = 0; i < ic->nb_streams; ++i)
        if (ic->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
            rate -= ic->streams[i]->codecpar->bit_rate;
    return qMax<qint64>(0, rate);
}

void readStreams(const AVFormatContext* ic, MediaInfo& info)
{
    EncodePlan::Source& s = info.streams;
    if (info.videoStream >= 0) {
        const AVStream* st = ic->streams[info.videoStream];
        const AVCodecParameters* par = st->codecpar;
        s.videoCodec = codecName(par);
        s.frameSize = info.frameSize;
        const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(AVPixelFormat(par->format));
        s.bitDepth = desc ? desc->comp[0].depth : 8;
        s.videoBitRate = videoRate(ic, st);
        const uint8_t* matrix = av_stream_get_side_data(st, AV_PKT_DATA_DISPLAYMATRIX, nullptr);
        if (matrix) {
            const double r = av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix));
            info.rotation = qIsNaN(r) ? 0 : r;
        }
    }
    for (unsigned i = 0; i < ic->nb_streams; ++i) {
        const AVStream* st = ic->streams[i];
        const AVCodecParameters* par = st->codecpar;
        // MP4 keeps a track's title as its handler name.
        QString title = tag(st->metadata, "title");
        if (title.isEmpty())
            title = tag(st->metadata, "handler_name");
        if (par->codec_type == AVMEDIA_TYPE_AUDIO) {
            EncodePlan::SoundTrack t;
            t.index = int(i);
            t.codec = codecName(par);
            t.channels = par->ch_layout.nb_channels;
            t.bitRate = par->bit_rate > 0 ? par->bit_rate : tag(st->metadata, "BPS").toLongLong();
            t.language = tag(st->metadata, "language");
            t.title = title;
            s.sounds << t;
        } else if (par->codec_type == AVMEDIA_TYPE_SUBTITLE) {
            EncodePlan::SubtitleTrack t;
            t.index = int(i);
            t.codec = codecName(par);
            t.language = tag(st->metadata, "language");
            t.title = title;
            s.subtitles << t;
        }
    }
    info.creationTime = tag(ic->metadata, "creation_time");
    info.chapters = int(ic->nb_chapters);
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
            const AVRational rate = av_guess_frame_rate(ic, ic->streams[info.videoStream], nullptr);
            if (rate.num > 0 && rate.den > 0)
                info.frameRate = QString("%1/%2").arg(rate.num).arg(rate.den);
        }
        for (unsigned i = 0; i < ic->nb_streams; ++i)
            if (ic->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
                ++info.audioStreams;
        info.durationUs = mediaLength(ic, info.videoStream);
        readStreams(ic, info);
    }
    avformat_close_input(&ic);
    return info;
}
