/*
 * Start page built from a designer form. Its four tile buttons re-emit their clicks as signals
 * that the main window turns into page switches. The two video tiles also accept dropped files
 * through an event filter on the tiles. A drop uses only the first URL, checks it is a video,
 * opens it on the matching page singleton and then switches the main window to that page.
 */
#include "HomePage.h"
#include "ui_HomePage.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "MainWindow.h"
#include "base/OutputNaming.h"
#include "pages/AddHomePage.h"
#include "pages/RemoveHomePage.h"
#include "uikit/AutoCloseFloatTip.h"

HomePage::HomePage(QWidget* parent)
    : QWidget(parent), ui(new Ui::HomePage)
{
    ui->setupUi(this);
    // The filter sits on the tiles themselves so this page, not the buttons, handles their drag
    // and drop events.
    for (QPushButton* tile : {ui->videoRemoveBtn, ui->videoAddBtn}) {
        tile->setAcceptDrops(true);
        tile->installEventFilter(this);
    }
    connect(ui->videoRemoveBtn, &QPushButton::clicked, this, &HomePage::sVideoRemoveMark);
    connect(ui->videoAddBtn, &QPushButton::clicked, this, &HomePage::sVideoAddMark);
    connect(ui->imageRemoveBtn, &QPushButton::clicked, this, &HomePage::sImageRemoveMark);
    connect(ui->imageAddBtn, &QPushButton::clicked, this, &HomePage::sImageAddMark);
}

HomePage::~HomePage()
{
    delete ui;
}

void HomePage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

bool HomePage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->videoRemoveBtn || watched == ui->videoAddBtn) {
        if (event->type() == QEvent::DragEnter) {
            // Every drag is accepted without looking at its contents; the type check happens at
            // drop, where a non-video file gets a tip.
            static_cast<QDragEnterEvent*>(event)->acceptProposedAction();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            const QList<QUrl> urls = static_cast<QDropEvent*>(event)->mimeData()->urls();
            // A drop without URLs, such as plain text, is consumed with no feedback.
            if (urls.isEmpty())
                return true;
            // When several files are dropped, only the first one is used.
            const QString path = urls.first().toLocalFile();
            if (!OutputNaming::isVideoFile(path)) {
                AutoCloseFloatTip::showAddVideoTip();
                return true;
            }
            // May be null if no main window exists yet; the file is still opened on its page, only
            // the page switch is skipped.
            MainWindow* window = MainWindow::instance();
            if (watched == ui->videoRemoveBtn) {
                RemoveHomePage::instance()->openFile(path);
                if (window)
                    window->on_menuRemoveBtn_clicked();
            } else {
                AddHomePage::instance()->openFile(path);
                if (window)
                    window->on_menuAddBtn_clicked();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
