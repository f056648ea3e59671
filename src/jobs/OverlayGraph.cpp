/*
 * Builds the ffmpeg inputs and the filter graph that blend watermark items over a video, one input
 * and one overlay per visible item. plan walks the items in order and decides for each whether
 * ffmpeg reads the item's own file or a PNG made here; those PNGs are collected in the plan, and
 * writePictures must save them before the command from arguments runs. Each picture gets an alpha
 * plane and its opacity under the label [p<n>], and its overlay takes the result of the items
 * before it, so item n lies over items 1 to n-1.
 */
#include "OverlayGraph.h"

#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>

#include "OverlayPicture.h"

Q_LOGGING_CATEGORY(lcOverlayGraph, "plumora.jobs.overlay", QtWarningMsg)

OverlayPlan OverlayGraph::plan(const QVector<OverlayItem>& items, const QString& folder,
                               const QString& source)
{
    OverlayPlan result;
    QString inputFilters;
    QString overlays;
    // previous is the label each overlay draws over; it starts at the source and then becomes each
    // [img<n>] in turn.
    QString previous = source;
    // n counts only blended items, so it matches ffmpeg's input number: input 0 is the source
    // video, the first blended item is input 1.
    int n = 0;

    for (const OverlayItem& item : items) {
        QRect rect = item.rect;
        // Past the left or top edge entirely (an empty remainder included):
        // nothing of it shows.
        if (rect.x() + rect.width() <= 0 || rect.y() + rect.height() <= 0) {
            qCDebug(lcOverlayGraph) << "[skipped]" << rect;
            continue;
        }
        ++n;
        // nOpacity counts as transparency: 30 gives alpha 0.7, 0 gives 1, 100 gives 0.
        const double alpha = (100 - item.nOpacity) / 100.0;
        const QString pngPath = folder + QStringLiteral("/p%1.png").arg(n);
        // Without an existing file (a text item, or a file gone since it was placed) the picture
        // the box drew is written as a PNG instead.
        const bool bOwnFile = !item.imagePath.isEmpty() && QFileInfo::exists(item.imagePath);
        const bool bTurned = bOwnFile && OverlayPicture::needsTurning(item.imagePath);

        // What is blended: the upright file for a photo stored turned, else
        // what the box drew.
        QImage picture = bTurned ? OverlayPicture::loadUpright(item.imagePath) : QImage();
        // The size ffmpeg would otherwise be given: the upright photo for a turned file, else the
        // box's own picture.
        bool bScale = rect.size() != (bTurned ? picture.size() : item.image.size());
        bool bCut = false;

        // Cut case: the picture is scaled in Qt first so the cut is in box pixels, then only the
        // visible part is kept. Example: rect (-20, 10, 100, 50) gives cutLeft 20, a picture
        // 80x50, placed at (0, 10); ffmpeg then needs no scale.
        if (rect.x() < 0 || rect.y() < 0) {
            if (picture.isNull())
                picture = item.image;
            if (bScale)
                picture = picture.scaled(rect.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
            const int cutLeft = rect.x() < 0 ? -rect.x() : 0;
            const int cutTop = rect.y() < 0 ? -rect.y() : 0;
            // The widths stay positive because items wholly past the left or top edge were skipped
            // above.
            picture = picture.copy(cutLeft, cutTop, rect.width() - cutLeft, rect.height() - cutTop);
            rect = QRect(std::max(rect.x(), 0), std::max(rect.y(), 0), picture.width(),
                         picture.height());
            bCut = true;
            bScale = false;
        }

        QString input;
        // The file goes to ffmpeg unchanged only when it is neither cut nor turned; otherwise the
        // PNG path is used and its picture queued for writePictures.
        if (bOwnFile && !bCut && !bTurned) {
            input = item.imagePath;
        } else {
            if (picture.isNull())
                picture = item.image;
            input = pngPath;
            result.pictures.append({pngPath, picture});
        }

        // -ignore_loop 0 has the GIF reader follow the file's own loop count, and shortest=1 ends
        // that overlay with the shorter of its two inputs.
        const bool bGif = input.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive);
        if (bGif)
            result.inputs << QStringLiteral("-ignore_loop") << QStringLiteral("0");
        result.inputs << QStringLiteral("-i") << input;
        qCDebug(lcOverlayGraph) << "[image file]" << input;

        const QString alphaText = QString::number(alpha, 'g', 6);
        if (bScale) {
            // format=yuva444p gives the picture an alpha plane for colorchannelmixer to scale.
            // Example for n 2, alpha 0.7, 200x100:
            // "[2:v]scale=200:100,format=yuva444p,colorchannelmixer=aa=0.7[p2];".
            inputFilters += QStringLiteral("[%1:v]scale=%3:%4,format=yuva444p,colorchannelmixer=aa=%2[p%1];")
                                .arg(n)
                                .arg(alphaText)
                                .arg(rect.width())
                                .arg(rect.height());
        } else {
            inputFilters += QStringLiteral("[%1:v]format=yuva444p,colorchannelmixer=aa=%2[p%1];")
                                .arg(n)
                                .arg(alphaText);
        }
        // Example: "[img1][p2]overlay=x=10:y=20[img2];", so the second item lies over the first
        // item's result.
        overlays += QStringLiteral("%2[p%1]overlay=x=%3:y=%4")
                        .arg(n)
                        .arg(previous)
                        .arg(rect.x())
                        .arg(rect.y());
        if (bGif)
            overlays += QStringLiteral(":shortest=1");
        overlays += QStringLiteral("[img%1];").arg(n);
        previous = QStringLiteral("[img%1]").arg(n);
    }

    // With no blended item the graph stays empty and arguments leaves out -filter_complex.
    if (!inputFilters.isEmpty()) {
        // The last overlay is the graph's output: it carries no label.
        overlays.truncate(overlays.lastIndexOf(QLatin1Char('[')));
        result.graph = inputFilters + overlays;
    }
    qCDebug(lcOverlayGraph) << "[result]" << result.graph;
    return result;
}

bool OverlayGraph::writePictures(const OverlayPlan& plan)
{
    // Stops at the first failed save; files written before it stay on disk.
    for (const OverlayPictureFile& file : plan.pictures) {
        if (!file.picture.save(file.path, "PNG")) {
            qCWarning(lcOverlayGraph) << "cannot write" << file.path;
            return false;
        }
    }
    return true;
}

QStringList OverlayGraph::arguments(const QString& source, const OverlayPlan& plan,
                                    const QString& dest)
{
    // The source comes first as input 0, so the plan's inputs take the numbers 1, 2, ... its graph
    // uses; -y lets ffmpeg write over an existing destination.
    QStringList args{QStringLiteral("-i"), source, QStringLiteral("-y")};
    args << plan.inputs;
    if (!plan.graph.isEmpty())
        args << QStringLiteral("-filter_complex") << plan.graph;
    args << dest;
    return args;
}
