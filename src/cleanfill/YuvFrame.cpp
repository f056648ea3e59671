/*
 * Copies frames to and from ffmpeg's packed yuv420p bytes: the full luma plane first, then U and V
 * at half width and half height each. Every plane is cloned, so a frame owns its pixels.
 */
#include "YuvFrame.h"

YuvFrame YuvFrame::clone() const
{
    YuvFrame f;
    for (int i = 0; i < 3; ++i)
        f.planes[i] = planes[i].clone();
    return f;
}

int YuvFrame::rawSize(int width, int height)
{
    // For 1920x1080 this gives 2073600 + 2 * 960 * 540 = 3110400 bytes.
    return width * height + 2 * (width / 2) * (height / 2);
}

YuvFrame YuvFrame::fromRaw(const char* data, int width, int height)
{
    YuvFrame f;
    const uchar* p = reinterpret_cast<const uchar*>(data);
    f.planes[0] = cv::Mat(height, width, CV_8UC1, const_cast<uchar*>(p)).clone();
    p += width * height;
    const int cw = width / 2, ch = height / 2;
    f.planes[1] = cv::Mat(ch, cw, CV_8UC1, const_cast<uchar*>(p)).clone();
    p += cw * ch;
    f.planes[2] = cv::Mat(ch, cw, CV_8UC1, const_cast<uchar*>(p)).clone();
    return f;
}

QByteArray YuvFrame::toRaw() const
{
    QByteArray out(rawSize(width(), height()), Qt::Uninitialized);
    char* p = out.data();
    for (const cv::Mat& plane : planes) {
        for (int y = 0; y < plane.rows; ++y) {
            memcpy(p, plane.ptr(y), size_t(plane.cols));
            p += plane.cols;
        }
    }
    return out;
}
