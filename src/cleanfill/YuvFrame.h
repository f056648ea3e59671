#pragma once
#include <QByteArray>
#include <opencv2/core.hpp>

// One yuv420p picture as three 8-bit planes (luma, then the half-size U and V).
struct YuvFrame {
    cv::Mat planes[3];

    bool isNull() const { return planes[0].empty(); }
    int width() const { return planes[0].cols; }
    int height() const { return planes[0].rows; }
    YuvFrame clone() const;

    // Bytes of one frame as ffmpeg's rawvideo yuv420p writes it; width and
    // height must be even.
    static int rawSize(int width, int height);
    static YuvFrame fromRaw(const char* data, int width, int height);
    QByteArray toRaw() const;
};
