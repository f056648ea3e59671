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
    emit sOpenFile(path);
}

void VideoHomePage::openFiles(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    Config::instance()->setOpenVideoDir(QFileInfo(paths.first()).absolutePath());
    emit sOpenFiles(paths);
}

void VideoHomePage::on_pushButton_clicked()
{
    QString dir = Config::instance()->openVideoDir();
    if (dir.isEmpty() || !folderExists(dir))
        dir = QStandardPaths::writableLocation(m_look.photos ? QStandardPaths::PicturesLocation
                                                             : QStandardPaths::MoviesLocation);
    if (m_look.photos) {
        openFiles(QFileDialog::getOpenFileNames(this, tr("Open file"), dir,
                                                tr("Image Files (%1)").arg(OutputNaming::imagePatterns())));
        return;
    }
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Open file"), dir,
        tr("Video Files (%1)").arg(OutputNaming::videoPatterns()));
    if (path.isEmpty())
        return;
    openFile(path);
}

void VideoHomePage::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void VideoHomePage::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    if (m_look.photos) {
        QStringList photos;
        for (const QUrl& url : urls)
            if (OutputNaming::isImageFile(url.toLocalFile()))
                photos << url.toLocalFile();
        if (photos.isEmpty())
            AutoCloseFloatTip::showBadImageTip();
        openFiles(photos);
        return;
    }
    const QString path = urls.first().toLocalFile();
    if (!OutputNaming::isVideoFile(path)) {
        AutoCloseFloatTip::showAddVideoTip();
        return;
    }
    openFile(path);
}
