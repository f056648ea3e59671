/*
 * Turns the command-line options into a JobSpec for one input. It probes the file, then adds the
 * given areas and, when asked, the detector's boxes for removal, or the images and texts for
 * overlays. Last, it picks the output path and encode settings. Given rectangles are measured on
 * the upright picture. Overlay pictures are cached in `m_pictures`, so later builds reuse an image
 * loaded from the same path, or a text rendered for the same index, box size and point size.
 */
#include "JobSpecBuilder.h"

#include <QColor>
#include <QFileInfo>
#include <QFont>

#include "BatchNaming.h"
#include "CliLog.h"
#include "detect/WatermarkDetector.h"
#include "jobs/MediaProbe.h"
#include "jobs/OverlayPicture.h"
#include "model/BoxModel.h"

namespace {

QString sizeText(QSize s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// A removal rectangle the delogo filter accepts, by the window's rule (one
// pixel inside every edge); empty when nothing of it lies on the picture.
DelogoArea removalArea(const QRect& rect, double start, double end, QSize upright, CleanFillMethod method)
{
    BoxModel box;
    box.videoRect = rect;
    box.start = start;
    box.end = end;
    DelogoArea area = box.delogoArea(upright);
    area.method = method;
    return area;
}

}  // namespace

int JobSpecBuilder::defaultPointSize(QSize video)
{
    // Pictures 1500 pixels wide or more get 72 points and narrower ones 36, so 1920 gets 72 and
    // 1280 gets 36.
    return video.width() >= 1500 ? 72 : 36;
}

bool JobSpecBuilder::build(const QString& input, JobSpec* spec, QString* error) const
{
    const QFileInfo source(input);
    // A missing path and a path that is not a file get different messages.
    if (!source.isFile()) {
        *error = source.exists() ? QStringLiteral("not a file") : QStringLiteral("no such file");
        return false;
    }
    spec->kind
        = m_options.command == CliOptions::Command::Add ? JobSpec::Kind::Overlay : JobSpec::Kind::Removal;
    spec->sourcePath = source.absoluteFilePath();
    const MediaInfo info = MediaProbe::probe(spec->sourcePath);
    if (!info.opened) {
        *error = QStringLiteral("not a video ffmpeg can read");
        return false;
    }
    // A missing video stream and an empty frame size both count as no picture.
    if (info.videoStream < 0 || info.frameSize.isEmpty()) {
        *error = QStringLiteral("the file has no picture");
        return false;
    }
    spec->videoStream = info.videoStream;
    const QSize upright = BoxArgument::uprightSize(info.frameSize, info.rotation);
    if (spec->kind == JobSpec::Kind::Removal) {
        if (!addAreas(upright, spec, error))
            return false;
        // Detection runs after the given areas, so a search that finds nothing fails only when no
        // area was given either.
        if (m_options.autoDetect && !addFound(spec->sourcePath, spec, error))
            return false;
    } else if (!addOverlays(upright, spec, error)) {
        return false;
    }
    if (!m_options.output.isEmpty()) {
        const QFileInfo output(m_options.output);
        // Nothing that exists is replaced; the window's "(n)" is for names it
        // chose itself.
        if (output.exists()) {
            *error = QStringLiteral("the output exists: %1").arg(output.absoluteFilePath());
            return false;
        }
        spec->outputPath = output.absoluteFilePath();
    } else {
        // With neither an output nor an output folder, the folder stays empty and BatchNaming
        // writes beside the source.
        const QString folder
            = m_options.outDir.isEmpty() ? QString() : QFileInfo(m_options.outDir).absoluteFilePath();
        spec->outputPath = BatchNaming::outputFor(spec->sourcePath, folder);
    }
    spec->encode.quality = m_options.quality;
    spec->encode.keepSourceCodec = m_options.keepCodec;
    spec->encode.useGraphicsCard = m_options.graphicsCard;
    return true;
}

bool JobSpecBuilder::addAreas(const QSize& upright, JobSpec* spec, QString* error) const
{
    for (int i = 0; i < m_options.areas.size(); ++i) {
        const BoxArgument& box = m_options.areas[i];
        const QRect rect = box.pixels(upright);
        const DelogoArea area = removalArea(rect, box.start, box.end, upright, m_options.method);
        // Only an area with nothing on the picture fails, and the message numbers areas from 1 in
        // the order they were given.
        if (area.rect.isEmpty()) {
            *error = QStringLiteral("area %1 (%2,%3,%4,%5) lies outside the %6 picture")
                         .arg(i + 1)
                         .arg(rect.x())
                         .arg(rect.y())
                         .arg(rect.width())
                         .arg(rect.height())
                         .arg(sizeText(upright));
            return false;
        }
        spec->areas.append(area);
    }
    return true;
}

bool JobSpecBuilder::addFound(const QString& source, JobSpec* spec, QString* error) const
{
    const WatermarkDetector::Result found = WatermarkDetector::detect(source);
    if (!found.opened) {
        *error = QStringLiteral("the watermark search could not read the video");
        return false;
    }
    qCInfo(lcCli) << source << "found" << found.boxes.size() << "watermarks";
    if (found.boxes.isEmpty() && spec->areas.isEmpty()) {
        *error = QStringLiteral("no watermark found");
        return false;
    }
    const double length = found.durationSeconds;
    for (const DetectedBox& box : found.boxes) {
        // Each found box is widened by kFoundMargin on every side, and its time range by
        // kFoundSlackSeconds each way, with the start clamped at 0.
        const QRect rect = box.box.adjusted(-kFoundMargin, -kFoundMargin, kFoundMargin, kFoundMargin);
        const double start = box.start - kFoundSlackSeconds > 0 ? box.start - kFoundSlackSeconds : 0;
        // When the length is known and the widened end would reach it, the end becomes -1; with a
        // length of 0 or less, the end is the box's end plus the slack.
        const double end
            = length <= 0 || box.end + kFoundSlackSeconds < length ? box.end + kFoundSlackSeconds : -1;
        // Found boxes are placed against the detector's videoSize, not the probed upright size
        // used for given areas.
        const DelogoArea area = removalArea(rect, start, end, found.videoSize, m_options.method);
        // Unlike a given area, a found box that lies off the picture is dropped without an error.
        if (!area.rect.isEmpty())
            spec->areas.append(area);
    }
    return true;
}

bool JobSpecBuilder::addOverlays(const QSize& upright, JobSpec* spec, QString* error) const
{
    const QRect frame(QPoint(0, 0), upright);
    for (int i = 0; i < m_options.overlays.size(); ++i) {
        const CliOptions::Overlay& o = m_options.overlays[i];
        OverlayItem item;
        item.rect = o.at.pixels(upright);
        const QString what = o.text.isEmpty() ? QStringLiteral("--image %1").arg(o.imagePath)
                                              : QStringLiteral("--text \"%1\"").arg(o.text);
        // Only an overlay with no overlap with the frame fails; one partly outside is kept.
        if (!item.rect.intersects(frame)) {
            *error = QStringLiteral("%1 lies outside the %2 picture").arg(what, sizeText(upright));
            return false;
        }
        // The window keeps transparency: 0 opaque, 100 invisible.
        item.nOpacity = 100 - o.opacity;
        if (o.text.isEmpty()) {
            const QFileInfo image(o.imagePath);
            item.imagePath = image.absoluteFilePath();
            // The key is the absolute path, so the same image given twice is loaded once; a load
            // that fails leaves a null entry, which is tried again on the next build.
            QImage& picture = m_pictures[QStringLiteral("file:") + item.imagePath];
            if (picture.isNull())
                picture = OverlayPicture::loadUpright(item.imagePath);
            item.image = picture;
            if (item.image.isNull()) {
                *error = QStringLiteral("the picture cannot be read: %1").arg(o.imagePath);
                return false;
            }
        } else {
            // A new text box in the window starts in this face and size.
            const QFont font(o.font.isEmpty() ? QStringLiteral("Arial") : o.font);
            const int points = o.pointSize > 0 ? o.pointSize : defaultPointSize(upright);
            // The key holds the overlay's index rather than its text, so two overlays with the
            // same text are rendered apart. Only the same index, box size and points reuse a
            // rendering.
            QImage& picture = m_pictures[QStringLiteral("text:%1:%2x%3:%4")
                                             .arg(i)
                                             .arg(item.rect.width())
                                             .arg(item.rect.height())
                                             .arg(points)];
            if (picture.isNull())
                picture = OverlayPicture::renderText(
                    o.text, font, points, QColor(o.color), item.rect.size(), item.rect.size());
            item.image = picture;
        }
        spec->items.append(item);
    }
    return true;
}
