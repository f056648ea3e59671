#include "BoxPainter.h"

#include "BoxDragController.h"
#include "jobs/OverlayPicture.h"

#include <QPainter>
#include <algorithm>

void BoxPainter::paint(QPainter& p, const QRect& widget, const BoxModel& box, bool selected,
                       const QPixmap& picture, bool outlineOnly, bool inRange)
{
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect frame = BoxDragController::frameOf(widget);
    const QPen framePen(Qt::white, 1, selected ? Qt::DashLine : Qt::SolidLine, Qt::SquareCap,
                        Qt::BevelJoin);

    if (box.kind == BoxModel::RemoveArea) {
        p.setPen(inRange ? framePen : QPen(QColor(200, 200, 200), 1, Qt::DotLine));
        p.setBrush(selected && !outlineOnly && inRange ? QColor(200, 0, 0, 100) : QColor(Qt::transparent));
        p.drawRect(frame);
    } else {
        if (selected)
            p.fillRect(frame, QColor(0, 0, 0, 100));
        p.setPen(framePen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(frame);
        if (box.opacity > 0)
            p.setOpacity((100 - box.opacity) / 100.0);
        // The picture fills the frame exactly: where the job puts it.
        if (!picture.isNull())
            p.drawPixmap(frame, picture);
        p.setOpacity(1.0);
    }

    // Handles sit in the band around the frame, centred on its corners.
    const int m = BoxDragController::kMargin;
    const QPoint tl = widget.topLeft() + QPoint(2, 2);
    const QPoint tr(widget.x() + widget.width() - 2 * m + 2, widget.y() + 2);
    const QPoint bl(widget.x() + 2, widget.y() + widget.height() - 2 * m + 2);
    const QPoint br(tr.x(), bl.y());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    p.setBrush(QColor(18, 140, 241, 255));
    p.drawEllipse(QRect(tl, QSize(8, 8)));
    p.drawEllipse(QRect(bl, QSize(8, 8)));
    p.drawEllipse(QRect(br, QSize(8, 8)));
    // The delete handle: a larger circle with a cross.
    p.drawEllipse(QRect(tr - QPoint(2, 2), QSize(12, 12)));
    p.drawLine(tr, tr + QPoint(8, 8));
    p.drawLine(tr + QPoint(8, 0), tr + QPoint(0, 8));
    p.restore();
}

QPixmap BoxPainter::renderText(const BoxModel& box)
{
    // The job blends this very picture, so the output shows what the box did.
    return QPixmap::fromImage(textImage(box));
}

QImage BoxPainter::textImage(const BoxModel& box)
{
    const QSize size = box.videoRect.size();
    if (size.isEmpty())
        return QImage();
    return OverlayPicture::renderText(box.text, box.font, box.fontSize, box.color, size, size);
}
