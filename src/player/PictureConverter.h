#pragma once
#include <memory>

#include "VideoFrame.h"

struct AVFilterContext;
struct AVFilterGraph;
struct AVFormatContext;
struct AVFrame;
struct AVStream;
struct SwsContext;

// Turns decoded pictures into VideoFrames in I420: the stream's display
// rotation through a filter graph, then conversion to 4:2:0 where needed.
// The graph and the converter are rebuilt when the picture's size or
// format changes. Used by the video thread only.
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

    // The stream's display rotation in degrees, clockwise, in [0, 360).
    static double displayRotation(AVStream* stream);
    // The matrix and range a picture is shown with.
    static VideoFrame::Matrix matrixOf(const AVFrame* frame);
    static bool fullRangeOf(const AVFrame* frame);

private:
    bool feed(AVFrame* frame);
    std::shared_ptr<VideoFrame> next();
    int configureGraph(const AVFrame* frame);
    std::shared_ptr<VideoFrame> toI420(const AVFrame* f);

    AVFormatContext* mFormat;
    AVStream* mStream;
    double mRotation;
    AVFilterGraph* mGraph = nullptr;
    AVFilterContext* mSource = nullptr;
    AVFilterContext* mSink = nullptr;
    int mGraphWidth = 0;
    int mGraphHeight = 0;
    int mGraphFormat = -2;
    AVFrame* mFiltered = nullptr;
    SwsContext* mScaler = nullptr;
    int mScaleWidth = 0;
    int mScaleHeight = 0;
    int mScaleFormat = -1;
};
