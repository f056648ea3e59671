#include "TContainer.h"

#include "Controls.h"

#include <QApplication>
#include <QDebug>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

namespace {
// Shift of the next centred box, so boxes added in a row do not hide each
// other: 0, 2, 4, ... 20, then 0 again. Shared by all layers; GUI thread only.
int gCascade = 0;
const int kZone = 12; // width of the handle zones along the edges
}

TContainer::TContainer(QWidget* parent, int nId, int x, int y, int w, int h, QSize videoSize,
                       QSize displaySize, QWidget* child)
    : QWidget(parent)
{
    setUpWidget(child, nId, videoSize, displaySize);
    nType = RemoveArea;
    // The frame is painted 6 pixels inside the widget, so it lies exactly on
    // the rectangle the user dragged.
    setGeometry(x - 6, y - 6, w + 12, h + 12);
    setVideoGeometry(pos(), size());
}

TContainer::TContainer(QWidget* parent, int nId, QSize videoSize, QSize displaySize,
                       QWidget* child)
    : QWidget(parent)
{
    setUpWidget(child, nId, videoSize, displaySize);
    nType = RemoveArea;
    videoBoxSize = QSize(videoSize.width() / 7, videoSize.height() / 7);
    placeCentred();
}

TContainer::TContainer(QWidget* parent, int nId, QString text, QFont font, int nFontSize,
                       QSize videoSize, QSize displaySize, QWidget* child)
    : QWidget(parent)
{
    setUpWidget(child, nId, videoSize, displaySize);
    nType = TextBox;
    this->text = text;
    this->font = font;
    this->nFontSize = nFontSize;
    color = Qt::white;
    videoBoxSize = QSize(int(videoSize.width() / 3.5), int(videoSize.height() / 3.5));
    placeCentred();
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
    nType = ImageBox;
    this->imagePath = imagePath;
    pixmap.load(imagePath);
    if (pixmap.isNull()) {
        // The layer refuses undecodable files; should one get here anyway,
        // a blank picture keeps every size computation away from zero.
        qDebug() << "[TContainer] cannot decode" << imagePath;
        pixmap = QPixmap(std::max(1, videoSize.width() / 7), std::max(1, videoSize.height() / 7));
        pixmap.fill(Qt::transparent);
    }
    const int pw = pixmap.width();
    const int ph = pixmap.height();
    int w, h;
    if (pw > ph) {
        w = videoSize.width() / 7;
        h = int(ph / (pw / double(w)));
    } else {
        h = videoSize.height() / 7;
        w = int(pw / (ph / double(h)));
    }
    // A very thin picture would otherwise get a zero side, which the overlay
    // job cannot scale to.
    videoBoxSize = QSize(std::max(1, w), std::max(1, h));
    placeCentred();
    nScaled = int(videoBoxSize.width() * 100.0 / pw);
    Controls* controls = Controls::instance();
    connect(controls, &Controls::sScaled, this, &TContainer::on_Controls_Scaled);
    connect(controls, &Controls::sOpacity, this, &TContainer::on_Controls_Opacity);
}

void TContainer::setUpWidget(QWidget* child, int id, QSize vs, QSize ds)
{
    qRegisterMetaType<TContainer*>("TContainer*");
    nId = id;
    videoSize = vs;
    displaySize = ds;
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::ClickFocus);
    setMinimumSize(24, 24);
    childWidget = child;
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

bool TContainer::computeMapping(int& offX, int& offY)
{
    offX = 0;
    offY = 0;
    const int vw = videoSize.width();
    const int vh = videoSize.height();
    const int dw = displaySize.width();
    const int dh = displaySize.height();
    if (vw <= 0 || vh <= 0 || dw <= 0 || dh <= 0) {
        // Nothing to map yet (no video size or an unlaid layer).
        scale = 1.0;
        return false;
    }
    const double videoAspect = double(vw) / vh;
    const double displayAspect = double(dw) / dh;
    if (displayAspect > videoAspect) {
        scale = double(vh) / dh;
        offX = int((dw * scale - vw) * 0.5);
        return true;
    }
    scale = double(vw) / dw;
    offY = int((dh * scale - vh) * 0.5);
    return false;
}

