#pragma once
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>

#include "model/OverlayItem.h"

// A picture the overlay job must write before ffmpeg starts.
struct OverlayPictureFile
{
    QString path;
    QImage picture;
};

// What the overlay job hands to ffmpeg for its watermarks.
struct OverlayPlan
{
    // "-i" and the picture file per blended item (a GIF preceded by
    // "-ignore_loop" "0"), in input order after the source video.
    QStringList inputs;
    // The -filter_complex text; empty when no item is blended.
    QString graph;
    // Pictures to write first: text items, cut items and images whose file
    // ffmpeg would read the wrong way up.
    QVector<OverlayPictureFile> pictures;
};

// Turns the watermark boxes into ffmpeg inputs and one overlay graph: every
// item gets its opacity through colorchannelmixer and is blended over the
// result of the items before it.
class OverlayGraph
{
public:
    // Items reaching past the left or top edge are cut to the visible part;
    // items wholly outside there are skipped and leave their input number to
    // the next one. Item pictures are named folder + "/p<n>.png". `source`
    // is the label of the picture the items are blended over.
    static OverlayPlan plan(const QVector<OverlayItem>& items, const QString& folder,
                            const QString& source = QStringLiteral("[0:v]"));

    // Writes the plan's pictures as PNG; false as soon as one fails.
    static bool writePictures(const OverlayPlan& plan);

    // The plain command line: the source, the inputs, the graph and the
    // destination.
    static QStringList arguments(const QString& source, const OverlayPlan& plan,
                                 const QString& dest);
};
