/*
 * Turns each decoded picture into I420 VideoFrames by pushing it through a filter graph and
 * pulling every result back out. feed() records the picture's time and a reference to it, rebuilds
 * the graph when the size, format or filter chain has changed, and adds the picture to the buffer
 * source. next() then drains the sink and converts each output with toI420. The graph runs from
 * the source through the rotation filters, a pass-through head and the preview chain to the sink.
 * toI420 copies even-sized planar 4:2:0 directly and otherwise goes through a scaler kept while
 * the size and format stay the same.
 */
#include "PictureConverter.h"

#include "EngineLog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavformat/avformat.h>
#include <libavutil/avstring.h>
#include <libavutil/display.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

PictureConverter::PictureConverter(AVFormatContext* format, AVStream* stream)
    : m_format(format), m_stream(stream), m_rotation(displayRotation(stream))
{
    // Both frames are allocated once and reused; m_last keeps a reference for convertLast and
    // m_filtered receives each sink output.
    m_filtered = av_frame_alloc();
    m_last = av_frame_alloc();
}

PictureConverter::~PictureConverter()
{
    avfilter_graph_free(&m_graph);
    av_frame_free(&m_filtered);
    av_frame_free(&m_last);
    sws_freeContext(m_scaler);
}

double PictureConverter::displayRotation(AVStream* stream)
{
    const auto* matrix = reinterpret_cast<const int32_t*>(
        av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr));
    double theta = 0;
    if (matrix) {
        const double angle = av_display_rotation_get(matrix);
        if (!std::isnan(angle))
            theta = -angle;
    }
    // Brings the angle into one turn, with values just under 360 treated as 0: -90 gives
    // floor(-0.2475) = -1 and so 270, while 359.5 gives floor(1.0011) = 1 and so -0.5.
    theta -= 360 * std::floor(theta / 360 + 0.9 / 360);
    // Warns only when the angle is more than 2 degrees from a multiple of 90: 91.5 passes
    // silently, 45 warns.
    if (std::fabs(theta - 90 * std::round(theta / 90)) > 2)
        av_log(nullptr, AV_LOG_WARNING,
               "Odd rotation angle.\n"
               "A sample of this file would help the FFmpeg developers; "
               "the picture is turned by a general rotation.\n");
    return theta;
}

VideoFrame::Matrix PictureConverter::matrixOf(const AVFrame* frame)
{
    switch (frame->colorspace) {
    case AVCOL_SPC_BT709:
    case AVCOL_SPC_BT2020_NCL:
    case AVCOL_SPC_BT2020_CL:
        return VideoFrame::Bt709;
    case AVCOL_SPC_BT470BG:
    case AVCOL_SPC_SMPTE170M:
    case AVCOL_SPC_SMPTE240M:
    case AVCOL_SPC_FCC:
        return VideoFrame::Bt601;
    // Picks by height, so 1280x720 is shown as BT.709 and 720x576 as BT.601.
    default:
        // Unmarked: high definition is taken to be BT.709.
        return frame->height > 576 ? VideoFrame::Bt709 : VideoFrame::Bt601;
    }
}

bool PictureConverter::fullRangeOf(const AVFrame* frame)
{
    return frame->color_range == AVCOL_RANGE_JPEG || frame->format == AV_PIX_FMT_YUVJ420P
        || frame->format == AV_PIX_FMT_YUVJ422P || frame->format == AV_PIX_FMT_YUVJ444P;
}

void PictureConverter::setFilter(const std::string& chain)
{
    m_filter = chain;
}

bool PictureConverter::hasLast() const
{
    return m_last && m_last->buf[0];
}

AVFrame* PictureConverter::cloneLast() const
{
    return hasLast() ? av_frame_clone(m_last) : nullptr;
}

void PictureConverter::freeClone(AVFrame* frame)
{
    av_frame_free(&frame);
}

