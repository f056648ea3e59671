/*
 * Keeps one overlay box widget in step with its BoxModel entry in a shared BoxList. Each
 * constructor fills a model and places the widget, and join() adds the model to the list and
 * follows the list's changes and selection. Mouse and key edits go through BoxDragController into
 * the widget's geometry, then through Letterbox into video pixels and into the list by write(),
 * which raises m_writing so onListChanged skips the echo. The box is drawn in eventFilter during
 * the parent layer's paint events, not by a paintEvent of its own.
 */
#include "TContainer.h"

#include "BoxPainter.h"
#include "PreviewLog.h"
#include "base/Letterbox.h"
#include "jobs/OverlayPicture.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <climits>

using Mode = BoxDragController::Mode;

namespace {
// Shift of the next centred box, so boxes added in a row do not hide each
// other: 0, 2, 4, ... 20, then 0 again. Shared by all layers; GUI thread only.
int gCascade = 0;
}  // namespace

TContainer::TContainer(QWidget* parent, BoxList* boxes, int x, int y, int w, int h, QSize videoSize,
                       QSize displaySize, QWidget* child)
    : QWidget(parent)
{
    setUpWidget(child, boxes, videoSize, displaySize);
    // The frame lies exactly on the rectangle the user dragged.
    setGeometry(BoxDragController::widgetFor(QRect(x, y, w, h)));
    BoxModel box;
    box.kind = BoxModel::RemoveArea;
    const Letterbox fit(m_videoSize, m_displaySize);
    // The frame is read back from the placed geometry, so the model holds what the widget shows in
    // video pixels rather than the raw drag.
    box.videoRect = fit.toVideo(BoxDragController::frameOf(geometry()));
    join(box);
}

TContainer::TContainer(QWidget* parent, BoxList* boxes, QRect videoRect, QSize videoSize,
                       QSize displaySize)
    : QWidget(parent)
{
    setUpWidget(nullptr, boxes, videoSize, displaySize);
    BoxModel box;
    box.kind = BoxModel::RemoveArea;
    box.videoRect = videoRect;
    join(box);
    // This runs after join(), since it reads the frame through model() and m_id.
    placeFromModel();
}

TContainer::TContainer(QWidget* parent, BoxList* boxes, QSize videoSize, QSize displaySize,
                       QWidget* child)
    : QWidget(parent)
{
    setUpWidget(child, boxes, videoSize, displaySize);
    BoxModel box;
    box.kind = BoxModel::RemoveArea;
    // placeCentred sets the geometry and moves the shared cascade on before the box is in the
    // list; it needs only the sizes from setUpWidget.
    box.videoRect = placeCentred(BoxModel::defaultAreaSize(videoSize));
    join(box);
}

TContainer::TContainer(QWidget* parent, BoxList* boxes, QString text, QFont font, int nFontSize,
                       QSize videoSize, QSize displaySize, QWidget* child)
    : QWidget(parent)
{
    setUpWidget(child, boxes, videoSize, displaySize);
    BoxModel box;
    box.kind = BoxModel::TextBox;
    box.text = text;
    box.font = font;
    box.fontSize = nFontSize;
    box.color = Qt::white;
    box.videoRect = placeCentred(BoxModel::textBoxSize(videoSize));
    join(box);
}