void TContainer::setVideoGeometry(QPoint p, QSize s)
{
    int offX, offY;
    if (computeMapping(offX, offY))
        videoPos = QPoint(int(p.x() * scale - offX), int(p.y() * scale));
    else
        videoPos = QPoint(int(p.x() * scale), int(p.y() * scale - offY));
    videoBoxSize = QSize(int(s.width() * scale), int(s.height() * scale));
}

void TContainer::onDisplayResized(QSize newDisplaySize)
{
    displaySize = newDisplaySize;
    int offX, offY;
    QPoint p;
    if (computeMapping(offX, offY))
        p = QPoint(int((videoPos.x() + offX) / scale), int(videoPos.y() / scale));
    else
        p = QPoint(int(videoPos.x() / scale), int((videoPos.y() + offY) / scale));
    const QSize s(int(videoBoxSize.width() / scale), int(videoBoxSize.height() / scale));
    setGeometry(QRect(p, s));
}

void TContainer::placeCentred()
{
    int offX, offY;
    computeMapping(offX, offY);
    const QSize s(int(videoBoxSize.width() / scale + 6.0), int(videoBoxSize.height() / scale + 6.0));
    const int c = gCascade;
    gCascade = c + 2 > 20 ? 0 : c + 2;
    const QPoint p(c + (displaySize.width() - s.width()) / 2,
                   c + (displaySize.height() - s.height()) / 2);
    if (offX >= 1)
        videoPos = QPoint(int(p.x() * scale - offX), int(p.y() * scale));
    else
        videoPos = QPoint(int(p.x() * scale), int(p.y() * scale - offY));
    setGeometry(QRect(p, s));
}

QPoint TContainer::layerToVideo(QPoint p) const
{
    const int vw = videoSize.width();
    const int vh = videoSize.height();
    const int dw = displaySize.width();
    const int dh = displaySize.height();
    if (vw <= 0 || vh <= 0 || dw <= 0 || dh <= 0)
        return p;
    if (double(dw) / dh > double(vw) / vh) {
        const double sc = double(vh) / dh;
        return QPoint(int(p.x() * sc - int((dw * sc - vw) * 0.5)), int(p.y() * sc));
    }
    const double sc = double(vw) / dw;
    return QPoint(int(p.x() * sc), int(p.y() * sc - int((dh * sc - vh) * 0.5)));
}

QRect TContainer::videoRect(bool forDelogo) const
{
    const int m = int(scale * 6.0);
    int x = videoPos.x() + m;
    int y = videoPos.y() + m;
    int w = videoBoxSize.width();
    int h = videoBoxSize.height();
    if (forDelogo) {
        // Clean exactly the frame drawn on screen: the widget less its 6-pixel
        // handle margin on every side. The stored box size includes both
        // margins, which would clean 12 scaled pixels too many to the right
        // and below the marked area.
        const QRect frame = geometry().adjusted(6, 6, -6, -6);
        const QPoint topLeft = layerToVideo(frame.topLeft());
        const QPoint bottomRight = layerToVideo(frame.topLeft() + QPoint(frame.width(), frame.height()));
        x = topLeft.x();
        y = topLeft.y();
        w = std::max(1, bottomRight.x() - x);
        h = std::max(1, bottomRight.y() - y);
        // delogo needs a one-pixel border of untouched picture on every side,
        // so the area is clipped to the frame less that border. An area drawn
        // wholly over a black bar covers no picture and comes back empty.
        const int right = std::min(x + w, videoSize.width() - 1);
        const int bottom = std::min(y + h, videoSize.height() - 1);
        x = std::max(x, 1);
        y = std::max(y, 1);
        w = right - x;
        h = bottom - y;
        if (w < 1 || h < 1)
            return QRect();
    }
    return QRect(x, y, w, h);
}

void TContainer::select()
{
    bSelected = true;
    repaintLayer();
    if (nType == TextBox)
        Controls::instance()->textValueChange(nId, text, font, nFontSize, color, nOpacity);
    else
        Controls::instance()->widgetValue(nId, nType, double(nScaled), nOpacity);
}

