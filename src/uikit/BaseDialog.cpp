/*
 * Builds a frameless dialog whose frame comes entirely from style sheets: a central widget
 * carrying either a shadow border image (translucent windows) or a 1-pixel grey border, then a
 * gradient caption with logo and close button, then the content frame that subclasses fill. The
 * mouse handlers do moving and resizing together: a press chooses between an edge resize (edgesAt)
 * and a caption drag, each move runs resizeTo or dragTo, and a release or loss of focus ends both.
 * frameMargin ties the layout margins, minimum sizes and drag band to whether this dialog has the
 * shadow band. Translucency is asked once per process, cached in gTranslucentWindows and copied
 * into each dialog as it is built.
 */
#include "BaseDialog.h"

#include "platform/Compositor.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// Also the slice width of the shadow border image, so the image's blurred edge fills exactly the
// band the inner layout leaves free.
const int kShadowWidth = 20;   // transparent band around the content for the shadow
const int kBorderWidth = 1;    // the border of a window without see-through parts
const char* const kBorderColour = "#C5C5C5";
// Corner and edge tests for a press all use 20 pixels, but the hover cursor uses 15 on the right
// and bottom, so a pointer 15 to 19 pixels inside those edges can show the arrow while a press
// there still starts a resize.
const int kPressZone = 20;     // resize zone for a press, on every edge
const int kHoverZoneRB = 15;   // hover zone on the right and bottom edges
const char* const kGradientStart = "#0a90ca";
const char* const kGradientStop = "#26abde";
}

namespace {
// Unknown until the first dialog asks.
int gTranslucentWindows = -1;
}

// The first call asks Compositor and caches 1 or 0; a setTranslucentWindows call before that means
// Compositor is never asked.
bool BaseDialog::translucentWindows()
{
    if (gTranslucentWindows < 0)
        gTranslucentWindows = Compositor::isRunning() ? 1 : 0;
    return gTranslucentWindows == 1;
}

void BaseDialog::setTranslucentWindows(bool available)
{
    gTranslucentWindows = available ? 1 : 0;
}

// Examples: an opaque dialog gives 1 whatever shadowFrame says; a translucent one gives 20 with
// the shadow frame and 0 without it.
int BaseDialog::frameMargin() const
{
    if (!m_translucent)
        return kBorderWidth;
    return m_shadowFrame ? kShadowWidth : 0;
}

BaseDialog::BaseDialog(QWidget* parent, bool shadowFrame)
    : QDialog(parent)
    , m_shadowFrame(shadowFrame)
    , m_translucent(translucentWindows())
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Lets the transparent pixels of the shadow image and of rounded corners show what lies behind
    // the window.
    if (m_translucent)
        setAttribute(Qt::WA_TranslucentBackground);

    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    m_centralWidget = new QWidget(this);
    m_centralWidget->setObjectName(QStringLiteral("mainCentralWidget"));
    if (m_translucent) {
        // A border-image with a 20-pixel border width slices the image nine ways, stretching its
        // middle and keeping the 20-pixel shadow edges at any window size.
        m_centralWidget->setStyleSheet(
            QStringLiteral("QWidget#mainCentralWidget{border-width: %1px; border-image: url(:/image/main_window_shadow.png) %1;}")
                .arg(kShadowWidth));
    } else {
        m_centralWidget->setStyleSheet(
            QStringLiteral("QWidget#mainCentralWidget{border: %1px solid %2; background: #FFFFFF;}")
                .arg(kBorderWidth)
                .arg(QLatin1String(kBorderColour)));
    }
    outer->addWidget(m_centralWidget);

    m_innerLayout = new QVBoxLayout(m_centralWidget);
    m_innerLayout->setSpacing(0);
    // Keeps the caption and content inside the shadow band or the border, so they never paint over
    // it.
    const int m = frameMargin();
    m_innerLayout->setContentsMargins(m, m, m, m);

    m_captionLabel = new QLabel(m_centralWidget);
    m_captionLabel->setObjectName(QStringLiteral("mainCaptionTitle"));
    m_captionLabel->setStyleSheet(
        QStringLiteral("QLabel#mainCaptionTitle {color:#FFFFFF; background: qlineargradient(spread:pad,x1:0,y1:0,x2:1,y2:0,stop:0 %1,stop:1 %2); font-size: %3px; }")
            .arg(QLatin1String(kGradientStart), QLatin1String(kGradientStop))
            .arg(m_titleHeight / 2));
    m_captionLabel->setFixedHeight(m_titleHeight);
    // Indent 2*30/3+16 = 36 px pushes the caption text past the 20-px logo and its 10-px left
    // margin.
    m_captionLabel->setIndent(2 * m_titleHeight / 3 + 16);

    auto* captionLayout = new QHBoxLayout(m_captionLabel);
    captionLayout->setContentsMargins(10, 0, 6, 0);
    captionLayout->setSpacing(0);
    m_logoLabel = new QLabel(m_captionLabel);
    m_logoLabel->setPixmap(QPixmap(QStringLiteral(":/image/app_logo@2x.png")));
    m_logoLabel->setScaledContents(true);
    m_logoLabel->setMaximumSize(2 * m_titleHeight / 3, 2 * m_titleHeight / 3);
    captionLayout->addWidget(m_logoLabel);
    captionLayout->addStretch();
    m_closeBtn = new QPushButton(m_captionLabel);
    m_closeBtn->setObjectName(QStringLiteral("mainCaptionCloseBtn"));
    m_closeBtn->setStyleSheet(QStringLiteral(
        "QPushButton#mainCaptionCloseBtn { border: 0; background-color: rgba(255, 255, 255, 0);}"
        "QPushButton#mainCaptionCloseBtn:hover { background-color: rgb(255, 0, 0);}"));
    m_closeBtn->setIcon(QIcon(QStringLiteral(":/image/close.png")));
    m_closeBtn->setFocusPolicy(Qt::NoFocus);
    connect(m_closeBtn, &QPushButton::clicked, this, &BaseDialog::onCaptionCloseBtnClick);
    captionLayout->addWidget(m_closeBtn);
    m_innerLayout->addWidget(m_captionLabel);

    m_contentFrame = new QFrame(m_centralWidget);
    m_contentFrame->setObjectName(QStringLiteral("baseMainFrame"));
    m_contentFrame->setFrameShape(QFrame::NoFrame);
    // Appends, so any sheet the frame already carries is kept.
    m_contentFrame->setStyleSheet(m_contentFrame->styleSheet()
                                  + QStringLiteral("QFrame#baseMainFrame{ background-color: #FFFFFF; border: 0; }"));
    m_innerLayout->addWidget(m_contentFrame);
}

