/*
 * Shows short self-closing messages. showTip closes the earlier tip of the same kind. It then
 * creates a frameless, translucent dialog that deletes itself when its three-second timer closes
 * it. The dialog is centred horizontally and placed a little above the middle of the main window,
 * or of the primary screen when no window is found.
 */
#include "AutoCloseFloatTip.h"
#include "ui_AutoCloseFloatTip.h"

#include "app/DesktopUtils.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace {
// Set by setMainWindow; as a QPointer it reads null once that window is deleted, and mainWindow()
// then searches for another.
QPointer<QWidget> g_mainWindow;
// The tip on screen for each message; cleared when a tip is deleted.
QPointer<AutoCloseFloatTip> g_tips[AutoCloseFloatTip::KindCount];
}  // namespace

AutoCloseFloatTip::AutoCloseFloatTip(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::AutoCloseFloatTip)
    , m_closeTimer(new QTimer(this))
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // A closed tip is never shown again.
    setAttribute(Qt::WA_DeleteOnClose);

    m_closeTimer->setSingleShot(true);
    m_closeTimer->setInterval(3000);
    connect(m_closeTimer, &QTimer::timeout, this, &QWidget::close);
    m_closeTimer->start();
}

AutoCloseFloatTip::~AutoCloseFloatTip()
{
    delete ui;
}

void AutoCloseFloatTip::setText(const QString& text)
{
    ui->msgText->setText(text);
}

QString AutoCloseFloatTip::text() const
{
    return ui->msgText->text();
}

void AutoCloseFloatTip::setMainWindow(QWidget* window)
{
    g_mainWindow = window;
}

// Tries the registered window first, then the active window unless it is a tip itself. After that
// it takes the first visible parentless top-level that is not a tip, popup or tooltip. It returns
// null when none qualifies.
QWidget* AutoCloseFloatTip::mainWindow()
{
    if (g_mainWindow)
        return g_mainWindow;
    QWidget* active = QApplication::activeWindow();
    if (active && !qobject_cast<AutoCloseFloatTip*>(active))
        return active;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !w->parentWidget() && !qobject_cast<AutoCloseFloatTip*>(w)
            && !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip))
            return w;
    }
    return nullptr;
}

void AutoCloseFloatTip::showAreaLimitTip()
{
    showTip(AreaLimit, tr("You can select 10 areas at most."));
}

void AutoCloseFloatTip::showAddVideoTip()
{
    showTip(AddVideo, tr("Please add a video!"));
}

void AutoCloseFloatTip::showComingSoonTip()
{
    showTip(ComingSoon, tr("New Features are coming soon..."));
}

void AutoCloseFloatTip::showNoAreaTip()
{
    showTip(NoArea, tr("No area covers the picture."));
}

void AutoCloseFloatTip::showCannotOpenTip()
{
    showTip(CannotOpen, tr("This file cannot be opened as a video."));
}

void AutoCloseFloatTip::showBadImageTip()
{
    showTip(BadImage, tr("This image cannot be opened."));
}

void AutoCloseFloatTip::showTip(Kind kind, const QString& text)
{
    // One tip of a kind at a time: showing the same message twice replaces the first tip instead
    // of stacking them.
    if (g_tips[kind]) {
        g_tips[kind]->close();
        g_tips[kind] = nullptr;
    }

    QWidget* main = mainWindow();
    // Without any window the tip centres on the primary screen instead.
    QRect area;
    if (main) {
        area = QRect(QPoint(0, 0), main->size());
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }

    // Parented to the main window, so Qt deletes it with that window; with no window it is a
    // top-level dialog.
    auto* tip = new AutoCloseFloatTip(main);
    g_tips[kind] = tip;
    tip->setText(text);
    // Measure with the font the style sheet gives the label.
    tip->ensurePolished();
    tip->adjustSize();
    const int t = textWidth(tip->ui->msgText->font(), text);
    // Centred on the text's width rather than the dialog's. For example, an 800x600 window and
    // 200-pixel text give x = 300, y = 270.
    const QPoint local((area.width() - t) / 2, area.height() / 2 - 30);
    tip->move(main ? main->mapToGlobal(local) : area.topLeft() + local);
    tip->show();
}
