/*
 * Turns an Analysis into compressed bytes and back. The stream has a header (magic, format
 * version, frame size, area count), then, for each area, its fields and five 8-bit maps: alpha,
 * three logo planes and ghost. fromBytes reads in the same order, rejects any value or map size
 * that does not fit, and writes to out only when the whole stream has been accepted.
 */
#include "Analysis.h"

#include <QDataStream>
#include <QIODevice>

namespace {
constexpr quint32 kMagic = 0x504c4346; // "PLCF"
constexpr quint16 kVersion = 2;

void writeMap(QDataStream& s, const cv::Mat& m)
{
    // A map is stored as its size and then each row's first cols bytes, so row padding is dropped;
    // one byte per pixel holds only for 8-bit single-channel maps.
    s << qint32(m.cols) << qint32(m.rows);
    for (int y = 0; y < m.rows; ++y)
        s.writeRawData(reinterpret_cast<const char*>(m.ptr(y)), m.cols);
}

bool readMap(QDataStream& s, cv::Mat* m)
{
    qint32 cols = 0, rows = 0;
    s >> cols >> rows;
    // Caps the pixel count at 2^26 before allocating, so a damaged size cannot ask for a huge map.
    if (s.status() != QDataStream::Ok || cols < 0 || rows < 0 || qint64(cols) * rows > (1 << 26))
        return false;
    *m = cv::Mat(rows, cols, CV_8UC1);
    for (int y = 0; y < rows; ++y) {
        if (s.readRawData(reinterpret_cast<char*>(m->ptr(y)), cols) != cols)
            return false;
    }
    return true;
}

bool sizeMatches(const cv::Mat& m, const QRect& rect, int plane)
{
    // Colour planes are half size: a 100x60 rect needs 50x30 maps for planes 1 and 2.
    const int div = plane == 0 ? 1 : 2;
    return m.cols == rect.width() / div && m.rows == rect.height() / div;
}
} // namespace

QByteArray Analysis::toBytes() const
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    // A fixed stream format makes the same bytes read back the same way in any build.
    s.setVersion(QDataStream::Qt_5_15);
    s << kMagic << kVersion << qint32(width) << qint32(height) << qint32(areas.size());
    for (const AreaAnalysis& a : areas) {
        s << a.rect << a.hood << a.shapeKnown << a.cameraMoves << a.backgroundChange << a.grain << qint32(a.fill);
        writeMap(s, a.alpha);
        for (const cv::Mat& l : a.logo)
            writeMap(s, l);
        // An empty ghost is stored as zeros at alpha's size, so every stored area carries a ghost
        // map and the reader can always expect one.
        writeMap(s, a.ghost.empty() ? cv::Mat::zeros(a.alpha.size(), CV_8UC1) : a.ghost);
    }
    return qCompress(out);
}

bool Analysis::fromBytes(const QByteArray& bytes, Analysis* out)
{
    const QByteArray raw = qUncompress(bytes);
    QDataStream s(raw);
    s.setVersion(QDataStream::Qt_5_15);
    quint32 magic = 0;
    quint16 version = 0;
    qint32 w = 0, h = 0, n = 0;
    s >> magic >> version >> w >> h >> n;
    // More than 64 areas, or a negative count, means the bytes are not an analysis.
    if (s.status() != QDataStream::Ok || magic != kMagic || version != kVersion || n < 0 || n > 64)
        return false;
    Analysis a;
    a.width = w;
    a.height = h;
    const QRect frame(0, 0, w, h);
    for (int i = 0; i < n; ++i) {
        AreaAnalysis area;
        qint32 fill = -1;
        s >> area.rect >> area.hood >> area.shapeKnown >> area.cameraMoves >> area.backgroundChange >> area.grain >> fill;
        // The fill must lie between Motion and Delogo in the enum's order.
        if (fill < int(CleanFillMethod::Motion) || fill > int(CleanFillMethod::Delogo))
            return false;
        // Written as a negated range test so that a NaN grain is rejected too.
        if (!(area.grain >= 0 && area.grain <= 64))
            return false;
        area.fill = CleanFillMethod(fill);
        if (!readMap(s, &area.alpha) || !sizeMatches(area.alpha, area.rect, 0))
            return false;
        for (int p = 0; p < 3; ++p) {
            if (!readMap(s, &area.logo[p]) || !sizeMatches(area.logo[p], area.rect, p))
                return false;
        }
        if (!readMap(s, &area.ghost) || !sizeMatches(area.ghost, area.rect, 0))
            return false;
        // Cleaning and pasting cut the hood from each frame and the rect from the hood, so both
        // must nest and the rect must not be empty.
        if (!frame.contains(area.hood) || !area.hood.contains(area.rect) || area.rect.isEmpty())
            return false;
        a.areas.append(area);
    }
    // Catches a stream that ran short while reading the fields with >>.
    if (s.status() != QDataStream::Ok)
        return false;
    *out = a;
    return true;
}
