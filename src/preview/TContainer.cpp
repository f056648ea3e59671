#include "TContainer.h"

#include "BoxPainter.h"
#include "Controls.h"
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

TContainer::TContainer(QWidget* parent, int nId, int x, int y, int w, int h, QSize videoSize,
                       QSize displaySize, QWidget* child)
    : QWidget(parent)
{
    setUpWidget(child, nId, videoSize, displaySize);
    m_model.kind = BoxModel::RemoveArea;
    // The frame lies exactly on the rectangle the user dragged.
    setGeometry(BoxDragController::widgetFor(QRect(x, y, w, h)));
    updateModelFromWidget();
}

TContainer::TContainer(QWidget* parent, int nId, QRect videoRect, QSize videoSize,
                       QSize displaySize)
    : QWidget(parent)
{
    setUpWidget(nullptr, nId, videoSize, displaySize);
    m_model.kind = BoxModel::RemoveArea;
    m_model.videoRect = videoRect;
    placeFromModel();
}

TContainer::TContainer(QWidget* parent, int nId, QSize videoSize, QSize displaySize,
                       QWidget* child)
    : QWidget(parent)
{
    setUpWidget(child, nId, videoSize, displaySize);
    m_model.kind = BoxModel::RemoveArea;
    placeCentred(BoxModel::defaultAreaSize(videoSize));
}

TContainer::TContainer(QWidget* parent, int nId, QString text, QFont font, int nFontSize,
                       QSize videoSize, QSize displaySize, QWidget* child)
    : QWidget(parent)
{
    setUpWidget(child, nId, videoSize, displaySize);
    m_model.kind = BoxModel::TextBox;
    m_model.text = text;
    m_model.font = font;
    m_model.fontSize = nFontSize;
    m_model.color = Qt::white;
    placeCentred(BoxModel::textBoxSize(videoSize));
    Controls* controls = Controls::instance();
    connect(controls, &Controls::sOpacity, this, &TContainer::on_Controls_Opacity);
    connect(controls, &Controls::sText, this, &TContainer::on_Controls_Text);
    connect(controls, &Controls::sFont, this, &TContainer::on_Controls_Font);
    connect(controls, &Controls::sFontSize, this, &TContainer::on_Controls_FontSize);
    connect(controls, &Controls::sFontColor, this, &TContainer::on_Controls_FontColor);
}

TContainer::TContainer(QWidget* parent, int nId, QString imagePath, QSize videoSize,
                       QSize displaySize, QWidget* child)
    : QWidget(parent)
{
    setUpWidget(child, nId, videoSize, displaySize);
    m_model.kind = BoxModel::ImageBox;
    m_model.imagePath = imagePath;
    // Upright as a camera meant it; the job blends the same picture.
    m_picture = QPixmap::fromImage(OverlayPicture::loadUpright(imagePath));
    if (m_picture.isNull()) {
        // The layer refuses undecodable files; should one get here anyway,
        // a blank picture keeps every size computation away from zero.
        qCWarning(lcPreview) << "cannot decode" << imagePath;
        m_picture = QPixmap(std::max(1, videoSize.width() / 7), std::max(1, videoSize.height() / 7));
        m_picture.fill(Qt::transparent);
    }
    m_model.imageSize = m_picture.size();
    const QSize size = BoxModel::imageBoxSize(videoSize, m_model.imageSize);
    placeCentred(size);
    m_model.scaled = int(size.width() * 100.0 / m_model.imageSize.width());
    Controls* controls = Controls::instance();
    connect(controls, &Controls::sScaled, this, &TContainer::on_Controls_Scaled);
    connect(controls, &Controls::sOpacity, this, &TContainer::on_Controls_Opacity);
}

void TContainer::setUpWidget(QWidget* child, int id, QSize vs, QSize ds)
{
    qRegisterMetaType<TContainer*>("TContainer*");
    m_id = id;
    m_videoSize = vs;
    m_displaySize = ds;
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::ClickFocus);
    setMinimumSize(2 * BoxDragController::kZone, 2 * BoxDragController::kZone);
    if (child) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(child);
    }
    hide();
    // The box draws itself while the layer paints. Focus installs the filter
    // again (which only moves it to the front); installing it here as well
    // makes a box that never had focus visible too.
    if (parentWidget())
        parentWidget()->installEventFilter(this);
    setFocus();
}

double TContainer::getScale() const
{
    return Letterbox(m_videoSize, m_displaySize).scale();
}

void TContainer::placeFromModel()
{
    const Letterbox fit(m_videoSize, m_displaySize);
    setGeometry(BoxDragController::widgetFor(fit.toDisplay(m_model.videoRect)));
}

void TContainer::updateModelFromWidget()
{
    const Letterbox fit(m_videoSize, m_displaySize);
    m_model.videoRect = fit.toVideo(BoxDragController::frameOf(geometry()));
}