bool PictureConverter::feed(AVFrame* frame)
{
    // Seconds on the input's own timeline, e.g. pts 90000 at 1/90000 with an offset of 0.5 gives
    // 0.5; NAN when the picture has no time. Every picture the frame makes gets this value.
    m_fedPts = frame->pts == AV_NOPTS_VALUE ? NAN : double(frame->pts) * av_q2d(m_stream->time_base) - m_timeOffset;
    // Skipped when the frame is m_last itself, as unreferencing it first would empty the frame
    // being copied.
    if (m_last && frame != m_last) {
        av_frame_unref(m_last);
        av_frame_ref(m_last, frame);
    }
    if (frame->width != m_graphWidth || frame->height != m_graphHeight || frame->format != m_graphFormat
        || m_filter != m_graphFilter) {
        bool built = buildGraph(frame);
        // A second try without the preview chain, so a bad chain still lets the rotated pictures
        // through.
        if (!built && !m_filter.empty()) {
            // Filters the graph refuses are dropped, not the pictures.
            EngineLog::write(EngineLog::Warning, "preview filters refused: %s", m_filter.c_str());
            m_filter.clear();
            built = buildGraph(frame);
        }
        if (!built) {
            m_graphWidth = m_graphHeight = 0;
            // Zero size and -2 match no picture the decoder gives, so the next feed tries to build
            // again.
            m_graphFormat = -2;
            av_frame_unref(frame);
            return false;
        }
        m_graphWidth = frame->width;
        m_graphHeight = frame->height;
        m_graphFormat = frame->format;
        // Recorded only after success, so the comparison above reflects the graph that is actually
        // running.
        m_graphFilter = m_filter;
    }
    // The frame's data is handed to the source or dropped; either way the caller's frame is left
    // empty.
    const bool fed = av_buffersrc_add_frame(m_source, frame) >= 0;
    av_frame_unref(frame);
    return fed;
}

bool PictureConverter::buildGraph(const AVFrame* frame)
{
    // The old graph and its filter pointers go first, so on failure m_source and m_sink are null
    // rather than dangling.
    avfilter_graph_free(&m_graph);
    m_source = m_sink = nullptr;
    m_graph = avfilter_graph_alloc();
    if (m_graph && configureGraph(frame) >= 0)
        return true;
    avfilter_graph_free(&m_graph);
    m_source = m_sink = nullptr;
    return false;
}

std::shared_ptr<VideoFrame> PictureConverter::next()
{
    // Returns null once the sink has nothing more for this input, which ends convert()'s loop.
    if (!m_filtered || av_buffersink_get_frame(m_sink, m_filtered) < 0)
        return nullptr;
    std::shared_ptr<VideoFrame> picture = toI420(m_filtered);
    av_frame_unref(m_filtered);
    if (picture)
        picture->pts = m_fedPts;
    // A failed conversion drops this picture, not the ones after it.
    return picture ? picture : next();
}

