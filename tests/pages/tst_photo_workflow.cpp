// The photo workflows as a user drives them: photos dropped on the landing
// page, the first shown still without player controls, boxes marked on it,
// the live result, and Start making one job per photo with the boxes
// carried over by size.
#include <QDir>
#include <QMimeData>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QtTest>

#include "../jobs/PhotoKit.h"
#include "RequireChild.h"
#include "TestHome.h"
#include "app/StoragePath.h"
#include "base/Letterbox.h"
#include "common/FunctionTransfer.h"
#include "jobs/ImageEdit.h"
#include "jobs/JobQueue.h"
#include "pages/PhotoAddPage.h"
#include "pages/PhotoRemovePage.h"
#include "player/VideoPlayer.h"
#include "preview/ContainerWd.h"
#include "preview/PlayerWd.h"
#include "preview/TContainer.h"
#include "uikit/AutoCloseFloatTip.h"

namespace {
const QSize kFirst(640, 480);
const QRect kLogo(420, 390, 160, 48);

void dropFiles(QWidget* target, const QStringList& paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls << QUrl::fromLocalFile(p);
    data.setUrls(urls);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// Closes each modal dialog (the success box) as it appears.
class DialogCloser : public QObject
{
public:
    DialogCloser()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                seen << modal->metaObject()->className();
                if (auto* close = modal->findChild<QPushButton*>("closeBtn"))
                    QTimer::singleShot(0, close, &QPushButton::click);
            }
        });
        m_timer.start(30);
    }
    QStringList seen;

private:
    QTimer m_timer;
};
} // namespace

class TestPhotoWorkflow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void removalOverABatch();
    void batchLearnsTheSharedWatermark();
    void additionOverABatch();
    void videosAreNotTaken();

private:
    // Two photos with the logo, the second twice the first's size; returns
    // their paths and their clean pictures.
    QStringList makePhotos(QVector<QImage>* clean);
    void drawOn(ContainerWd* layer, const QRect& rect);
    QWidget* showPage(QWidget* page);

    QTemporaryDir m_dir;
};

void TestPhotoWorkflow::initTestCase()
{
    FunctionTransfer::init(QThread::currentThreadId());
    VideoPlayer::initLibraries();
    StoragePath::instance()->setUseSourcePath(true);
}

QStringList TestPhotoWorkflow::makePhotos(QVector<QImage>* clean)
{
    QStringList paths;
    for (int scale : {1, 2}) {
        const QImage picture = PhotoKit::photo(kFirst * scale, 20 + scale);
        const QRect logo(kLogo.topLeft() * scale, kLogo.size() * scale);
        const QString path = m_dir.filePath(QString("photo%1-%2.png").arg(scale).arg(paths.size() + clean->size()));
        PhotoKit::withLogo(picture, logo, 1.0).save(path);
        *clean << picture;
        paths << path;
    }
    return paths;
}

QWidget* TestPhotoWorkflow::showPage(QWidget* page)
{
    auto* window = new QWidget;
    window->resize(1100, 700);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    AutoCloseFloatTip::setMainWindow(window);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qFatal("window not shown");
    return window;
}

