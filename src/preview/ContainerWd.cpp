/*
 * Holds the watermark boxes of one video as TContainer widgets over the preview, while their
 * geometry lives in the shared BoxList. Boxes come from the add methods, from a mouse drag, and
 * from the image path; each is wired to sAreasChanged, so any change is reported upward. The
 * getters turn the boxes into removal rects, delogo areas and overlay items in video pixels.
 * Playback time, outline mode and display size are pushed to every box and also kept here, so
 * boxes added later start with the same state.
 */
#include "ContainerWd.h"

#include "AreaRangeMenu.h"
#include "BoxPainter.h"
#include "TContainer.h"
#include "uikit/AutoCloseFloatTip.h"

#include "PreviewLog.h"
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImageReader>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <algorithm>

ContainerWd::ContainerWd(QWidget* parent)
    : QWidget(parent)
{
    // The name lets a style sheet pick this layer out.
    setObjectName(QStringLiteral("ContainerWd"));
    setAcceptDrops(true);
    // No background of its own: the picture below shows through.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
}

void ContainerWd::setVideoSize(int width, int height)
{
    m_videoSize = QSize(width, height);
    // The list also converts between widget and video pixels, so it needs the same size.
    m_list.setVideoSize(m_videoSize);
}

void ContainerWd::setDrawEnabled(bool enabled)
{
    m_drawEnabled = enabled;
}

// Every box's changes are forwarded as sAreasChanged. The new box gets the current time and
// outline mode before it is shown, so it draws correctly from its first paint; it is selected at
// once.
void ContainerWd::addBox(TContainer* box)
{
    m_boxes.append(box);
    connect(box, &TContainer::sDeleteMe, this, &ContainerWd::onDeleteTContainer);
    connect(box, &TContainer::newGeometry, this, &ContainerWd::sAreasChanged);
    connect(box, &TContainer::sRangeChanged, this, &ContainerWd::sAreasChanged);
    connect(box, &TContainer::inFocus, this, &ContainerWd::sAreasChanged);
    connect(box, &TContainer::outFocus, this, &ContainerWd::sAreasChanged);
    connect(box, &TContainer::sContextMenu, this, &ContainerWd::showRangeMenu);
    box->setPlaybackTime(m_time);
    box->setOutlineOnly(m_outlineOnly);
    box->show();
    box->select();
    emit sWidgetCount(m_boxes.size());
    emit sAreasChanged();
}

void ContainerWd::addRemoveWidget()
{
    // The limit counts every kind of box in m_boxes, not only removal areas.
    if (m_boxes.size() >= kMaxAreas) {
        AutoCloseFloatTip::showAreaLimitTip();
        return;
    }
    // Without a video size no area can be placed in video pixels.
    if (m_videoSize.width() == 0 || m_videoSize.height() == 0)
        return;
    addBox(new TContainer(this, &m_list, m_videoSize, size()));
}

void ContainerWd::addTextWidget()
{
    QFont font(QStringLiteral("Arial"));
    // For example, a 1920-wide video gets 72 and a 1280-wide one gets 36.
    const int fontSize = m_videoSize.width() >= 1500 ? 72 : 36;
    addBox(new TContainer(this, &m_list, QString(), font, fontSize, m_videoSize, size()));
}

void ContainerWd::addImageWidget(QString fileName)
{
    if (!QFile::exists(fileName))
        return;
    // A file that exists but does not decode would give a picture without
    // size; such a box could be neither sized nor exported.
    QImageReader reader(fileName);
    const QImage probe = reader.read();
    // The whole image is decoded once here only as a check; the box loads the file itself.
    if (probe.isNull() || probe.width() < 1 || probe.height() < 1) {
        qCWarning(lcPreview) << "not an image:" << fileName << reader.errorString();
        return;
    }
    addBox(new TContainer(this, &m_list, fileName, m_videoSize, size()));
}

void ContainerWd::clearWidgets()
{
    for (TContainer* box : qAsConst(m_boxes)) {
        // Each box is detached from the list before it is deleted, and m_list is emptied
        // afterwards.
        box->detach();
        box->hide();
        box->deleteLater();
    }
    m_boxes.clear();
    m_list.clear();
    emit sWidgetCount(0);
    emit sAreasChanged();
}

int ContainerWd::widgetCount() const
{
    return m_boxes.size();
}

QVector<QRect> ContainerWd::getRects() const
{
    QVector<QRect> rects;
    rects.reserve(m_boxes.size());
    for (TContainer* box : m_boxes) {
        // Rects that come out empty are skipped, so the result may be shorter than the box count
        // and no longer matches box positions.
        const QRect r = box->videoRect(true);
        if (!r.isEmpty())
            rects.append(r);
    }
    return rects;
}