int TContainer::hitTest(QPoint point, bool pressed)
{
    const QRect g = geometry();
    const bool left = point.x() < g.x() + kZone;
    const bool right = point.x() > g.x() + g.width() - kZone;
    const bool top = point.y() < g.y() + kZone;
    const bool bottom = point.y() > g.y() + g.height() - kZone;
    int result = 0;
    Qt::CursorShape shape;
    if ((bottom && left) || (bottom && right) || (top && left) || (top && right)) {
        if (bottom && left) {
            dragMode = 8;
            shape = Qt::SizeBDiagCursor;
        }
        if (bottom && right) {
            dragMode = 6;
            shape = Qt::SizeFDiagCursor;
        }
        if (top && left) {
            dragMode = 2;
            shape = Qt::SizeFDiagCursor;
        }
        if (top && right) {
            dragMode = 4;
            shape = Qt::PointingHandCursor;
            result = -1;
        }
    } else if (left || right) {
        dragMode = left ? 9 : 5;
        shape = Qt::SizeHorCursor;
    } else if (top || bottom) {
        dragMode = top ? 3 : 7;
        shape = Qt::SizeVerCursor;
    } else {
        dragMode = 1;
        shape = pressed ? Qt::ClosedHandCursor : Qt::OpenHandCursor;
    }
    setCursor(shape);
    return result;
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
    dragAnchor = event->globalPos() - pos();
    if (bSelected && event->buttons() != Qt::NoButton) {
        pressMode = hitTest(mapToParent(event->pos()), true);
        if (pressMode == -1)
            deleteMe();
    }
}

void TContainer::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const int result = hitTest(mapToParent(event->pos()), false);
    if (result == pressMode && result == -1)
        deleteMe(); // the layer ignores a box it no longer lists
}

void TContainer::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (!bSelected) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    if (event->buttons() == Qt::NoButton) {
        hitTest(mapToParent(event->pos()), false);
        return;
    }
    QWidget* layer = parentWidget();
    const QSize layerSize = layer ? layer->size() : QSize(INT_MAX, INT_MAX);
    const QPoint g = event->globalPos();
    const QPoint a = dragAnchor;
    const QRect before = geometry();
    const int W = before.width();
    const int H = before.height();
    const QPoint e = event->pos();
    const QPoint d = (g - a) - before.topLeft();
    const int left = std::max(0, g.x() - a.x());
    const int top = std::max(0, g.y() - a.y());
    auto resizeTo = [&](int w, int h) {
        resize(std::min(w, layerSize.width()), std::min(h, layerSize.height()));
    };
    switch (dragMode) {
    case 0:
    case 1: {
        QPoint p = g - a;
        p.setX(std::min(std::max(p.x(), 0), layerSize.width() - W));
        p.setY(std::min(std::max(p.y(), 0), layerSize.height() - H));
        move(p);
        break;
    }
    case 2:
        move(left, top);
        resizeTo(W - d.x(), H - d.y());
        break;
    case 3:
        move(before.x(), top);
        resizeTo(W, H - d.y());
        break;
    case 5:
        resizeTo(e.x(), H);
        break;
    case 6:
        resizeTo(e.x(), e.y());
        break;
    case 7:
        resizeTo(W, e.y());
        break;
    case 8:
        move(left, before.y());
        resizeTo(W - d.x(), e.y());
        break;
    case 9:
        move(left, before.y());
        resizeTo(W - d.x(), H);
        break;
    default: // 4 is the delete handle and never drags
        break;
    }
    setVideoGeometry(pos(), size());
    repaintLayer();
    emit newGeometry(geometry());
}

void TContainer::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Delete) {
        deleteMe();
    } else if (mods == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_Up: move(x(), y() - 1); break;
        case Qt::Key_Down: move(x(), y() + 1); break;
        case Qt::Key_Left: move(x() - 1, y()); break;
        case Qt::Key_Right: move(x() + 1, y()); break;
        default: break;
        }
        setVideoGeometry(pos(), size());
        repaintLayer();
    } else if (mods == Qt::ShiftModifier) {
        switch (event->key()) {
        case Qt::Key_Up: resize(width(), height() - 1); break;
        case Qt::Key_Down: resize(width(), height() + 1); break;
        case Qt::Key_Left: resize(width() - 1, height()); break;
        case Qt::Key_Right: resize(width() + 1, height()); break;
        default: break;
        }
        setVideoGeometry(pos(), size());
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
    dragMode = 0;
    emit outFocus(false);
    bSelected = false;
    repaintLayer(); // the frame turns solid again
}

