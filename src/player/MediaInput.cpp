#include "MediaInput.h"

#include "EngineLog.h"

#include <cstring>

extern "C" {
#include <libavformat/avformat.h>
}

MediaInput::~MediaInput()
{
    avformat_close_input(&m_format);
}

int MediaInput::interrupted(void* opaque)
{
    return static_cast<const std::atomic<bool>*>(opaque)->load() ? 1 : 0;
}

bool MediaInput::open(const std::string& path, const std::atomic<bool>* quit)
{
    m_format = avformat_alloc_context();
    if (!m_format)
        return false;
    m_format->interrupt_callback.callback = &MediaInput::interrupted;
    m_format->interrupt_callback.opaque = const_cast<std::atomic<bool>*>(quit);
    AVDictionary* options = nullptr;
    av_dict_set(&options, "rtsp_transport", "tcp", 0);
    av_dict_set(&options, "stimeout", "60000000", 0);
    const int opened = avformat_open_input(&m_format, path.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (opened != 0) {
        EngineLog::write(EngineLog::Info, "can't open the file: %d", opened);
        return false;
    }
    if (avformat_find_stream_info(m_format, nullptr) < 0) {
        EngineLog::write(EngineLog::Info, "could not find stream information");
        return false;
    }

    // Cover art is stored as a video stream of one picture: never preview
    // it. The library's choice usually passes it over already (it prefers
    // streams of many frames); where it does not, take the first real one.
    int video = av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (video >= 0 && (m_format->streams[video]->disposition & AV_DISPOSITION_ATTACHED_PIC)) {
        video = -1;
        for (unsigned i = 0; i < m_format->nb_streams && video < 0; ++i) {
            const AVStream* s = m_format->streams[i];
            if (s->codecpar->codec_type == AVMEDIA_TYPE_VIDEO && !(s->disposition & AV_DISPOSITION_ATTACHED_PIC))
                video = int(i);
        }
    }
    const int audio = av_find_best_stream(m_format, AVMEDIA_TYPE_AUDIO, -1, video, nullptr, 0);
    m_video = video >= 0 ? m_format->streams[video] : nullptr;
    m_audio = audio >= 0 ? m_format->streams[audio] : nullptr;
    for (unsigned i = 0; i < m_format->nb_streams; ++i) {
        AVStream* s = m_format->streams[i];
        if (s != m_video && s != m_audio)
            s->discard = AVDISCARD_ALL;
    }
    m_startUs = m_format->start_time != AV_NOPTS_VALUE ? m_format->start_time : 0;
    EngineLog::write(EngineLog::Debug, "opened %s: video stream %d, audio stream %d, start %lld us",
                     path.c_str(), video, audio, static_cast<long long>(m_startUs));
    return true;
}

int MediaInput::videoIndex() const
{
    return m_video ? m_video->index : -1;
}

int64_t MediaInput::durationUs() const
{
    if (!m_format || m_format->duration == AV_NOPTS_VALUE)
        return 0;
    // A Matroska segment's duration runs from time 0, not from the first
    // timestamp; elsewhere the library already counts from the start.
    const bool fromZero = std::strstr(m_format->iformat->name, "matroska") != nullptr;
    if (fromZero && m_startUs > 0 && m_format->duration > m_startUs)
        return m_format->duration - m_startUs;
    return m_format->duration;
}

int MediaInput::read(AVPacket* packet)
{
    return av_read_frame(m_format, packet);
}

bool MediaInput::seek(int64_t targetUs)
{
    // The container's clock, in microseconds: media time plus the start.
    const int64_t ts = targetUs + m_startUs;
    const int ret = avformat_seek_file(m_format, -1, INT64_MIN, ts, ts, 0);
    if (ret < 0) {
        EngineLog::write(EngineLog::Info, "%s: error while seeking", m_format->url);
        return false;
    }
    return true;
}
