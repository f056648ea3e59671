/*
 * Builds the jobs for one Start over several files. It copies the first file's job to each other
 * file of the same kind, rescales its removal areas and overlay rectangles from the first file's
 * upright frame size to that file's size, and gives each file its own output and lock paths. Files
 * of the wrong kind, unreadable files and files of another shape are collected as refusals. These
 * can be listed as text or shown in a dialog.
 */
#include "BatchSpecs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPushButton>

#include "PagesLog.h"
#include "base/FrameScale.h"
#include "base/OutputNaming.h"
#include "app/DesktopUtils.h"
#include "app/StoragePath.h"
#include "jobs/MediaProbe.h"
#include "uikit/StdMessageBox.h"

QSize BatchSpecs::uprightSize(const QString& path, int videoStream)
{
    if (OutputNaming::isImageFile(path)) {
        // From the header, turned as the photo is shown and edited.
        QImageReader reader(path);
        QSize size = reader.size();
        // The size is read from the image header. Every orientation that includes a quarter turn
        // swaps the sides: a 4000×3000 header becomes 3000×4000.
        if (reader.transformation() & QImageIOHandler::TransformationRotate90)
            size.transpose();
        return size.isValid() ? size : QSize();
    }
    const MediaInfo info = MediaProbe::probe(path, videoStream);
    // A file that does not open, or has no picture stream, counts as unreadable.
    if (!info.opened || info.videoStream < 0)
        return QSize();
    return FrameScale::upright(info.frameSize, info.rotation);
}

BatchSpecs::BatchSpecs(const JobSpec& first, const QStringList& others)
{
    m_specs << first;
    // The first file is measured with its own chosen stream, and every other file with the default
    // stream.
    const QSize from = uprightSize(first.sourcePath, first.videoStream);
    // A batch is of the first file's kind: photos or videos.
    const bool photos = OutputNaming::isImageFile(first.sourcePath);
    for (const QString& path : others) {
        const bool sameKind = photos ? OutputNaming::isImageFile(path) : OutputNaming::isVideoFile(path);
        // The kind follows the first file. A photo batch takes only photos and a video batch takes
        // only videos, and each path must be an existing file.
        if (!sameKind || !QFileInfo(path).isFile()) {
            m_refused << Refusal{path, photos ? tr("not a photo") : tr("not a video file")};
            continue;
        }
        const QSize to = uprightSize(path);
        // An unreadable first file refuses every other file.
        if (to.isEmpty() || from.isEmpty()) {
            m_refused << Refusal{path, tr("cannot be read")};
            continue;
        }
        if (!FrameScale::sameShape(from, to)) {
            m_refused << Refusal{path, tr("another picture shape (%1×%2)").arg(to.width()).arg(to.height())};
            continue;
        }
        // The copy carries over every setting of the first job; only the source, stream, areas,
        // rectangles and paths change.
        JobSpec spec = first;
        spec.sourcePath = path;
        // Each file's own best picture stream, as the job picks it.
        spec.videoStream = -1;
        spec.areas = FrameScale::areas(first.areas, from, to);
        for (OverlayItem& item : spec.items)
            item.rect = FrameScale::scaled(item.rect, from, to);
        // The first job keeps the paths it came with. Placed files are numbered from 1, so each
        // stamp differs from the others.
        placeFile(spec, m_specs.size());
        qCDebug(lcPages) << "[batch]" << path << from << "->" << to;
        m_specs << spec;
    }
}

QString BatchSpecs::refusedText() const
{
    QStringList lines;
    for (const Refusal& r : m_refused)
        lines << QStringLiteral("%1 \u2014 %2").arg(QFileInfo(r.path).fileName(), r.reason);
    return lines.join('\n');
}

void BatchSpecs::tellRefused(QWidget* parent) const
{
    if (m_refused.isEmpty())
        return;
    StdMessageBox box(parent);
    // %n picks the singular or plural form by the number of refused files.
    box.setMessage(tr("%n file(s) could not take these marks and were not queued:", nullptr, m_refused.size()));
    box.setReason(refusedText());
    box.setFirstButtonText(tr("OK"));
    // Only the OK button stays visible.
    if (QPushButton* white = box.button(QStringLiteral("whiteBtn")))
        white->hide();
    box.exec();
}

void BatchSpecs::placeFile(JobSpec& spec, int index)
{
    StoragePath* storage = StoragePath::instance();
    const QString folder = OutputNaming::outputFolder(!storage->isUseSourcePath(),
                                                      storage->currentLocation(false), spec.sourcePath);
    spec.outputPath = OutputNaming::destPath(folder, spec.sourcePath);
    // One stamp per file: each job removes its own lock files when it ends.
    const qint64 stamp = QDateTime::currentMSecsSinceEpoch() + index;
    spec.sourceLockPath = OutputNaming::lockPath(QFileInfo(spec.sourcePath).absolutePath(), stamp);
    // The output lock goes into the folder that ensureFolder returns for the output's folder.
    const QString destFolder = ensureFolder(QFileInfo(spec.outputPath).absolutePath());
    spec.outputLockPath = OutputNaming::lockPath(destFolder, stamp);
}
