#pragma once
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

#include "base/CliOptions.h"
#include "jobs/JobSpec.h"

// Turns the options of remove and add into the job for one input: the
// source probed for its upright size, boxes in percent made pixels, found
// watermarks for --auto, texts rendered as the window renders them, the
// output named. Text needs the QGuiApplication's fonts. GUI thread.
class JobSpecBuilder
{
public:
    // The margin around a found watermark: delogo rebuilds the inside from
    // the rectangle's border, which must lie outside the logo.
    static constexpr int kFoundMargin = 4;
    // Found time spans are widened by this much on each side: they are known
    // to within the spacing of the samples, and a logo left visible for a
    // moment is worse than a short smear where none was.
    static constexpr double kFoundSlackSeconds = 0.5;

    explicit JobSpecBuilder(const CliOptions& options)
        : m_options(options)
    {
    }

    // False with the reason when the input cannot become a job.
    bool build(const QString& input, JobSpec* spec, QString* error) const;

    // The window's text size for a video of this width.
    static int defaultPointSize(QSize video);

private:
    bool addAreas(const QSize& upright, JobSpec* spec, QString* error) const;
    bool addFound(const QString& source, JobSpec* spec, QString* error) const;
    bool addOverlays(const QSize& upright, JobSpec* spec, QString* error) const;

    const CliOptions& m_options;
    // Pictures by text and box size or by file: files of one size share one
    // copy, which the queue keeps with every job it lists.
    mutable QHash<QString, QImage> m_pictures;
};