QVector<DelogoArea> ContainerWd::getAreas() const
{
    QVector<DelogoArea> areas;
    areas.reserve(m_boxes.size());
    for (TContainer* box : m_boxes) {
        // Only removal areas count here; text and image boxes are left out.
        if (box->type() != TContainer::RemoveArea)
            continue;
        const DelogoArea a = box->model().delogoArea(m_videoSize);
        if (!a.rect.isEmpty())
            areas.append(a);
    }
    return areas;
}

void ContainerWd::setPlaybackTime(double seconds)
{
    m_time = seconds;
    for (TContainer* box : qAsConst(m_boxes))
        box->setPlaybackTime(seconds);
}

void ContainerWd::setOutlineOnly(bool outlineOnly)
{
    m_outlineOnly = outlineOnly;
    for (TContainer* box : qAsConst(m_boxes))
        box->setOutlineOnly(outlineOnly);
}

void ContainerWd::showRangeMenu(TContainer* box, QPoint globalPos)
{
    // The live playback position, when a source is set; otherwise the last time pushed in.
    const double at = m_position ? m_position() : m_time;
    QMenu* menu = AreaRangeMenu::create(box, at, this);
    // The menu deletes itself when closed, so a menu per click does not pile up.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

QVector<OverlayItem> ContainerWd::getItems() const
{
    QVector<OverlayItem> items;
    // Every box in the list becomes an item, removal areas included; a text box gets its text
    // rendered at its video size, and other boxes get their stored picture.
    for (int id : m_list.ids()) {
        const BoxModel& box = m_list.box(id);
        OverlayItem item;
        item.imagePath = box.imagePath;
        item.image = box.kind == BoxModel::TextBox ? BoxPainter::textImage(box) : box.picture;
        item.rect = box.videoRect;
        item.nOpacity = box.opacity;
        items.append(item);
    }
    return items;
}

void ContainerWd::onDeleteTContainer(TContainer* tcontainer)
{
    const int index = m_boxes.indexOf(tcontainer);
    // A box that is not in this layer is ignored, so a second delete signal does nothing.
    if (index < 0)
        return;
    m_boxes.remove(index);
    m_list.remove(tcontainer->id());
    tcontainer->detach();
    emit sWidgetCount(m_boxes.size());
    emit sAreasChanged();
}

void ContainerWd::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    // With no drag under way, start and end are equal, and only the boxes, which are child
    // widgets, draw.
    if (m_dragStart == m_dragEnd)
        return;
    QPainter p(this);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::NoBrush);
    // normalized() lets a drag up or to the left draw the band too.
    p.drawRect(QRect(m_dragStart, QSize(m_dragEnd.x() - m_dragStart.x(), m_dragEnd.y() - m_dragStart.y()))
                   .normalized());
}

void ContainerWd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (TContainer* box : qAsConst(m_boxes))
        box->onDisplayResized(size());
}

void ContainerWd::mousePressEvent(QMouseEvent* event)
{
    // While drawing is disabled, clicks do nothing here.
    if (!m_drawEnabled || event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    m_dragStart = m_dragEnd = event->pos();
    update();
}

void ContainerWd::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    m_dragEnd = event->pos();
    update();
}

void ContainerWd::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    // At the limit the band is cleared and the tip is shown instead of a new box.
    if (m_boxes.size() >= kMaxAreas) {
        m_dragStart = m_dragEnd = QPoint(0, 0);
        update();
        AutoCloseFloatTip::showAreaLimitTip();
        return;
    }
    m_dragEnd = event->pos();
    int w = m_dragEnd.x() - m_dragStart.x();
    int h = m_dragEnd.y() - m_dragStart.y();
    if (m_videoSize.width() != 0 && m_videoSize.height() != 0) {
        // A click or a drag to the left or upwards still gives a usable area.
        w = std::max(w, 50);
        h = std::max(h, 26);
        addBox(new TContainer(this, &m_list, m_dragStart.x(), m_dragStart.y(), w, h, m_videoSize,
                              size()));
    }
    // The band is reset in every case, including when there was no video size.
    m_dragStart = m_dragEnd = QPoint(0, 0);
    update();
}

void ContainerWd::dragEnterEvent(QDragEnterEvent* event)
{
    // Any drag is accepted; only its URLs are used on drop.
    event->acceptProposedAction();
}

void ContainerWd::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    // Only the first URL is opened; the current boxes are cleared after the open request is sent.
    emit sOpenFile(urls.first().toLocalFile());
    clearWidgets();
}