void BaseDialog::setMovable(bool movable)
{
    m_movable = movable;
}

void BaseDialog::setResizable(bool resizable)
{
    m_resizable = resizable;
    // Hover events only reach the dialog through children that track the
    // mouse, and the cursor shape has to follow the pointer over all of them.
    setMouseTracking(resizable);
    // findChildren only reaches widgets that exist now; showEvent repeats this for widgets added
    // later.
    for (QWidget* w : findChildren<QWidget*>())
        w->setMouseTracking(resizable);
}

void BaseDialog::showEvent(QShowEvent* e)
{
    // Forms are often built after setResizable(); their widgets need the
    // tracking too.
    if (m_resizable)
        setResizable(true);
    // Runs after the tracking pass so the widgets track the mouse before the dialog appears.
    QDialog::showEvent(e);
}

void BaseDialog::setDoubleClickMaximize(bool enable)
{
    m_doubleClickMaximize = enable;
}

void BaseDialog::setTitleVisible(bool visible)
{
    m_titleVisible = visible;
    m_captionLabel->setVisible(visible);
}

// The height is stored even when the caption is hidden, because the press and double-click
// handlers still measure their caption band from it. Example, h = 44: 22-px font, indent 45, 29-px
// logo and close button with a 14-px icon.
void BaseDialog::setTitleHeight(int h)
{
    m_titleHeight = h;
    if (!m_titleVisible)
        return;
    m_captionLabel->setStyleSheet(
        QStringLiteral("QLabel#mainCaptionTitle {color: %4; background-color: qlineargradient(spread:pad,x1:0,y1:0,x2:1,y2:0,stop:0 %1,stop:1 %2); font-size: %3px; }")
            .arg(QLatin1String(kGradientStart), QLatin1String(kGradientStop))
            .arg(h / 2)
            .arg(QLatin1String("#FFFFFF")));
    m_captionLabel->setFixedHeight(h);
    m_captionLabel->setIndent(2 * h / 3 + 16);
    m_logoLabel->setMaximumSize(2 * h / 3, 2 * h / 3);
    m_closeBtn->setIcon(QIcon(QStringLiteral(":/image/nav_close.png")));
    m_closeBtn->setIconSize(QSize(h / 3, h / 3));
    m_closeBtn->setFixedSize(2 * h / 3, 2 * h / 3);
}

// A subclass may give the content frame its own form's name so the form's
// style sheet applies to it; the base's rules follow that name.
QString BaseDialog::frameSelector() const
{
    // Example: a content frame named "FailedMessageBox" gives "QFrame#FailedMessageBox".
    return QStringLiteral("QFrame#") + m_contentFrame->objectName();
}