void TestPhotoWorkflow::drawOn(ContainerWd* layer, const QRect& rect)
{
    // The bar hidden for a photo gives its room to the picture first.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const Letterbox fit(layer->getVideoSize(), layer->size());
    const QPoint from = fit.toDisplay(rect.topLeft());
    const QPoint to = fit.toDisplay(rect.bottomRight() + QPoint(1, 1));
    QTest::mousePress(layer, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(layer, (from + to) / 2);
    QTest::mouseMove(layer, to);
    QTest::mouseRelease(layer, Qt::LeftButton, Qt::NoModifier, to);
}

void TestPhotoWorkflow::removalOverABatch()
{
    QVector<QImage> clean;
    const QStringList photos = makePhotos(&clean);
    auto* page = new PhotoRemovePage;
    std::unique_ptr<QWidget> window(showPage(page));
    dropFiles(requireChild<QWidget>(page, "photoRemoveHomePage"), photos);
    QCOMPARE(requireChild<QStackedWidget>(page, "stackedWidget")->currentIndex(), 1);

    // The first photo, still, in its own pixels; no player controls.
    auto* panel = page->findChild<PlayerWd*>();
    ContainerWd* layer = panel->container();
    QVERIFY(panel->showsPicture());
    QCOMPARE(layer->getVideoSize(), kFirst);
    QVERIFY(!requireChild<QSlider>(panel, "playSlider")->isVisible());
    QVERIFY(!requireChild<QWidget>(page, "findBtn")->isVisible());
    QVERIFY(panel->shownFrame());

    drawOn(layer, kLogo.adjusted(-4, -4, 4, 4));
    QCOMPARE(layer->widgetCount(), 1);
    QCOMPARE(layer->getRects().size(), 1);
    const QRect marked = layer->getRects().first();
    QVERIFY2(marked.contains(kLogo), qPrintable(QString("%1,%2 %3x%4").arg(marked.x()).arg(marked.y()).arg(marked.width()).arg(marked.height())));

    // The live result shows the photo cleaned, as the job will write it.
    const std::shared_ptr<VideoFrame> before = panel->shownFrame();
    requireChild<QPushButton>(page, "previewBtn")->click();
    QVERIFY(panel->shownFrame() != before);
    const int w = panel->shownFrame()->width;
    const QPoint inLogo = kLogo.center(); // on the bar
    const int beforeLuma = before->buffer[inLogo.y() * w + inLogo.x()];
    const int afterLuma = panel->shownFrame()->buffer[inLogo.y() * w + inLogo.x()];
    QVERIFY2(beforeLuma > 200 && afterLuma < beforeLuma - 20, qPrintable(QString("%1 -> %2").arg(beforeLuma).arg(afterLuma)));

    DialogCloser closer;
    QSignalSpy finished(JobQueue::instance(), &JobQueue::sFinished);
    requireChild<QPushButton>(page, "startBtn")->click();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 30000);
    QTRY_VERIFY(!page->isProcessing());
    for (int i = 0; i < 2; ++i) {
        const JobResult result = finished.at(i).at(1).value<JobResult>();
        QCOMPARE(result.state, JobState::Succeeded);
        // Beside its source, the source's format, a free name.
        QCOMPARE(QFileInfo(result.outputPath).absolutePath(), QFileInfo(photos[i]).absolutePath());
        QVERIFY(result.outputPath.endsWith("(1).png"));
        const QImage out(result.outputPath);
        QCOMPARE(out.size(), clean[i].size());
        // The area marked on the first photo covers the logo on the second
        // too, scaled with it: the logo's white is gone.
        const QRect logo(kLogo.topLeft() * (i + 1), kLogo.size() * (i + 1));
        const double psnr = PhotoKit::psnr(out, clean[i], logo);
        QVERIFY2(psnr > 15, qPrintable(QString("photo %1: %2 dB").arg(i).arg(psnr)));
    }
    QTRY_VERIFY(closer.seen.contains("RemoveSuccessMessageBox"));
}

