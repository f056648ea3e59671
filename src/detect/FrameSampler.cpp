/*
 * Opens a video's best video stream with FFmpeg and walks evenly spaced slots, either seeking back
 * to a key frame or decoding onward. For each slot it keeps the first picture decoded at or after
 * the slot's start. That picture is scaled to an even-sized BGR image, turned upright by the
 * display matrix and stored with its time. Reader owns all FFmpeg state, and sample() drives it
 * through seek, next and convert for each slot.
 */
#include "FrameSampler.h"

#include "DetectLog.h"

#include <opencv2/core.hpp>

#include <cmath>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libswscale/swscale.h>
}

namespace {

// Quarter turns clockwise the display matrix asks for; odd angles are
// rounded to the nearest quarter.
int quarterTurns(AVStream* stream)
{
    const auto* matrix = reinterpret_cast<const int32_t*>(
        av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr));
    if (!matrix)
        return 0;
    // The display matrix gives a counterclockwise angle, so it is negated: -90 gives 1 turn, and
    // 270 gives -3, which the wrap below turns into 1.
    const double angle = av_display_rotation_get(matrix);
    if (std::isnan(angle))
        return 0;
    const int turns = static_cast<int>(std::lround(-angle / 90.0));
    return ((turns % 4) + 4) % 4;
}

// Owns the demuxer, decoder and scaler of one sampling run.
struct Reader
{
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    AVStream* stream = nullptr;
    double startSeconds = 0;
    bool drained = false;

    // Each free call accepts a null pointer, so a Reader whose open() stopped midway releases only
    // what it got.
    ~Reader()
    {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    bool open(const QString& path)
    {
        if (avformat_open_input(&format, path.toUtf8().constData(), nullptr, nullptr) < 0)
            return false;
        if (avformat_find_stream_info(format, nullptr) < 0)
            return false;
        const AVCodec* decoder = nullptr;
        const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (index < 0 || !decoder)
            return false;
        stream = format->streams[index];
        codec = avcodec_alloc_context3(decoder);
        if (!codec || avcodec_parameters_to_context(codec, stream->codecpar) < 0)
            return false;
        codec->thread_count = 0;
        if (avcodec_open2(codec, decoder, nullptr) < 0)
            return false;
        frame = av_frame_alloc();
        packet = av_packet_alloc();
        // Times reported by next() and taken by seek() count from this start, not from the
        // stream's raw timestamps.
        if (stream->start_time != AV_NOPTS_VALUE)
            startSeconds = stream->start_time * av_q2d(stream->time_base);
        // Other streams are marked discarded; next() still drops any packet that is not from the
        // video stream.
        for (unsigned i = 0; i < format->nb_streams; ++i)
            if (static_cast<int>(i) != index)
                format->streams[i]->discard = AVDISCARD_ALL;
        return true;
    }

    double duration() const
    {
        if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
            return stream->duration * av_q2d(stream->time_base);
        if (format->duration > 0)
            return format->duration / double(AV_TIME_BASE);
        return 0;
    }

    void seek(double seconds)
    {
        // Lands on the key frame at or before the target, and the flush keeps any picture from
        // before the seek from coming out next.
        const int64_t ts = static_cast<int64_t>((seconds + startSeconds) / av_q2d(stream->time_base));
        av_seek_frame(format, stream->index, ts, AVSEEK_FLAG_BACKWARD);
        avcodec_flush_buffers(codec);
        drained = false;
    }

    // The next decoded picture's time from the start, or a negative value at
    // the end of the stream.
    double next()
    {
        for (;;) {
            const int got = avcodec_receive_frame(codec, frame);
            if (got == 0) {
                const int64_t pts = frame->best_effort_timestamp;
                return pts == AV_NOPTS_VALUE ? 0 : pts * av_q2d(stream->time_base) - startSeconds;
            }
            // EAGAIN after draining means the decoder has nothing left and no more input will
            // come.
            if (got == AVERROR_EOF || (got == AVERROR(EAGAIN) && drained))
                return -1;
            const int read = av_read_frame(format, packet);
            if (read < 0) {
                // At the end of input, an empty packet makes the decoder hand out the pictures it
                // still holds.
                avcodec_send_packet(codec, nullptr);
                drained = true;
                continue;
            }
            if (packet->stream_index == stream->index)
                avcodec_send_packet(codec, packet);
            av_packet_unref(packet);
        }
    }

    cv::Mat convert(int width, int height)
    {
        // Reused while the frame's size and format stay the same; scaling happens in the stored
        // orientation, and rotation comes after it.
        scaler = sws_getCachedContext(scaler, frame->width, frame->height,
                                      static_cast<AVPixelFormat>(frame->format), width, height,
                                      AV_PIX_FMT_BGR24, SWS_BILINEAR, nullptr, nullptr, nullptr);
        cv::Mat out(height, width, CV_8UC3);
        if (!scaler)
            return {};
        uint8_t* dst[4] = {out.data, nullptr, nullptr, nullptr};
        int dstStride[4] = {static_cast<int>(out.step), 0, 0, 0};
        sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, dst, dstStride);
        return out;
    }
};

} // namespace