// With a caption only the content frame's bottom corners and the caption's top corners are
// rounded, so the two join squarely; without one all four frame corners are rounded.
void BaseDialog::setRadius(int r)
{
    // Rounded corners and the drop shadow need see-through pixels.
    if (!m_translucent)
        return;
    m_centralWidget->setAttribute(Qt::WA_TranslucentBackground);
    QString style;
    if (m_titleVisible) {
        style = frameSelector()
                + QStringLiteral("{ border-bottom-left-radius: %1px; border-bottom-right-radius: %1px; } ").arg(r);
        m_captionLabel->setStyleSheet(
            m_captionLabel->styleSheet()
            + QStringLiteral("QLabel#mainCaptionTitle { border-top-left-radius: %1px; border-top-right-radius: %1px; } ").arg(r));
    } else {
        style = frameSelector() + QStringLiteral("{ border-radius: %1px; }").arg(r);
    }
    // Added to the shadow image rule, which must stay.
    m_centralWidget->setStyleSheet(m_centralWidget->styleSheet() + style);

    // Each call installs a new effect; Qt deletes any effect the widget already had.
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(30);
    shadow->setColor(QColor(200, 200, 200, 255));
    shadow->setOffset(0, 4);
    setGraphicsEffect(shadow);
}

// Example: a 460x247 content frame, a 20-px margin and a hidden caption give a 500x287 window,
// which is then centred.
void BaseDialog::fitToContent()
{
    QSize s = m_contentFrame->size();
    s += QSize(2 * frameMargin(), 2 * frameMargin());
    if (m_titleVisible)
        s.rheight() += m_captionLabel->height();
    resize(s);
    centreOnParent();
}

// Example: a 500x287 window and a parent centred at (960, 540) on screen move to (710, 397). With
// no parent, or onScreen set, the first screen's centre is used; with no screens the window stays
// put.
void BaseDialog::centreOnParent(bool onScreen)
{
    QWidget* parent = parentWidget();
    QPoint centre;
    if (parent && !onScreen) {
        centre = parent->mapToGlobal(parent->rect().center());
    } else {
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.isEmpty())
            return;
        centre = screens.first()->geometry().center();
    }
    move(centre - QPoint(width() / 2, height() / 2));
}

// A maximised window drops the shadow band so its content reaches the screen edges; restoring
// brings the band back. The signal carries the new state.
void BaseDialog::maximizedOrNormalWindow()
{
    if (isMaximized()) {
        const int m = frameMargin();
        m_innerLayout->setContentsMargins(m, m, m, m);
        showNormal();
        emit windowShowState(false);
    } else {
        m_innerLayout->setContentsMargins(0, 0, 0, 0);
        showMaximized();
        emit windowShowState(true);
    }
}

void BaseDialog::minimizedWindow()
{
    showMinimized();
}

void BaseDialog::onCaptionCloseBtnClick()
{
    close();
}

// Corners are tested first so a point near two edges gets both bits. Example: geometry from x 100
// to 599 and the pointer at x 590 gives EdgeRight, since 590 > 579.
int BaseDialog::edgesAt(const QPoint& gp) const
{
    const QRect g = geometry();
    const bool right = gp.x() > g.right() - kPressZone;
    const bool bottom = gp.y() > g.bottom() - kPressZone;
    const bool left = gp.x() < g.left() + kPressZone;
    const bool top = gp.y() < g.top() + kPressZone;
    if (right && bottom)
        return EdgeRight | EdgeBottom;
    if (left && top)
        return EdgeLeft | EdgeTop;
    if (right && top)
        return EdgeRight | EdgeTop;
    if (left && bottom)
        return EdgeLeft | EdgeBottom;
    if (right)
        return EdgeRight;
    if (bottom)
        return EdgeBottom;
    if (left)
        return EdgeLeft;
    if (top)
        return EdgeTop;
    return 0;
}

void BaseDialog::updateCursorShape(const QPoint& gp)
{
    const QRect g = geometry();
    const bool right = gp.x() > g.right() - kPressZone;
    const bool bottom = gp.y() > g.bottom() - kPressZone;
    const bool left = gp.x() < g.left() + kPressZone;
    const bool top = gp.y() < g.top() + kPressZone;
    Qt::CursorShape shape = Qt::ArrowCursor;
    if ((right && bottom) || (left && top))
        shape = Qt::SizeFDiagCursor;
    else if ((right && top) || (left && bottom))
        shape = Qt::SizeBDiagCursor;
    else if (gp.x() > g.right() - kHoverZoneRB || left)
        shape = Qt::SizeHorCursor;
    else if (gp.y() > g.bottom() - kHoverZoneRB || top)
        shape = Qt::SizeVerCursor;
    setCursor(shape);
}

