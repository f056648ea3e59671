/*
 * Serves as the shared landing page, where a Look supplies the picture, the translation context
 * and texts, and whether photos or videos are taken. Files come from the add button's dialog or
 * from a drop and pass through openFiles. They leave as sOpenFile, carrying the first usable file
 * and the rest, and that file's folder is saved in Config for the next dialog.
 */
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
    // The picture path is taken as Latin-1 text from the Look.
    ui->pictureLabel->setPixmap(QPixmap(QString::fromLatin1(look.picture)));
    retranslate();
}

VideoHomePage::~VideoHomePage()
{
    delete ui;
}

void VideoHomePage::retranslate()
{
    // The Look's texts are looked up with its own context, so each landing page translates its own
    // title and intro.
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
    // A single opened file brings no others along.
    emit sOpenFile(path, QStringList());
}

bool VideoHomePage::takes(const QString& path) const
{
    return m_look.photos ? OutputNaming::isImageFile(path) : OutputNaming::isVideoFile(path);
}

void VideoHomePage::openFiles(const QStringList& paths)
{
    QStringList more = paths;
    // Photos come without the other files of a drop; a video batch keeps
    // them, so Start can say why each is left out.
    if (m_look.photos)
        more.erase(std::remove_if(more.begin(), more.end(), [this](const QString& p) { return !takes(p); }),
                   more.end());
    // For example, a video page given notes.txt, a.mp4 and b.mov opens a.mp4 with notes.txt and
    // b.mov along. A photo page given notes.txt, x.png and y.jpg first drops notes.txt, then opens
    // x.png with y.jpg.
    const auto first = std::find_if(more.begin(), more.end(), [this](const QString& p) { return takes(p); });
    if (first == more.end()) {
        // With no usable file the tip names what this page takes, and nothing opens.
        if (m_look.photos)
            AutoCloseFloatTip::showBadImageTip();
        else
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
    // A remembered folder that no longer exists falls back to the user's Pictures or Movies
    // folder, matching the page's kind.
    if (dir.isEmpty() || !folderExists(dir))
        dir = QStandardPaths::writableLocation(m_look.photos ? QStandardPaths::PicturesLocation
                                                             : QStandardPaths::MoviesLocation);
    const QString filter = m_look.photos ? tr("Image Files (%1)").arg(OutputNaming::imagePatterns())
                                         : tr("Video Files (%1)").arg(OutputNaming::videoPatterns());
    const QStringList paths = QFileDialog::getOpenFileNames(this, tr("Open file"), dir, filter);
    // Cancelling the dialog gives an empty list, and nothing happens.
    if (paths.isEmpty())
        return;
    openFiles(paths);
}

void VideoHomePage::dragEnterEvent(QDragEnterEvent* event)
{
    // Every drag is accepted, and the file kinds are checked only at the drop.
    event->acceptProposedAction();
}

void VideoHomePage::dropEvent(QDropEvent* event)
{
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    // A drop with no URLs is ignored. One whose URLs are all non-local still reaches openFiles
    // with an empty list, which shows the tip.
    if (event->mimeData()->urls().isEmpty())
        return;
    openFiles(paths);
}