FrameSampler::Result FrameSampler::sample(const QString& path, int count, int maxSide,
                                          const std::atomic_bool* cancel, const Progress& progress)
{
    Result result;
    Reader reader;
    if (count <= 0 || !reader.open(path)) {
        qCWarning(lcDetect) << "cannot read pictures from" << path;
        return result;
    }
    result.opened = true;
    const int turns = quarterTurns(reader.stream);
    const int width = reader.codec->width;
    const int height = reader.codec->height;
    result.videoSize = turns % 2 ? QSize(height, width) : QSize(width, height);
    // Example: 1920x1080 with maxSide 320 gives scale 1/6 and samples of 320x180; each side is
    // rounded to an even number of at least 2.
    const double scale = std::min(1.0, double(maxSide) / std::max(width, height));
    const int sampleWidth = std::max(2, int(std::lround(width * scale / 2)) * 2);
    const int sampleHeight = std::max(2, int(std::lround(height * scale / 2)) * 2);
    result.sampleSize = turns % 2 ? QSize(sampleHeight, sampleWidth) : QSize(sampleWidth, sampleHeight);
    result.durationSeconds = reader.duration();

    // Example: 100 s and 10 samples give spacing 10, targets 5, 15, ..., 95, and accepted pictures
    // from 0, 10, ..., 90 on. With no known duration, every target is 0.
    const double spacing = result.durationSeconds > 0 ? result.durationSeconds / count : 0;
    // Closer targets than this are reached by decoding on rather than seeking.
    const double decodeOnSeconds = 3.0;
    double position = -1; // time of the last decoded picture, -1 after a seek
    for (int i = 0; i < count; ++i) {
        if (cancel && cancel->load()) {
            result.cancelled = true;
            break;
        }
        const double target = spacing * (i + 0.5);
        const double accept = target - spacing / 2;
        // Seeks for the first sample, when the target lies more than 3 s past the last picture, or
        // when reading has already gone past the target; otherwise decoding on is cheaper.
        if (position < 0 || target - position > decodeOnSeconds || position > target) {
            reader.seek(target);
            position = -1;
        }
        double shown = -1;
        for (;;) {
            const double t = reader.next();
            // If the stream ends before this slot, the sample is skipped, so frames may hold fewer
            // than count pictures.
            if (t < 0)
                break;
            position = t;
            if (t >= accept) {
                shown = t;
                break;
            }
        }
        if (shown >= 0) {
            cv::Mat picture = reader.convert(sampleWidth, sampleHeight);
            if (!picture.empty()) {
                if (turns == 1)
                    cv::rotate(picture, picture, cv::ROTATE_90_CLOCKWISE);
                else if (turns == 2)
                    cv::rotate(picture, picture, cv::ROTATE_180);
                else if (turns == 3)
                    cv::rotate(picture, picture, cv::ROTATE_90_COUNTERCLOCKWISE);
                // The stored time is the picture's own time, anywhere from the slot's start on,
                // not the target.
                result.frames.push_back({shown, picture});
            }
        }
        // Progress counts slots, skipped ones included.
        if (progress)
            progress(i + 1, count);
    }
    qCDebug(lcDetect) << "sampled" << result.frames.size() << "pictures of" << path;
    return result;
}
