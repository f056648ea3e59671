#include "VideoHomePage.h"
#include "ui_VideoHomePage.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QPixmap>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

#include "app/Config.h"
#include "app/DesktopUtils.h"
#include "base/OutputNaming.h"
#include "uikit/AutoCloseFloatTip.h"

VideoHomePage::VideoHomePage(const Look& look, QWidget* parent)
    : QFrame(parent), m_look(look), ui(new Ui::VideoHomePage)
{
    ui->setupUi(this);
    ui->pictureLabel->setPixmap(QPixmap(QString::fromLatin1(look.picture)));
    retranslate();
}

VideoHomePage::~VideoHomePage()
{
    delete ui;
}

void VideoHomePage::retranslate()
{
    ui->headingLabel->setText(QCoreApplication::translate(m_look.context, m_look.title));
    ui->introLabel->setText(QCoreApplication::translate(m_look.context, m_look.intro));
}

void VideoHomePage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslate();
    }
    QFrame::changeEvent(event);
}

void VideoHomePage::openFile(QString path)
{
    Config::instance()->setOpenVideoDir(QFileInfo(path).absolutePath());
    emit sOpenFile(path, QStringList());
}

void VideoHomePage::openFiles(const QStringList& paths)
{
    QStringList more = paths;
    const auto first = std::find_if(more.begin(), more.end(), &OutputNaming::isVideoFile);
    if (first == more.end()) {
        AutoCloseFloatTip::showAddVideoTip();
        return;
    }
    const QString path = *first;
    more.erase(first);
    Config::instance()->setOpenVideoDir(QFileInfo(path).absolutePath());
    emit sOpenFile(path, more);
}

void VideoHomePage::on_pushButton_clicked()
{
    QString dir = Config::instance()->openVideoDir();
    if (dir.isEmpty() || !folderExists(dir))
        dir = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    const QStringList paths = QFileDialog::getOpenFileNames(
        this, tr("Open file"), dir,
        tr("Video Files (%1)").arg(OutputNaming::videoPatterns()));
    if (paths.isEmpty())
        return;
    openFiles(paths);
}

void VideoHomePage::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void VideoHomePage::dropEvent(QDropEvent* event)
{
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    if (event->mimeData()->urls().isEmpty())
        return;
    openFiles(paths);
}