TContainer::TContainer(QWidget* parent, BoxList* boxes, QString imagePath, QSize videoSize,
                       QSize displaySize, QWidget* child)
    : QWidget(parent)
{
    setUpWidget(child, boxes, videoSize, displaySize);
    BoxModel box;
    box.kind = BoxModel::ImageBox;
    box.imagePath = imagePath;
    // Upright as a camera meant it; the job blends the same picture.
    box.picture = OverlayPicture::loadUpright(imagePath);
    if (box.picture.isNull()) {
        // The layer refuses undecodable files; should one get here anyway,
        // a blank picture keeps every size computation away from zero.
        qCWarning(lcPreview) << "cannot decode" << imagePath;
        // For a 1920x1080 video the blank picture is 274x154; std::max keeps a very small video
        // from giving a zero side.
        box.picture = QImage(std::max(1, videoSize.width() / 7), std::max(1, videoSize.height() / 7),
                             QImage::Format_ARGB32_Premultiplied);
        box.picture.fill(Qt::transparent);
    }
    m_picture = QPixmap::fromImage(box.picture);
    box.imageSize = box.picture.size();
    const QSize size = BoxModel::imageBoxSize(videoSize, box.imageSize);
    box.videoRect = placeCentred(size);
    // scaled is the box width as a percentage of the image width: a 400-pixel-wide image placed
    // 200 wide gives 50. The picture is non-null here, so its width is not zero.
    box.scaled = int(size.width() * 100.0 / box.imageSize.width());
    join(box);
}

void TContainer::setUpWidget(QWidget* child, BoxList* boxes, QSize vs, QSize ds)
{
    qRegisterMetaType<TContainer*>("TContainer*");
    m_list = boxes;
    m_videoSize = vs;
    m_displaySize = ds;
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::ClickFocus);
    // A drag or a Shift+arrow resize can never make the widget smaller than two kZone in either
    // direction.
    setMinimumSize(2 * BoxDragController::kZone, 2 * BoxDragController::kZone);
    if (child) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(child);
    }
    // The widget stays hidden until its owner shows it, and eventFilter draws nothing while it is
    // hidden.
    hide();
    // The box draws itself while the layer paints. Focus installs the filter
    // again (which only moves it to the front); installing it here as well
    // makes a box that never had focus visible too.
    if (parentWidget())
        parentWidget()->installEventFilter(this);
    setFocus();
}

void TContainer::join(const BoxModel& box)
{
    m_id = m_list->add(box);
    connect(m_list, &BoxList::sChanged, this, &TContainer::onListChanged);
    // One box shows as selected: a box selected without ever holding focus
    // would otherwise keep its handles when another one is chosen.
    connect(m_list, &BoxList::sSelected, this, [this](int id) {
        if (id != m_id && m_selected) {
            m_selected = false;
            m_drag.reset();
            repaintLayer();
        }
    });
}

const BoxModel& TContainer::model() const
{
    // Once m_list is cleared by detach() or by the QPointer when the list is destroyed, every
    // getter reads this empty model instead.
    static const BoxModel none;
    return m_list ? m_list->box(m_id) : none;
}

void TContainer::write(const std::function<void(BoxModel&)>& change)
{
    if (!m_list)
        return;
    // Should the list signal its change while edit() runs, onListChanged sees m_writing and leaves
    // the geometry alone.
    m_writing = true;
    m_list->edit(m_id, change);
    m_writing = false;
}

void TContainer::onListChanged(int id)
{
    // Every box hears every change; only a change to this box's id made by someone else is
    // handled.
    if (id != m_id || m_writing)
        return;
    // A new scale: the widget keeps its top-left corner.
    const Letterbox fit(m_videoSize, m_displaySize);
    const QRect frame(QPoint(0, 0), fit.toDisplay(model().videoRect.size()));
    const QSize size = BoxDragController::widgetFor(frame).size();
    if (size != this->size())
        resize(size);
    repaintLayer();
}

double TContainer::getScale() const
{
    return Letterbox(m_videoSize, m_displaySize).scale();
}

void TContainer::placeFromModel()
{
    const Letterbox fit(m_videoSize, m_displaySize);
    // widgetFor grows the display frame by the handle band, the reverse of frameOf used when
    // geometry is read back.
    setGeometry(BoxDragController::widgetFor(fit.toDisplay(model().videoRect)));
}

void TContainer::updateModelFromWidget()
{
    const Letterbox fit(m_videoSize, m_displaySize);
    const QRect rect = fit.toVideo(BoxDragController::frameOf(geometry()));
    write([&](BoxModel& b) { b.videoRect = rect; });
}

