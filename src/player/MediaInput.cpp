#include "MediaInput.h"

#include "EngineLog.h"

#include <cstring>

extern "C" {
#include <libavformat/avformat.h>
}

MediaInput::~MediaInput()
{
    avformat_close_input(&mFormat);
}

int MediaInput::interrupted(void* opaque)
{
    return static_cast<const std::atomic<bool>*>(opaque)->load() ? 1 : 0;
}

bool MediaInput::open(const std::string& path, const std::atomic<bool>* quit)
{
    mFormat = avformat_alloc_context();
    if (!mFormat)
        return false;
    mFormat->interrupt_callback.callback = &MediaInput::interrupted;
    mFormat->interrupt_callback.opaque = const_cast<std::atomic<bool>*>(quit);
    AVDictionary* options = nullptr;
    av_dict_set(&options, "rtsp_transport", "tcp", 0);
    av_dict_set(&options, "stimeout", "60000000", 0);
    const int opened = avformat_open_input(&mFormat, path.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (opened != 0) {
        EngineLog::write(EngineLog::Info, "can't open the file: %d", opened);
        return false;
    }
    if (avformat_find_stream_info(mFormat, nullptr) < 0) {
        EngineLog::write(EngineLog::Info, "could not find stream information");
        return false;
    }

    // Cover art is stored as a video stream of one picture: never preview
    // it. The library's choice usually passes it over already (it prefers
    // streams of many frames); where it does not, take the first real one.
    int video = av_find_best_stream(mFormat, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (video >= 0 && (mFormat->streams[video]->disposition & AV_DISPOSITION_ATTACHED_PIC)) {
        video = -1;
        for (unsigned i = 0; i < mFormat->nb_streams && video < 0; ++i) {
            const AVStream* s = mFormat->streams[i];
            if (s->codecpar->codec_type == AVMEDIA_TYPE_VIDEO && !(s->disposition & AV_DISPOSITION_ATTACHED_PIC))
                video = int(i);
        }
    }
    const int audio = av_find_best_stream(mFormat, AVMEDIA_TYPE_AUDIO, -1, video, nullptr, 0);
    mVideo = video >= 0 ? mFormat->streams[video] : nullptr;
    mAudio = audio >= 0 ? mFormat->streams[audio] : nullptr;
    for (unsigned i = 0; i < mFormat->nb_streams; ++i) {
        AVStream* s = mFormat->streams[i];
        if (s != mVideo && s != mAudio)
            s->discard = AVDISCARD_ALL;
    }
    mStartUs = mFormat->start_time != AV_NOPTS_VALUE ? mFormat->start_time : 0;
    EngineLog::write(EngineLog::Debug, "opened %s: video stream %d, audio stream %d, start %lld us",
                     path.c_str(), video, audio, static_cast<long long>(mStartUs));
    return true;
}

int MediaInput::videoIndex() const
{
    return mVideo ? mVideo->index : -1;
}

int64_t MediaInput::durationUs() const
{
    if (!mFormat || mFormat->duration == AV_NOPTS_VALUE)
        return 0;
    // A Matroska segment's duration runs from time 0, not from the first
    // timestamp; elsewhere the library already counts from the start.
    const bool fromZero = std::strstr(mFormat->iformat->name, "matroska") != nullptr;
    if (fromZero && mStartUs > 0 && mFormat->duration > mStartUs)
        return mFormat->duration - mStartUs;
    return mFormat->duration;
}

int MediaInput::read(AVPacket* packet)
{
    return av_read_frame(mFormat, packet);
}

bool MediaInput::seek(int64_t targetUs)
{
    // The container's clock, in microseconds: media time plus the start.
    const int64_t ts = targetUs + mStartUs;
    const int ret = avformat_seek_file(mFormat, -1, INT64_MIN, ts, ts, 0);
    if (ret < 0) {
        EngineLog::write(EngineLog::Info, "%s: error while seeking", mFormat->url);
        return false;
    }
    return true;
}