void TContainer::placeCentred(QSize videoBoxSize)
{
    const Letterbox fit(m_videoSize, m_displaySize);
    const QSize s = BoxDragController::widgetFor(QRect(QPoint(0, 0), fit.toDisplay(videoBoxSize))).size();
    const int c = gCascade;
    gCascade = c + 2 > 20 ? 0 : c + 2;
    const QPoint p(c + (m_displaySize.width() - s.width()) / 2,
                   c + (m_displaySize.height() - s.height()) / 2);
    setGeometry(QRect(p, s));
    // The size stays as asked; only the corner comes from the screen.
    m_model.videoRect = QRect(fit.toVideo(BoxDragController::frameOf(geometry()).topLeft()), videoBoxSize);
}

void TContainer::onDisplayResized(QSize newDisplaySize)
{
    m_displaySize = newDisplaySize;
    placeFromModel();
}

QRect TContainer::videoRect(bool forDelogo) const
{
    return forDelogo ? m_model.delogoRect(m_videoSize) : m_model.videoRect;
}

void TContainer::select()
{
    m_selected = true;
    repaintLayer();
    publish();
}

void TContainer::publish()
{
    Controls* controls = Controls::instance();
    if (m_model.kind == BoxModel::TextBox)
        controls->textValueChange(m_id, m_model.text, m_model.font, m_model.fontSize, m_model.color,
                                  m_model.opacity);
    else
        controls->widgetValue(m_id, m_model.kind, double(m_model.scaled), m_model.opacity);
}

void TContainer::startAt(double seconds)
{
    m_model.startAt(seconds);
    repaintLayer();
    emit sRangeChanged();
}

void TContainer::endAt(double seconds)
{
    m_model.endAt(seconds);
    repaintLayer();
    emit sRangeChanged();
}

void TContainer::wholeVideo()
{
    m_model.wholeVideo();
    repaintLayer();
    emit sRangeChanged();
}

void TContainer::setPlaybackTime(double seconds)
{
    const bool was = m_model.activeAt(m_time);
    m_time = seconds;
    if (was != m_model.activeAt(m_time))
        repaintLayer();
}

void TContainer::setOutlineOnly(bool outlineOnly)
{
    m_outlineOnly = outlineOnly;
    repaintLayer();
}

void TContainer::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_model.kind != BoxModel::RemoveArea)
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
    const bool image = m_model.kind == BoxModel::ImageBox;
    const QSize shape = image ? m_model.imageSize : QSize();
    setGeometry(m_drag.dragTo(geometry(), event->globalPos(), layer, shape));
    updateModelFromWidget();
    if (image && m_drag.isResize()) {
        m_model.followWidth(m_drag.keepsShape());
        publish();
    }
    repaintLayer();
    emit newGeometry(geometry());
}

void TContainer::keyPressEvent(QKeyEvent* event)
{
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

void TContainer::on_Controls_Scaled(int id, int value)
{
    if (id != m_id || m_model.kind != BoxModel::ImageBox)
        return;
    m_model.setImageScale(value, m_videoSize);
    // The widget keeps its top-left corner.
    const Letterbox fit(m_videoSize, m_displaySize);
    resize(BoxDragController::widgetFor(QRect(QPoint(0, 0), fit.toDisplay(m_model.videoRect.size()))).size());
    repaintLayer();
}

void TContainer::on_Controls_Opacity(int id, int value)
{
    if (id != m_id)
        return;
    m_model.opacity = value;
    repaintLayer();
}

void TContainer::on_Controls_Text(int id, QString value)
{
    if (id != m_id)
        return;
    m_model.text = value;
    repaintLayer();
}

void TContainer::on_Controls_Font(int id, QFont value)
{
    if (id != m_id)
        return;
    m_model.font = value;
    repaintLayer();
}

void TContainer::on_Controls_FontSize(int id, int value)
{
    if (id != m_id)
        return;
    m_model.fontSize = value;
    repaintLayer();
}

void TContainer::on_Controls_FontColor(int id, QColor value)
{
    if (id != m_id)
        return;
    m_model.color = value;
    repaintLayer();
}

bool TContainer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched == parentWidget() && !isHidden()) {
        if (m_model.kind == BoxModel::TextBox)
            m_picture = BoxPainter::renderText(m_model);
        QPainter p(parentWidget());
        BoxPainter::paint(p, geometry(), m_model, m_selected, m_picture, m_outlineOnly,
                          m_model.kind != BoxModel::RemoveArea || m_model.activeAt(m_time));
    }
    return QWidget::eventFilter(watched, event);
}

QPixmap TContainer::getPixmap()
{
    if (m_model.kind == BoxModel::TextBox)
        m_picture = BoxPainter::renderText(m_model);
    return m_picture;
}
