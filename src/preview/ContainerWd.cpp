#include "ContainerWd.h"

#include "Controls.h"
#include "TContainer.h"
#include "uikit/AutoCloseFloatTip.h"

#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImageReader>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <algorithm>

ContainerWd::ContainerWd(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ContainerWd"));
    setAcceptDrops(true);
    // No background of its own: the picture below shows through.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
}

void ContainerWd::setVideoSize(int width, int height)
{
    videoSize = QSize(width, height);
}

void ContainerWd::setDrawEnabled(bool enabled)
{
    bDrawEnabled = enabled;
}

void ContainerWd::addBox(TContainer* box)
{
    boxes.append(box);
    connect(box, &TContainer::sDeleteMe, this, &ContainerWd::onDeleteTContainer);
    box->show();
    box->select();
    emit sWidgetCount(boxes.size());
}

void ContainerWd::addRemoveWidget()
{
    if (boxes.size() >= kMaxAreas) {
        AutoCloseFloatTip::showAreaLimitTip();
        return;
    }
    if (videoSize.width() == 0 || videoSize.height() == 0)
        return;
    addBox(new TContainer(this, ++idCounter, videoSize, size()));
}

void ContainerWd::addTextWidget()
{
    QFont font(QStringLiteral("Arial"));
    const int fontSize = videoSize.width() >= 1500 ? 72 : 36;
    addBox(new TContainer(this, ++idCounter, QString(), font, fontSize, videoSize, size()));
}

void ContainerWd::addImageWidget(QString fileName)
{
    if (!QFile::exists(fileName))
        return;
    // A file that exists but does not decode would give a picture without
    // size; such a box could be neither sized nor exported.
    QImageReader reader(fileName);
    const QImage probe = reader.read();
    if (probe.isNull() || probe.width() < 1 || probe.height() < 1) {
        qDebug() << "[ContainerWd] not an image:" << fileName << reader.errorString();
        return;
    }
    addBox(new TContainer(this, ++idCounter, fileName, videoSize, size()));
}

void ContainerWd::clearWidgets()
{
    for (TContainer* box : qAsConst(boxes)) {
        box->hide();
        box->deleteLater();
    }
    boxes.clear();
    emit sWidgetCount(0);
    idCounter = 0;
}

int ContainerWd::widgetCount() const
{
    return boxes.size();
}

QVector<QRect> ContainerWd::getRects() const
{
    QVector<QRect> rects;
    rects.reserve(boxes.size());
    for (TContainer* box : boxes) {
        const QRect r = box->videoRect(true);
        if (!r.isEmpty())
            rects.append(r);
    }
    return rects;
}

QVector<OverlayItem> ContainerWd::getItems() const
{
    QVector<OverlayItem> items;
    items.reserve(boxes.size());
    for (TContainer* box : boxes) {
        OverlayItem item;
        item.imagePath = box->getImagePath();
        item.pixmap = box->getPixmap();
        item.rect = box->videoRect(false);
        item.nOpacity = box->getOpacity();
        items.append(item);
    }
    return items;
}

void ContainerWd::onDeleteTContainer(TContainer* tcontainer)
{
    const int index = boxes.indexOf(tcontainer);
    if (index < 0)
        return;
    boxes.remove(index);
    emit sWidgetCount(boxes.size());
    Controls::instance()->widgetDelete();
}

void ContainerWd::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    if (dragStart == dragEnd)
        return;
    QPainter p(this);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(dragStart, QSize(dragEnd.x() - dragStart.x(), dragEnd.y() - dragStart.y()))
                   .normalized());
}

void ContainerWd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (TContainer* box : qAsConst(boxes))
        box->onDisplayResized(size());
}

void ContainerWd::mousePressEvent(QMouseEvent* event)
{
    if (!bDrawEnabled || event->button() != Qt::LeftButton)
        return;
    bDragging = true;
    dragStart = dragEnd = event->pos();
    update();
}

void ContainerWd::mouseMoveEvent(QMouseEvent* event)
{
    if (!bDragging)
        return;
    dragEnd = event->pos();
    update();
}

void ContainerWd::mouseReleaseEvent(QMouseEvent* event)
{
    if (!bDragging)
        return;
    bDragging = false;
    if (boxes.size() >= kMaxAreas) {
        dragStart = dragEnd = QPoint(0, 0);
        update();
        AutoCloseFloatTip::showAreaLimitTip();
        return;
    }
    dragEnd = event->pos();
    int w = dragEnd.x() - dragStart.x();
    int h = dragEnd.y() - dragStart.y();
    if (videoSize.width() != 0 && videoSize.height() != 0) {
        // A click or a drag to the left or upwards still gives a usable area.
        w = std::max(w, 50);
        h = std::max(h, 26);
        addBox(new TContainer(this, ++idCounter, dragStart.x(), dragStart.y(), w, h, videoSize,
                              size()));
    }
    dragStart = dragEnd = QPoint(0, 0);
    update();
}

void ContainerWd::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void ContainerWd::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    emit sOpenFile(urls.first().toLocalFile());
    clearWidgets();
}
