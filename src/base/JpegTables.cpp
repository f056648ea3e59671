/*
 * Walks a JPEG's marker segments from the start-of-image marker, storing each quantisation table
 * it meets by its number in natural order, and stops at the start of the scan after checking
 * whether the end-of-image marker follows. quality() then compares the stored tables with the
 * standard ones that scaledStandard() scales for every quality from 1 to 100, and keeps the
 * closest. Parsing stops quietly at the first malformed segment, so any tables read before it
 * remain.
 */
#include "base/JpegTables.h"

#include <algorithm>
#include <cstdlib>

namespace {
// Annex K of the JPEG standard, natural order.
const int kLuminance[64] = {16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24,
    40, 57, 69, 56, 14, 17, 22, 29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104,
    113, 92, 49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
const int kChrominance[64] = {17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99,
    99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};
// Where the n-th stored coefficient of a table sits in natural order.
const int kZigzag[64] = {0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5, 12, 19, 26, 33, 40, 48, 41,
    34, 27, 20, 13, 6, 7, 14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51, 58, 59,
    52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

int byteAt(const QByteArray& d, int i)
{
    return static_cast<unsigned char>(d[i]);
}

long distance(const QVector<int>& a, const QVector<int>& b)
{
    long sum = 0;
    for (int i = 0; i < 64; ++i)
        sum += std::abs(a[i] - b[i]);
    return sum;
}
}  // namespace

JpegTables::JpegTables(const QByteArray& d)
{
    // With fewer than four bytes or no start-of-image marker, isJpeg() stays false and every table
    // stays empty.
    if (d.size() < 4 || byteAt(d, 0) != 0xFF || byteAt(d, 1) != 0xD8)
        return;
    m_isJpeg = true;
    int pos = 2;
    while (pos + 4 <= d.size()) {
        if (byteAt(d, pos) != 0xFF)
            return;
        const int marker = byteAt(d, pos + 1);
        if (marker == 0xFF) {  // fill byte
            ++pos;
            continue;
        }
        // The big-endian length counts its own two bytes but not the marker, so a segment ends at
        // pos + 2 + length.
        const int length = (byteAt(d, pos + 2) << 8) | byteAt(d, pos + 3);
        if (length < 2 || pos + 2 + length > d.size())
            return;
        if (marker == 0xDB) {
            int p = pos + 4;
            const int end = pos + 2 + length;
            while (p < end) {
                const int precision = byteAt(d, p) >> 4;
                const int id = byteAt(d, p) & 0x0F;
                const int step = precision ? 2 : 1;
                ++p;
                // A table number above 3, or a table running past its segment, ends the reading of
                // that segment; tables already stored stay.
                if (id > 3 || p + 64 * step > end)
                    break;
                QVector<int> table(64);
                for (int i = 0; i < 64; ++i, p += step)
                    table[kZigzag[i]] = precision ? (byteAt(d, p) << 8) | byteAt(d, p + 1) : byteAt(d, p);
                m_tables[id] = table;
            }
        }
        if (marker == 0xDA) {
            // The scan's entropy-coded data runs to the next marker that is
            // not a stuffed byte or a restart; the picture ends with EOI.
            for (int p = pos + 2 + length; p + 1 < d.size(); ++p) {
                if (byteAt(d, p) == 0xFF && byteAt(d, p + 1) == 0xD9) {
                    m_complete = true;
                    break;
                }
            }
            return;
        }
        pos += 2 + length;
    }
}

QVector<int> JpegTables::scaledStandard(int table, int quality)
{
    quality = std::clamp(quality, 1, 100);
    // With quality 75 the scale is 50, so a base entry of 16 becomes (16 * 50 + 50) / 100 = 8.
    // With quality 25 the scale is 5000 / 25 = 200, so 16 becomes 32. Quality 50 leaves the table
    // unchanged.
    const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
    const int* base = table == 0 ? kLuminance : kChrominance;
    QVector<int> out(64);
    for (int i = 0; i < 64; ++i)
        out[i] = std::clamp((base[i] * scale + 50) / 100, 1, 255);
    return out;
}

int JpegTables::quality(int unknown) const
{
    // Without a luminance table no comparison is made; a chrominance table alone is never used.
    if (m_tables[0].isEmpty())
        return unknown;
    int best = unknown;
    long bestDistance = -1;
    for (int q = 1; q <= 100; ++q) {
        long d = distance(m_tables[0], scaledStandard(0, q));
        if (!m_tables[1].isEmpty())
            d += distance(m_tables[1], scaledStandard(1, q));
        // Ties go to the higher quality: keeping detail costs only bytes.
        if (bestDistance < 0 || d <= bestDistance) {
            bestDistance = d;
            best = q;
        }
    }
    return best;
}
