#include "RemoveHomePage.h"
#include "ui_RemoveHomePage.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QStandardPaths>
#include <QUrl>

#include "base/OutputNaming.h"
#include "app/Config.h"
#include "app/DesktopUtils.h"
#include "uikit/AutoCloseFloatTip.h"

static RemoveHomePage* s_instance = nullptr;

RemoveHomePage::RemoveHomePage(QWidget* parent)
    : QFrame(parent), ui(new Ui::RemoveHomePage)
{
    ui->setupUi(this);
    s_instance = this;
}

RemoveHomePage::~RemoveHomePage()
{
    if (s_instance == this)
        s_instance = nullptr;
    delete ui;
}

RemoveHomePage* RemoveHomePage::instance()
{
    return s_instance;
}

void RemoveHomePage::openFile(QString path)
{
    Config::instance()->setOpenVideoDir(QFileInfo(path).absolutePath());
    emit sOpenFile(path);
}

void RemoveHomePage::on_pushButton_clicked()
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

void RemoveHomePage::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void RemoveHomePage::dropEvent(QDropEvent* event)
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