void TContainer::on_Controls_Scaled(int id, int value)
{
    if (id != nId || nType != ImageBox || pixmap.isNull())
        return;
    const int pw = pixmap.width();
    const int ph = pixmap.height();
    const int vw = videoSize.width();
    const int vh = videoSize.height();
    int s = std::min(std::max(value, 10), 800);
    int w = int(pw * s / 100.0);
    int h = int(ph * s / 100.0);
    if (w > vw || h > vh) {
        s = std::min(int(vw * 100.0 / pw), int(vh * 100.0 / ph));
        s = std::min(std::max(s, 10), 800);
        w = int(pw * s / 100.0);
        h = int(ph * s / 100.0);
    }
    nScaled = s;
    videoBoxSize = QSize(std::max(1, w), std::max(1, h));
    resize(int(videoBoxSize.width() / scale), int(videoBoxSize.height() / scale));
    repaintLayer();
}

void TContainer::on_Controls_Opacity(int id, int value)
{
    if (id != nId)
        return;
    nOpacity = value;
    repaintLayer();
}

void TContainer::on_Controls_Text(int id, QString value)
{
    if (id != nId)
        return;
    text = value;
    repaintLayer();
}

void TContainer::on_Controls_Font(int id, QFont value)
{
    if (id != nId)
        return;
    font = value;
    repaintLayer();
}

void TContainer::on_Controls_FontSize(int id, int value)
{
    if (id != nId)
        return;
    nFontSize = value;
    repaintLayer();
}

void TContainer::on_Controls_FontColor(int id, QColor value)
{
    if (id != nId)
        return;
    color = value;
    repaintLayer();
}

bool TContainer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched == parentWidget() && !isHidden())
        paintOnLayer(parentWidget());
    return QWidget::eventFilter(watched, event);
}

void TContainer::renderText()
{
    if (videoBoxSize.isEmpty()) {
        pixmap = QPixmap();
        return;
    }
    QPixmap picture(videoBoxSize);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    QFont f = font;
    f.setPointSize(std::max(1, nFontSize));
    p.setFont(f);
    p.setPen(color);
    p.drawText(picture.rect(), Qt::TextWordWrap, text);
    p.end();
    pixmap = picture;
}

void TContainer::paintOnLayer(QWidget* layer)
{
    QPainter p(layer);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPoint P = pos();
    const int W = width();
    const int H = height();
    const QPoint TR(P.x() + W - 10, P.y() + 2);
    const QPoint TL = P + QPoint(2, 2);
    const QPoint BL(P.x() + 2, P.y() + H - 10);
    const QPoint BR(P.x() + W - 10, P.y() + H - 10);
    const QRect frame(P + QPoint(6, 6), QSize(W - 12, H - 12));
    const QPen framePen(Qt::white, 1, bSelected ? Qt::DashLine : Qt::SolidLine, Qt::SquareCap,
                        Qt::BevelJoin);
    const QColor shade(0, 0, 0, 100);

    if (nType == RemoveArea) {
        p.setPen(framePen);
        p.setBrush(bSelected ? QColor(200, 0, 0, 100) : QColor(Qt::transparent));
        p.drawRect(frame);
    } else {
        if (nType == TextBox)
            renderText();
        if (bSelected)
            p.fillRect(frame, shade);
        p.setPen(framePen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(frame);
        if (nOpacity > 0)
            p.setOpacity((100 - nOpacity) / 100.0);
        if (!pixmap.isNull()) {
            if (nType == TextBox)
                p.drawPixmap(frame, pixmap);
            else
                p.drawPixmap(QRect(P + QPoint(7, 7), QSize(W - 13, H - 13)), pixmap);
        }
        p.setOpacity(1.0);
    }

    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    p.setBrush(QColor(18, 140, 241, 255));
    p.drawEllipse(QRect(TL, QSize(8, 8)));
    p.drawEllipse(QRect(BL, QSize(8, 8)));
    p.drawEllipse(QRect(BR, QSize(8, 8)));
    p.drawEllipse(QRect(TR - QPoint(2, 2), QSize(12, 12)));
    p.drawLine(TR, TR + QPoint(8, 8));
    p.drawLine(TR + QPoint(8, 0), TR + QPoint(0, 8));
}

QPixmap TContainer::getPixmap()
{
    if (nType == TextBox)
        renderText();
    return pixmap;
}