void TestPhotoWorkflow::batchLearnsTheSharedWatermark()
{
    // Eight photos of one size under one see-through logo: Start learns it
    // from all of them and takes it out, far closer to the clean pictures
    // than inpainting each photo alone gets.
    constexpr int kBatch = 8;
    QTemporaryDir dir;
    QVector<QImage> clean;
    QStringList photos;
    for (int i = 0; i < kBatch; ++i) {
        clean << PhotoKit::photo(kFirst, 300 + i);
        photos << dir.filePath(QString("stock%1.png").arg(i));
        QVERIFY(PhotoKit::withLogo(clean.last(), kLogo, 0.45).save(photos.last()));
    }
    auto* page = new PhotoRemovePage;
    std::unique_ptr<QWidget> window(showPage(page));
    dropFiles(requireChild<QWidget>(page, "photoRemoveHomePage"), photos);
    ContainerWd* layer = page->findChild<PlayerWd*>()->container();
    drawOn(layer, kLogo.adjusted(-4, -4, 4, 4));
    QCOMPARE(layer->widgetCount(), 1);

    DialogCloser closer;
    QSignalSpy finished(JobQueue::instance(), &JobQueue::sFinished);
    requireChild<QPushButton>(page, "startBtn")->click();
    QVERIFY(page->isProcessing());
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), kBatch, 60000);
    double unblended = 0, inpainted = 0, worst = 99;
    for (int i = 0; i < kBatch; ++i) {
        const JobResult result = finished.at(i).at(1).value<JobResult>();
        QCOMPARE(result.state, JobState::Succeeded);
        const double psnr = PhotoKit::psnr(QImage(result.outputPath), clean[i], kLogo);
        QImage alone = QImage(photos[i]).convertToFormat(QImage::Format_RGB32);
        ImageEdit::removeAreas(alone, {DelogoArea(layer->getRects().first())}, nullptr);
        const double alonePsnr = PhotoKit::psnr(alone, clean[i], kLogo);
        qInfo("photo %d: %.1f dB, inpainted alone %.1f dB", i, psnr, alonePsnr);
        unblended += psnr;
        inpainted += alonePsnr;
        worst = std::min(worst, psnr);
    }
    // Measured on these photos: 23 to 25 dB against 14 to 23 dB alone.
    QVERIFY2(unblended / kBatch > inpainted / kBatch + 3,
             qPrintable(QString("%1 vs %2 dB").arg(unblended / kBatch).arg(inpainted / kBatch)));
    QVERIFY2(worst > 21, qPrintable(QString::number(worst)));
}

void TestPhotoWorkflow::additionOverABatch()
{
    QVector<QImage> clean;
    const QStringList photos = makePhotos(&clean);
    const QString logoPath = m_dir.filePath("stamp.png");
    QImage stamp(40, 20, QImage::Format_ARGB32);
    stamp.fill(QColor(0, 0, 255));
    QVERIFY(stamp.save(logoPath));

    auto* page = new PhotoAddPage;
    std::unique_ptr<QWidget> window(showPage(page));
    dropFiles(requireChild<QWidget>(page, "photoAddHomePage"), photos);
    auto* panel = page->findChild<PlayerWd*>();
    QCOMPARE(panel->container()->getVideoSize(), kFirst);
    panel->addImageWidget(logoPath);
    QCOMPARE(panel->widgetCount(), 1);
    const QRect box = panel->getItems().first().rect;
    QVERIFY(!box.isEmpty());

    DialogCloser closer;
    QSignalSpy finished(JobQueue::instance(), &JobQueue::sFinished);
    requireChild<QPushButton>(page, "startBtn")->click();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 30000);
    for (int i = 0; i < 2; ++i) {
        const JobResult result = finished.at(i).at(1).value<JobResult>();
        QCOMPARE(result.state, JobState::Succeeded);
        const QImage out(result.outputPath);
        const int s = i + 1;
        const QRect scaled(box.topLeft() * s, box.size() * s);
        // The box sits where it was placed, scaled with the photo.
        const QRgb centre = out.pixel(scaled.center());
        QVERIFY(qBlue(centre) > 200 && qRed(centre) < 60);
        const QRgb outside = out.pixel(scaled.right() + 3 * s, scaled.center().y());
        QCOMPARE(outside, clean[i].pixel(scaled.right() + 3 * s, scaled.center().y()));
    }
}

void TestPhotoWorkflow::videosAreNotTaken()
{
    auto* page = new PhotoRemovePage;
    std::unique_ptr<QWidget> window(showPage(page));
    const QString video = m_dir.filePath("clip.mp4");
    QFile f(video);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    dropFiles(requireChild<QWidget>(page, "photoRemoveHomePage"), {video});
    QCOMPARE(requireChild<QStackedWidget>(page, "stackedWidget")->currentIndex(), 0);
}

PLUMORA_TEST_MAIN_WITH_HOME(TestPhotoWorkflow, QApplication)
#include "tst_photo_workflow.moc"
