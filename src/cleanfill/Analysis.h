#pragma once
#include "AreaAnalysis.h"

#include <QByteArray>
#include <QVector>

// The analysis of every removal area of one clip. Stored with a job as bytes
// so that its preview and its encode fill the areas alike.
struct Analysis {
    int width = 0;
    int height = 0;
    QVector<AreaAnalysis> areas;

    QByteArray toBytes() const;
    // False (and `out` untouched) when the bytes are not a whole analysis.
    static bool fromBytes(const QByteArray& bytes, Analysis* out);
};
