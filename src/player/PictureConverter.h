#pragma once
#include <memory>
#include <string>

#include "VideoFrame.h"

struct AVFilterContext;
struct AVFilterGraph;
struct AVFormatContext;
struct AVFrame;
struct AVStream;
struct SwsContext;

// Turns decoded pictures into VideoFrames in I420: the stream's display
// rotation through a filter graph, then the preview's own filters (the
// removal areas, in the rotated picture's pixels and on the timeline from
// the input's start), then conversion to 4:2:0 where needed. The graph and
// the converter are rebuilt when the picture's size or format or the
// filters change. The last picture fed is kept, so it can be filtered
// again. Used by the video thread only.
class PictureConverter
{
public:
    PictureConverter(AVFormatContext* format, AVStream* stream);
    ~PictureConverter();
    PictureConverter(const PictureConverter&) = delete;
    PictureConverter& operator=(const PictureConverter&) = delete;

    // The pictures the decoded frame makes (none on failure; usually one).
    // Calls deliver for each; frame is left unreferenced.
    template <class Deliver>
    void convert(AVFrame* frame, Deliver&& deliver)
    {
        if (!feed(frame))
            return;
        while (std::shared_ptr<VideoFrame> picture = next())
            deliver(std::move(picture));
    }

    // The preview's filter chain, applied after the rotation; empty: none.
    void setFilter(const std::string& chain);
    // Seconds the input's timeline starts at (subtracted for the filters).
    void setTimeOffset(double seconds) { m_timeOffset = seconds; }
    // Whether a picture has been fed, and converts it again.
    bool hasLast() const;
    template <class Deliver>
    void convertLast(Deliver&& deliver)
    {
        AVFrame* again = cloneLast();
        if (again)
            convert(again, deliver);
        freeClone(again);
    }

    // The stream's display rotation in degrees, clockwise, in [0, 360).
    static double displayRotation(AVStream* stream);
    // The matrix and range a picture is shown with.
    static VideoFrame::Matrix matrixOf(const AVFrame* frame);
    static bool fullRangeOf(const AVFrame* frame);

private:
    bool feed(AVFrame* frame);
    AVFrame* cloneLast() const;
    static void freeClone(AVFrame* frame);
    std::shared_ptr<VideoFrame> next();
    int configureGraph(const AVFrame* frame);
    // A new graph for frame's size and format; false when it cannot be made.
    bool buildGraph(const AVFrame* frame);
    std::shared_ptr<VideoFrame> toI420(const AVFrame* f);

    AVFormatContext* m_format;
    AVStream* m_stream;
    double m_rotation;
    AVFilterGraph* m_graph = nullptr;
    AVFilterContext* m_source = nullptr;
    AVFilterContext* m_sink = nullptr;
    int m_graphWidth = 0;
    int m_graphHeight = 0;
    int m_graphFormat = -2;
    std::string m_filter;
    std::string m_graphFilter;
    double m_timeOffset = 0;
    double m_fedPts = NAN;      // the time of the picture last fed, for what it makes
    AVFrame* m_last = nullptr;  // a reference to the last picture fed
    AVFrame* m_filtered = nullptr;
    SwsContext* m_scaler = nullptr;
    int m_scaleWidth = 0;
    int m_scaleHeight = 0;
    int m_scaleFormat = -1;
};