std::shared_ptr<VideoFrame> PictureConverter::toI420(const AVFrame* f)
{
    const int w = f->width;
    const int h = f->height;
    auto picture = std::make_shared<VideoFrame>();
    picture->allocatePlanes(w, h);
    if (!picture->buffer)
        return nullptr;
    picture->matrix = matrixOf(f);
    // The frame's planes, each (w / 2) x (h / 2) for chroma, packed tightly.
    uint8_t* dst[3] = {picture->buffer, picture->buffer + w * h, picture->buffer + w * h * 5 / 4};
    // Plane offsets for 640x480: Y at 0 (307200 bytes), U at 307200 (76800 bytes), V at 384000.
    const int dstStride[3] = {w, w / 2, w / 2};

    const bool planar420 = f->format == AV_PIX_FMT_YUV420P || f->format == AV_PIX_FMT_YUVJ420P;
    // Needs even sides: the copy uses w / 2 x h / 2 chroma, which for odd sizes would miss the
    // last column or row.
    if (planar420 && !((w | h) & 1)) {
        // Already I420: one copy, no conversion.
        av_image_copy_plane(dst[0], dstStride[0], f->data[0], f->linesize[0], w, h);
        av_image_copy_plane(dst[1], dstStride[1], f->data[1], f->linesize[1], w / 2, h / 2);
        av_image_copy_plane(dst[2], dstStride[2], f->data[2], f->linesize[2], w / 2, h / 2);
        picture->fullRange = fullRangeOf(f);
        return picture;
    }
    // The scaler is rebuilt only when the source size or format changes; the output is always the
    // same size in YUV420P.
    if (w != m_scaleWidth || h != m_scaleHeight || f->format != m_scaleFormat) {
        sws_freeContext(m_scaler);
        m_scaler = sws_getContext(w, h, AVPixelFormat(f->format), w, h, AV_PIX_FMT_YUV420P,
                                 SWS_BICUBIC, nullptr, nullptr, nullptr);
        m_scaleWidth = w;
        m_scaleHeight = h;
        m_scaleFormat = f->format;
    }
    if (!m_scaler)
        return nullptr;
    // Pictures from RGB come out in BT.601, limited range.
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(AVPixelFormat(f->format));
    if (desc && (desc->flags & AV_PIX_FMT_FLAG_RGB))
        picture->matrix = VideoFrame::Bt601;
    // Even sizes have converter chroma that matches the frame's packed layout, so it writes
    // straight into the frame.
    if (!((w | h) & 1)) {
        sws_scale(m_scaler, f->data, f->linesize, 0, h, dst, dstStride);
        return picture;
    }
    // Odd sizes: the converter writes ((w + 1) / 2)-wide chroma; the frame
    // keeps (w / 2) x (h / 2) planes, so convert aside and copy plane by plane.
    uint8_t* data[4] = {};
    int linesize[4] = {};
    // A temporary image with 16-byte alignment, freed below after its planes are copied; e.g. 641
    // wide gives 321-wide chroma, of which 320 columns are kept.
    if (av_image_alloc(data, linesize, w, h, AV_PIX_FMT_YUV420P, 16) < 0)
        return nullptr;
    sws_scale(m_scaler, f->data, f->linesize, 0, h, data, linesize);
    av_image_copy_plane(dst[0], dstStride[0], data[0], linesize[0], w, h);
    av_image_copy_plane(dst[1], dstStride[1], data[1], linesize[1], w / 2, h / 2);
    av_image_copy_plane(dst[2], dstStride[2], data[2], linesize[2], w / 2, h / 2);
    av_freep(&data[0]);
    return picture;
}