QRect TContainer::placeCentred(QSize videoBoxSize)
{
    const Letterbox fit(m_videoSize, m_displaySize);
    const QSize s = BoxDragController::widgetFor(QRect(QPoint(0, 0), fit.toDisplay(videoBoxSize))).size();
    const int c = gCascade;
    gCascade = c + 2 > 20 ? 0 : c + 2;
    // With a 1280x720 display, a 200x100 widget and a cascade of 4, the corner is (4 + 540, 4 +
    // 310) = (544, 314).
    const QPoint p(c + (m_displaySize.width() - s.width()) / 2,
                   c + (m_displaySize.height() - s.height()) / 2);
    setGeometry(QRect(p, s));
    // The size stays as asked; only the corner comes from the screen.
    return QRect(fit.toVideo(BoxDragController::frameOf(geometry()).topLeft()), videoBoxSize);
}

void TContainer::onDisplayResized(QSize newDisplaySize)
{
    // The model stays in video pixels; only the widget is placed again for the new display.
    m_displaySize = newDisplaySize;
    placeFromModel();
}

QRect TContainer::videoRect(bool forDelogo) const
{
    return forDelogo ? model().delogoRect(m_videoSize) : model().videoRect;
}

void TContainer::select()
{
    // Other boxes drop their selection in their sSelected handlers when the list announces this
    // id; this box's own handler leaves it selected.
    m_selected = true;
    repaintLayer();
    if (m_list)
        m_list->select(m_id);
}

void TContainer::startAt(double seconds)
{
    // The repaint matters because the new range may change whether the area is active at m_time.
    write([&](BoxModel& b) { b.startAt(seconds); });
    repaintLayer();
    emit sRangeChanged();
}

void TContainer::endAt(double seconds)
{
    write([&](BoxModel& b) { b.endAt(seconds); });
    repaintLayer();
    emit sRangeChanged();
}

void TContainer::wholeVideo()
{
    write([&](BoxModel& b) { b.wholeVideo(); });
    repaintLayer();
    emit sRangeChanged();
}

void TContainer::setMethod(CleanFillMethod method)
{
    write([&](BoxModel& b) { b.method = method; });
    emit sRangeChanged();
}

void TContainer::setPlaybackTime(double seconds)
{
    // The layer is repainted only when the active state flips, not on every playback tick.
    const bool was = model().activeAt(m_time);
    m_time = seconds;
    if (was != model().activeAt(m_time))
        repaintLayer();
}

void TContainer::setOutlineOnly(bool outlineOnly)
{
    m_outlineOnly = outlineOnly;
    repaintLayer();
}

void TContainer::contextMenuEvent(QContextMenuEvent* event)
{
    // Text and image boxes fall back to the default handling; only removal areas raise
    // sContextMenu.
    if (model().kind != BoxModel::RemoveArea)
        return QWidget::contextMenuEvent(event);
    event->accept();
    emit sContextMenu(this, event->globalPos());
}

void TContainer::setDragCursor(Mode mode, bool pressed)
{
    setCursor(BoxDragController::cursorFor(mode, pressed));
}

void TContainer::deleteMe()
{
    // Emitted first, so receivers still get a live widget they can remove from their lists.
    emit sDeleteMe(this);
    // Hidden at once so the layer stops drawing it before the deferred delete.
    hide();
    deleteLater();
}

void TContainer::repaintLayer()
{
    if (parentWidget())
        parentWidget()->update();
}

void TContainer::mousePressEvent(QMouseEvent* event)
{
    // An unselected box ignores presses. Positions go to the controller in parent coordinates,
    // matching geometry().
    if (!m_selected || event->buttons() == Qt::NoButton)
        return;
    const bool onDelete = m_drag.press(geometry(), mapToParent(event->pos()), event->globalPos());
    setDragCursor(m_drag.mode(), true);
    if (onDelete)
        deleteMe();
}