// Works from the geometry at the press plus the total movement since then, so small steps never
// accumulate rounding. Example for a left edge: press geometry 100 to 599, minW 300, pointer moved
// right by 300: left would be 400, but is held at 599 - 300 + 1 = 300, leaving exactly 300 pixels
// of width.
void BaseDialog::resizeTo(const QPoint& gp)
{
    const QPoint d = gp - m_pressPos;
    const int minW = m_contentFrame->minimumWidth() + 2 * frameMargin();
    const int minH = m_contentFrame->minimumHeight() + 2 * frameMargin();
    QRect r = m_pressGeometry;
    if (m_resizeEdges & EdgeRight)
        r.setWidth(qMax(minW, r.width() + d.x()));
    if (m_resizeEdges & EdgeBottom)
        r.setHeight(qMax(minH, r.height() + d.y()));
    if (m_resizeEdges & EdgeLeft)
        r.setLeft(qMin(r.left() + d.x(), r.right() - minW + 1));
    if (m_resizeEdges & EdgeTop)
        r.setTop(qMin(r.top() + d.y(), r.bottom() - minH + 1));
    if (m_resizeEdges)
        setGeometry(r);
}

// Example: available bottom 1039 and a wanted top of 1000 give 989, so 50 pixels of window stay on
// screen; a top above -49 is set to -40.
void BaseDialog::dragTo(const QPoint& gp)
{
    QPoint p = gp - m_dragOffset;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen) {
        // Keep a grip of the window reachable: never fully off the bottom or
        // the right, at least 50 pixels visible on the left, top not hidden.
        const QRect a = screen->availableGeometry();
        if (p.y() + 50 > a.bottom())
            p.setY(a.bottom() - 50);
        if (p.x() + 50 >= a.right())
            p.setX(a.right() - 50);
        if (width() + p.x() < 51)
            p.setX(50 - width());
        if (p.y() + 50 < 1)
            p.setY(-40);
    }
    move(p);
    // The window system may place the window elsewhere; keep following the
    // cursor from where it really is.
    m_dragOffset += p - pos();
}

// Only dialogs with a shadow frame react. A resize on the edges takes precedence; otherwise a
// press in the top band, caption height plus frame margin in widget coordinates (30 + 20 = 50 px
// by default), starts a drag.
void BaseDialog::mousePressEvent(QMouseEvent* e)
{
    if (m_shadowFrame && e->button() == Qt::LeftButton) {
        const QPoint gp = e->globalPos();
        // A maximised window has no edges to pull.
        if (m_resizable && !isMaximized()) {
            const int edges = edgesAt(gp);
            if (edges) {
                m_resizing = true;
                m_resizeEdges = edges;
                m_pressPos = gp;
                m_pressGeometry = geometry();
            }
        }
        if (!m_resizing && !isMaximized() && m_movable && e->pos().y() < m_titleHeight + frameMargin()) {
            m_dragging = true;
            // The offset from the window's top-left to the pointer, kept so the window does not
            // jump to the pointer during the drag.
            m_dragOffset = gp - geometry().topLeft();
        }
    }
    // Accepted here but still handed to QDialog, so its own press handling runs.
    e->accept();
    QDialog::mousePressEvent(e);
}

// Move events without a held button only arrive through the mouse tracking that setResizable
// switches on.
void BaseDialog::mouseMoveEvent(QMouseEvent* e)
{
    if (m_shadowFrame) {
        const QPoint gp = e->globalPos();
        if (m_resizable && !isMaximized())
            updateCursorShape(gp);
        if (m_resizing)
            resizeTo(gp);
        else if (m_dragging && m_movable)
            dragTo(gp);
    }
    e->accept();
    QDialog::mouseMoveEvent(e);
}

void BaseDialog::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_shadowFrame) {
        m_dragging = false;
        m_resizing = false;
    }
    e->accept();
    QDialog::mouseReleaseEvent(e);
}

// A maximised window has no frame margin, so only the caption height counts.
void BaseDialog::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (m_shadowFrame && m_doubleClickMaximize) {
        const int limit = isMaximized() ? m_titleHeight : m_titleHeight + frameMargin();
        if (e->pos().y() < limit)
            maximizedOrNormalWindow();
    }
    e->accept();
    QDialog::mouseDoubleClickEvent(e);
}

// A release that goes to another window would never reach mouseReleaseEvent; clearing both here
// stops a drag or resize from carrying on.
void BaseDialog::focusOutEvent(QFocusEvent* e)
{
    m_dragging = false;
    m_resizing = false;
    QDialog::focusOutEvent(e);
}

// QDialog would close the dialog on Escape and choose the default button on Return or Enter;
// swallowing these keys leaves closing to the dialog's own buttons.
void BaseDialog::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        e->accept();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

// Minimising and restoring makes the window system raise it above other applications' windows.
void BaseDialog::bringToFront(QWidget* window)
{
    if (!window || !window->isVisible())
        return;
    const bool wasMaximized = window->isMaximized();
    window->showMinimized();
    // showNormal() alone would drop a maximised window to its normal size.
    if (wasMaximized)
        window->showMaximized();
    else
        window->showNormal();
}