int PictureConverter::configureGraph(const AVFrame* frame)
{
    // Clears the graph's default scaler options.
    av_opt_set(m_graph, "scale_sws_opts", "", 0);
    const AVRational timeBase = m_stream->time_base;
    const AVRational aspect = m_stream->codecpar->sample_aspect_ratio;
    char args[256];
    // Denominators are clamped to 1 so an unset time base or aspect never puts a zero denominator
    // into the source's arguments.
    std::snprintf(args, sizeof args, "video_size=%dx%d:pix_fmt=%d:time_base=%d/%d:pixel_aspect=%d/%d",
                  frame->width, frame->height, frame->format, timeBase.num, std::max(timeBase.den, 1),
                  aspect.num, std::max(aspect.den, 1));
    // Frame rate is added only when one can be guessed; a 0/0 rate is left out.
    const AVRational rate = av_guess_frame_rate(m_format, m_stream, nullptr);
    if (rate.num && rate.den)
        av_strlcatf(args, sizeof args, ":frame_rate=%d/%d", rate.num, rate.den);

    AVFilterContext* source = nullptr;
    AVFilterContext* sink = nullptr;
    int ret = avfilter_graph_create_filter(&source, avfilter_get_by_name("buffer"), "ffplay_buffer",
                                           args, nullptr, m_graph);
    if (ret < 0)
        return ret;
    ret = avfilter_graph_create_filter(&sink, avfilter_get_by_name("buffersink"), "ffplay_buffersink",
                                       nullptr, nullptr, m_graph);
    if (ret < 0)
        return ret;

    // Each inserted filter feeds the one inserted before it, so the first
    // one ends up next to the sink.
    AVFilterContext* last = sink;
    // The chain is parsed with its open input named "in" on the head's output and its open output
    // named "out" on the sink's input.
    if (!m_filter.empty()) {
        // The preview's chain between a pass-through head and the sink;
        // the rotation then feeds the head.
        AVFilterContext* head = nullptr;
        ret = avfilter_graph_create_filter(&head, avfilter_get_by_name("null"), "preview_head", nullptr,
                                           nullptr, m_graph);
        if (ret < 0)
            return ret;
        std::string chain = m_filter;
        // With an offset of 1.5 the chain becomes "setpts=PTS-1.500000/TB," plus the chain, so its
        // filters see times from the input's start.
        if (std::fabs(m_timeOffset) > 1e-9) {
            char shift[96];
            std::snprintf(shift, sizeof shift, "setpts=PTS-%.6f/TB,", m_timeOffset);
            chain = shift + chain;
        }
        AVFilterInOut* outputs = avfilter_inout_alloc();
        AVFilterInOut* inputs = avfilter_inout_alloc();
        if (!outputs || !inputs) {
            avfilter_inout_free(&outputs);
            avfilter_inout_free(&inputs);
            return AVERROR(ENOMEM);
        }
        outputs->name = av_strdup("in");
        outputs->filter_ctx = head;
        outputs->pad_idx = 0;
        outputs->next = nullptr;
        inputs->name = av_strdup("out");
        inputs->filter_ctx = sink;
        inputs->pad_idx = 0;
        inputs->next = nullptr;
        ret = avfilter_graph_parse_ptr(m_graph, chain.c_str(), &inputs, &outputs, nullptr);
        // Parsing consumes what it links; whatever is left in the lists is freed here on success
        // and on failure.
        avfilter_inout_free(&outputs);
        avfilter_inout_free(&inputs);
        if (ret < 0)
            return ret;
        last = head;
    }
    // Each call creates a filter and links its output to the current last one, then makes it the
    // last; rotation filters therefore end up between the source and the head.
    auto insert = [&](const char* name, const char* arg, const char* instance) {
        AVFilterContext* f = nullptr;
        int r = avfilter_graph_create_filter(&f, avfilter_get_by_name(name), instance, arg, nullptr, m_graph);
        if (r >= 0)
            r = avfilter_link(f, 0, last, 0);
        if (r >= 0)
            last = f;
        return r;
    };
    const double theta = m_rotation;
    // Angles within 1 degree of a quarter turn use exact transposes or flips; under 1 degree from
    // 0 adds no filter and the source feeds the head or sink directly.
    if (std::fabs(theta - 90) < 1) {
        ret = insert("transpose", "clock", "ffplay_transpose");
    } else if (std::fabs(theta - 180) < 1) {
        // Inserted in this order the picture passes vflip first, then hflip: together a half turn.
        ret = insert("hflip", nullptr, "ffplay_hflip");
        if (ret >= 0)
            ret = insert("vflip", nullptr, "ffplay_vflip");
    } else if (std::fabs(theta - 270) < 1) {
        ret = insert("transpose", "cclock", "ffplay_transpose");
    } else if (std::fabs(theta) > 1) {
        char angle[64];
        // A general angle as a radian expression, e.g. 30 gives "30.000000*PI/180".
        std::snprintf(angle, sizeof angle, "%f*PI/180", theta);
        ret = insert("rotate", angle, "ffplay_rotate");
    }
    if (ret < 0)
        return ret;
    ret = avfilter_link(source, 0, last, 0);
    if (ret < 0)
        return ret;
    ret = avfilter_graph_config(m_graph, nullptr);
    if (ret < 0)
        return ret;
    // Source and sink are published only once the whole graph has configured.
    m_source = source;
    m_sink = sink;
    return ret;
}