void TContainer::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint p = mapToParent(event->pos());
    setDragCursor(m_drag.hover(geometry(), p), false);
    if (m_drag.releaseDeletes(geometry(), p))
        deleteMe();  // the layer ignores a box it no longer lists
}

void TContainer::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (!m_selected) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    if (event->buttons() == Qt::NoButton) {
        setDragCursor(m_drag.hover(geometry(), mapToParent(event->pos())), false);
        return;
    }
    const QSize layer = parentWidget() ? parentWidget()->size() : QSize(INT_MAX, INT_MAX);
    const bool image = model().kind == BoxModel::ImageBox;
    // Only image boxes pass their picture's shape; an empty size leaves the drag free in shape.
    const QSize shape = image ? model().imageSize : QSize();
    setGeometry(m_drag.dragTo(geometry(), event->globalPos(), layer, shape));
    const Letterbox fit(m_videoSize, m_displaySize);
    // The frame is read back from geometry(), not from dragTo's result, so any limit setGeometry
    // applies, such as the minimum size, reaches the model.
    const QRect rect = fit.toVideo(BoxDragController::frameOf(geometry()));
    // An image box being resized also calls followWidth, with keepsShape taken from the
    // controller.
    const bool scales = image && m_drag.isResize();
    const bool keepShape = m_drag.keepsShape();
    write([&](BoxModel& b) {
        b.videoRect = rect;
        if (scales)
            b.followWidth(keepShape);
    });
    repaintLayer();
    emit newGeometry(geometry());
}

void TContainer::keyPressEvent(QKeyEvent* event)
{
    // Keypad arrows carry KeypadModifier; stripping it lets Ctrl or Shift with a keypad arrow
    // match the checks below.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    QPoint step;
    switch (event->key()) {
    case Qt::Key_Up: step = QPoint(0, -1); break;
    case Qt::Key_Down: step = QPoint(0, 1); break;
    case Qt::Key_Left: step = QPoint(-1, 0); break;
    case Qt::Key_Right: step = QPoint(1, 0); break;
    default: break;
    }
    if (event->key() == Qt::Key_Delete) {
        deleteMe();
    } else if (mods == Qt::ControlModifier && !step.isNull()) {
        // Not held to the layer: the keys can reach past its edges.
        move(pos() + step);
        updateModelFromWidget();
        repaintLayer();
    } else if (mods == Qt::ShiftModifier && !step.isNull()) {
        // Shift+Right widens by one layer pixel and Shift+Left narrows by one; the top-left corner
        // stays and minimumSize bounds the shrinking.
        resize(size() + QSize(step.x(), step.y()));
        updateModelFromWidget();
        repaintLayer();
    }
    emit newGeometry(geometry());
}

void TContainer::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (parentWidget())
        parentWidget()->installEventFilter(this);
    repaintLayer();
    emit inFocus(true);
    select();
}

void TContainer::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    m_drag.reset();
    emit outFocus(false);
    m_selected = false;
    repaintLayer();  // the frame turns solid again
}

bool TContainer::eventFilter(QObject* watched, QEvent* event)
{
    // The painter draws on the parent during the parent's own paint event; the base call returns
    // false, so the layer still handles the event.
    if (event->type() == QEvent::Paint && watched == parentWidget() && !isHidden()) {
        const BoxModel& box = model();
        // Text is rendered on each paint so changes to the text, font or colour show without
        // another trigger.
        if (box.kind == BoxModel::TextBox)
            m_picture = BoxPainter::renderText(box);
        QPainter p(parentWidget());
        // The last argument is whether the box counts as active: text and image boxes always,
        // removal areas only inside their range at m_time.
        BoxPainter::paint(p, geometry(), box, m_selected, m_picture, m_outlineOnly,
                          model().kind != BoxModel::RemoveArea || model().activeAt(m_time));
    }
    return QWidget::eventFilter(watched, event);
}

QPixmap TContainer::getPixmap()
{
    if (model().kind == BoxModel::TextBox)
        m_picture = BoxPainter::renderText(model());
    return m_picture;
}
