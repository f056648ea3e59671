/*
 * Short-lived frameless tips that show one of a fixed set of messages and close themselves after
 * three seconds. Each static show function goes through showTip(), which replaces any open tip of
 * the same kind, parents the new tip to the window from mainWindow() and centres it. g_tips keeps
 * at most one tip per kind through QPointer, which turns null when a tip is deleted on close. A
 * tip remembers its kind, so a language change resets its text and position.
 */
#include "AutoCloseFloatTip.h"
#include "ui_AutoCloseFloatTip.h"

#include "app/DesktopUtils.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace {
// Set by setMainWindow(); as a QPointer it turns null when that window is destroyed, and
// mainWindow() then falls back.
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
    // Started in the constructor, so the three seconds count from creation, not from show().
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

QWidget* AutoCloseFloatTip::mainWindow()
{
    if (g_mainWindow)
        return g_mainWindow;
    // Fallback order: the active window unless it is itself a tip, then the first visible
    // parentless top-level that is not a tip, popup or tooltip. With none found the tip becomes a
    // top-level window.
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

QString AutoCloseFloatTip::kindText(Kind kind)
{
    switch (kind) {
    case AreaLimit: return tr("You can select 10 areas at most.");
    case AddVideo: return tr("Please add a video!");
    case ComingSoon: return tr("New Features are coming soon...");
    case NoArea: return tr("No area covers the picture.");
    case CannotOpen: return tr("This file cannot be opened as a video.");
    case BadImage: return tr("This image cannot be opened.");
    case NoWatermark: return tr("No watermark found");
    // KindCount only sizes g_tips; it maps to an empty string.
    case KindCount: break;
    }
    return QString();
}

void AutoCloseFloatTip::showAreaLimitTip()
{
    showTip(AreaLimit);
}

void AutoCloseFloatTip::showNoWatermarkTip()
{
    showTip(NoWatermark);
}

void AutoCloseFloatTip::showAddVideoTip()
{
    showTip(AddVideo);
}

void AutoCloseFloatTip::showComingSoonTip()
{
    showTip(ComingSoon);
}

void AutoCloseFloatTip::showNoAreaTip()
{
    showTip(NoArea);
}

void AutoCloseFloatTip::showCannotOpenTip()
{
    showTip(CannotOpen);
}

void AutoCloseFloatTip::showBadImageTip()
{
    showTip(BadImage);
}

void AutoCloseFloatTip::showTip(Kind kind)
{
    if (g_tips[kind]) {
        // close() deletes the old tip through WA_DeleteOnClose; clearing the slot at once frees it
        // for the new tip.
        g_tips[kind]->close();
        g_tips[kind] = nullptr;
    }
    auto* tip = new AutoCloseFloatTip(mainWindow());
    g_tips[kind] = tip;
    tip->m_kind = kind;
    tip->setText(kindText(kind));
    tip->place();
    tip->show();
}

void AutoCloseFloatTip::place()
{
    QWidget* main = parentWidget();
    // Without any window the tip centres on the primary screen instead.
    QRect area;
    if (main) {
        area = QRect(QPoint(0, 0), main->size());
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    // Measure with the font the style sheet gives the label.
    ensurePolished();
    adjustSize();
    const int t = textWidth(ui->msgText->font(), text());
    // The text width, not the dialog width, is centred. An 800-pixel-wide area and 200-pixel text
    // give x = 300; a 600-pixel height gives y = 270, 30 above the middle.
    const QPoint local((area.width() - t) / 2, area.height() / 2 - 30);
    // Offsets are mapped from the parent to the screen; without a parent they are added to the
    // screen area's top-left.
    move(main ? main->mapToGlobal(local) : area.topLeft() + local);
}

void AutoCloseFloatTip::changeEvent(QEvent* event)
{
    // Only tips whose kind was set by showTip() are retranslated; m_kind then indexes kindText().
    if (event->type() == QEvent::LanguageChange && m_kind >= 0) {
        setText(kindText(Kind(m_kind)));
        place();
    }
    QDialog::changeEvent(event);
}
