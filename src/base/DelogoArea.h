#pragma once
#include <QRect>
#include <QString>
#include <QVector>

#include "CleanFillMethod.h"

// One removal area as the delogo filter gets it: the rectangle in video
// pixels and, optionally, the stretch of the video it applies to. The same
// text goes to the removal job and to the preview's filter graph, so what
// the preview shows is what the job writes.
class DelogoArea
{
public:
    DelogoArea() = default;
    explicit DelogoArea(const QRect& r, double startSec = 0, double endSec = -1)
        : rect(r), start(startSec), end(endSec) {}

    // No range: the whole video.
    bool whole() const { return start <= 0 && end < 0; }
    // Whether the area applies at `seconds` of the output's timeline.
    bool activeAt(double seconds) const;
    // "delogo=x=..:y=..:w=..:h=..", with ":enable='...'" for a range
    // (seconds with millisecond precision).
    QString filterText() const;
    // The areas' filters joined in order; empty without areas.
    static QString chain(const QVector<DelogoArea>& areas);

    QRect rect;
    double start = 0;  // seconds; 0: from the beginning
    double end = -1;   // seconds; negative: to the end
    // How the area is cleaned; Delogo is the filter text above, the others
    // go through the clean-fill engine.
    CleanFillMethod method = CleanFillMethod::Delogo;
};
