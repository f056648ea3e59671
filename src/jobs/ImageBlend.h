#pragma once
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QVector>
#include <atomic>
#include <opencv2/core.hpp>

// A semi-transparent watermark shared by a batch of photos, learnt from all
// of them: per pixel of each removal area, its opacity and colour. Every
// photo shows observed = a * logo + (1 - a) * background with its own
// background, so under the logo a pixel varies (1 - a) times as much over
// the batch as it would bare; how much it would vary bare continues
// smoothly from the pixels around the area. The logo's colour then follows
// from the batch's mean and the mean of the photos inpainted.
class ImageBlend
{
public:
    struct Area
    {
        QRect rect;
        cv::Mat alpha;  // CV_32F, 0..1, rect-sized
        cv::Mat logo;  // CV_8UC3 in the picture's B, G, R order
    };

    bool isNull() const { return m_areas.isEmpty(); }
    // The picture size the estimate was made on; it holds for photos of
    // this size only.
    QSize size() const { return m_size; }
    const QVector<Area>& areas() const { return m_areas; }

    // Learns the watermark under `rects` from the photos of the first
    // photo's size (others are skipped). Null when fewer than kMinPhotos
    // remain, on a cancel, or when no area shows a blended logo.
    static ImageBlend estimate(
        const QStringList& paths, const QVector<QRect>& rects, const std::atomic_bool* cancel = nullptr);
    static constexpr int kMinPhotos = 3;

    // Undoes the blend inside `rect` of `image` (RGB32 or ARGB32) when the
    // estimate covers that rectangle of a photo this size and the photo
    // carries the same watermark. `rest` gets (0/255, rect-sized) the
    // pixels left for inpainting: too opaque to unblend, or all of them
    // when this photo does not fit. False when nothing was unblended.
    bool apply(QImage& image, const QRect& rect, cv::Mat* rest) const;

    QByteArray toBytes() const;
    static ImageBlend fromBytes(const QByteArray& bytes);

private:
    QSize m_size;
    QVector<Area> m_areas;
};
