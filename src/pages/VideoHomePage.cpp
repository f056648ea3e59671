#include "VideoHomePage.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QStandardPaths>
#include <QUrl>

#include "app/Config.h"
#include "app/DesktopUtils.h"
#include "base/OutputNaming.h"
#include "uikit/AutoCloseFloatTip.h"

VideoHomePage::VideoHomePage(QWidget* parent)
    : QFrame(parent)
{
}

void VideoHomePage::openFile(QString path)
{
    Config::instance()->setOpenVideoDir(QFileInfo(path).absolutePath());
    emit sOpenFile(path);
}

void VideoHomePage::on_pushButton_clicked()
{
    QString dir = Config::instance()->openVideoDir();
    if (dir.isEmpty() || !folderExists(dir))
        dir = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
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
    const QString path = urls.first().toLocalFile();
    if (!OutputNaming::isVideoFile(path)) {
        AutoCloseFloatTip::showAddVideoTip();
        return;
    }
    openFile(path);
}
