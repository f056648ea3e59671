#pragma once
#include <QByteArray>
#include <QVector>

// What a JPEG file's headers tell before decoding: its quantisation tables,
// the quality they were scaled from, and whether the coded picture ends.
class JpegTables
{
public:
    // Reads the markers up to the start of the scan; a file that is no JPEG
    // gives no tables.
    explicit JpegTables(const QByteArray& file);

    bool isJpeg() const { return m_isJpeg; }
    // The tables in natural (row by row) order, by table number 0..3;
    // empty where the file defines none.
    const QVector<int>& table(int id) const { return m_tables[id]; }
    // The 1..100 quality whose standard tables lie closest to the file's
    // luminance table (and chrominance table where present); `unknown`
    // without tables.
    int quality(int unknown = 92) const;
    // Whether the end-of-image marker follows the scan: a truncated file
    // lacks it, although decoders still show what arrived.
    bool complete() const { return m_complete; }

    // The standard tables scaled to `quality` the way libjpeg scales them
    // (natural order; 0 luminance, 1 chrominance).
    static QVector<int> scaledStandard(int table, int quality);

private:
    bool m_isJpeg = false;
    bool m_complete = false;
    QVector<int> m_tables[4];
};
