// The photo workflows as a user drives them: photos dropped on the landing
// page, the first shown still without player controls and the others along
// with it, boxes marked on it, the live result, and Start queueing one job
// per photo with the boxes carried to each photo of the same shape.
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QtTest>
#include <exiv2/exiv2.hpp>

#include "../jobs/PhotoKit.h"
#include "RequireChild.h"
#include "TestDrop.h"
#include "TestHome.h"
#include "app/StoragePath.h"
#include "base/OutputNaming.h"
#include "base/Letterbox.h"
#include "common/FunctionTransfer.h"
#include "jobs/ImageEdit.h"
#include "jobs/JobQueue.h"
#include "pages/BatchSpecs.h"
#include "pages/OutputQualityControl.h"
#include "pages/PhotoAddPage.h"
#include "pages/PhotoRemovePage.h"
#include "player/VideoPlayer.h"
#include "preview/ContainerWd.h"
#include "preview/PlayerWd.h"
#include "preview/TContainer.h"
#include "uikit/AutoCloseFloatTip.h"

namespace {
// The first photo's size; makePhotos doubles it for the second photo, so the two photos are
// 640x480 and 1280x960.
const QSize kFirst(640, 480);
// The logo box in the first photo's pixels; it lies wholly inside 640x480 (right edge 579, bottom
// 437), and at scale 2 it becomes (840,780) with size 320x96.
const QRect kLogo(420, 390, 160, 48);

// Closes each modal dialog (the success box) as it appears.
class DialogCloser : public QObject
{
public:
    // Polls every 30 ms for the active modal widget. It clicks that widget's child named closeBtn
    // through a zero-delay single shot, so the click runs from the event loop and not inside this
    // timer slot.
    DialogCloser()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                // The class name is recorded even when the dialog has no closeBtn, so a test can
                // assert which dialogs appeared, or that none did.
                seen << modal->metaObject()->className();
                if (auto* close = modal->findChild<QPushButton*>("closeBtn"))
                    QTimer::singleShot(0, close, &QPushButton::click);
            }
        });
        // The timer is a member, so polling lasts exactly as long as the closer object and stops
        // when it goes out of scope at the end of the test.
        m_timer.start(30);
    }
    // A dialog still open on a later tick is appended again, which is why the tests only use
    // contains() or isEmpty() on this list and never a count.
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
    void singlePhotoTellsItsEnd();
    void additionOverABatch();
    void dropTakesPhotosOnly_data();
    void dropTakesPhotosOnly();
    void otherShapesAreRefused();

private:
    // Two photos with the logo, the second twice the first's size; returns
    // their paths and their clean pictures.
    QStringList makePhotos(QVector<QImage>* clean);
    // Drags a rectangle given in video pixels across the layer, mapped to widget coordinates the
    // way the layer letterboxes the picture.
    void drawOn(ContainerWd* layer, const QRect& rect);
    QWidget* showPage(QWidget* page);

    // Shared by every test of the case. makePhotos writes into it, so photos from
    // removalOverABatch and additionOverABatch live side by side for the whole run.
    QTemporaryDir m_dir;
};

void TestPhotoWorkflow::initTestCase()
{
    // Done once before any test, with the GUI thread's id, as in the removal workflow test.
    FunctionTransfer::init(QThread::currentThreadId());
    VideoPlayer::initLibraries();
    // Outputs go beside their sources; removalOverABatch checks this by comparing each output's
    // folder with its photo's folder.
    StoragePath::instance()->setUseSourcePath(true);
}

QStringList TestPhotoWorkflow::makePhotos(QVector<QImage>* clean)
{
    QStringList paths;
    // Scale 1 makes the first photo and scale 2 the second, and the logo box is scaled with each
    // picture.
    for (int scale : {1, 2}) {
        const QImage picture = PhotoKit::photo(kFirst * scale, 20 + scale);
        const QRect logo(kLogo.topLeft() * scale, kLogo.size() * scale);
        // With an empty clean vector the index is 0 on the first pass and 2 on the second, because
        // both lists have grown by then, giving photo1-0.png and photo2-2.png.
        const QString path = m_dir.filePath(QString("photo%1-%2.png").arg(scale).arg(paths.size() + clean->size()));
        // Only the logo-marked picture is saved to disk; the unmarked picture goes back through
        // clean as the reference for PSNR and pixel checks. The logo strength is 1.0 here, against
        // 0.45 for the logo the batch test calls see-through.
        PhotoKit::withLogo(picture, logo, 1.0).save(path);
        *clean << picture;
        paths << path;
    }
    return paths;
}

QWidget* TestPhotoWorkflow::showPage(QWidget* page)
{
    // The caller owns the returned window. The page is put into its layout and so becomes a child,
    // and deleting the window deletes the page with it.
    auto* window = new QWidget;
    window->resize(1100, 700);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    AutoCloseFloatTip::setMainWindow(window);
    window->show();
    // A helper that returns a value cannot use QVERIFY, which returns void from the enclosing
    // function, so a window that never shows aborts the whole run.
    if (!QTest::qWaitForWindowExposed(window))
        qFatal("window not shown");
    return window;
}

void TestPhotoWorkflow::drawOn(ContainerWd* layer, const QRect& rect)
{
    // The bar hidden for a photo gives its room to the picture first.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Maps between the video's pixel grid and the layer's widget coordinates, using the video size
    // and the layer's current size.
    const Letterbox fit(layer->getVideoSize(), layer->size());
    const QPoint from = fit.toDisplay(rect.topLeft());
    // QRect::bottomRight is inclusive, so one pixel is added to reach the far corner. For kLogo
    // widened by 4, the rect (416,386,168,56) has bottomRight (583,441), and the drag ends at
    // (584,442).
    const QPoint to = fit.toDisplay(rect.bottomRight() + QPoint(1, 1));
    QTest::mousePress(layer, Qt::LeftButton, Qt::NoModifier, from);
    // A midway move makes the press, move and release read as a real drag before it ends at the
    // far corner.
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
    dropOn(requireChild<QWidget>(page, "photoRemoveHomePage"), photos);
    // Index 1 of the stacked widget is the editing view; dropTakesPhotosOnly shows that index 0
    // stays when nothing opens.
    QCOMPARE(requireChild<QStackedWidget>(page, "stackedWidget")->currentIndex(), 1);
    // The second photo comes along; the note beside Start says so.
    QCOMPARE(page->batchFiles(), QStringList{photos[1]});
    QVERIFY(requireChild<QLabel>(page, "batchLabel")->isVisible());

    // The first photo, still, in its own pixels; no player controls.
    auto* panel = page->findChild<PlayerWd*>();
    ContainerWd* layer = panel->container();
    QVERIFY(panel->showsPicture());
    // The layer reports the first photo's own size, not the second's and not the widget's.
    QCOMPARE(layer->getVideoSize(), kFirst);
    QVERIFY(!requireChild<QSlider>(panel, "playSlider")->isVisible());
    QVERIFY(!requireChild<QWidget>(page, "findBtn")->isVisible());
    // A photo keeps its own format: the video encode choice is not offered.
    QVERIFY(!page->findChild<OutputQualityControl*>()->isVisible());
    // A frame must already be on show; it is kept below as the picture before the live result.
    QVERIFY(panel->shownFrame());

    // The box is widened by 4 pixels on each side, to (416,386) with size 168x56, so it surely
    // covers the logo after the round trip through widget coordinates.
    drawOn(layer, kLogo.adjusted(-4, -4, 4, 4));
    QCOMPARE(layer->widgetCount(), 1);
    QCOMPARE(layer->getRects().size(), 1);
    const QRect marked = layer->getRects().first();
    // On failure the message gives the marked rect as x,y wxh.
    QVERIFY2(marked.contains(kLogo), qPrintable(QString("%1,%2 %3x%4").arg(marked.x()).arg(marked.y()).arg(marked.width()).arg(marked.height())));

    // The live result shows the photo cleaned, as the job will write it.
    const std::shared_ptr<VideoFrame> before = panel->shownFrame();
    requireChild<QPushButton>(page, "previewBtn")->click();
    // The live result replaces the shown frame with a new frame object, so a pointer compare is
    // enough to see that it ran.
    QVERIFY(panel->shownFrame() != before);
    // The buffer is indexed as rows of width bytes, so a pixel (x,y) sits at y*width+x.
    const int w = panel->shownFrame()->width;
    // QRect::center averages the inclusive edges: ((420+579)/2, (390+437)/2) = (499,413).
    const QPoint inLogo = kLogo.center(); // on the bar
    const int beforeLuma = before->buffer[inLogo.y() * w + inLogo.x()];
    const int afterLuma = panel->shownFrame()->buffer[inLogo.y() * w + inLogo.x()];
    // Before the result, the logo pixel must be bright (above 200); after it, it must be more than
    // 20 darker, and the failure message shows both values.
    QVERIFY2(beforeLuma > 200 && afterLuma < beforeLuma - 20, qPrintable(QString("%1 -> %2").arg(beforeLuma).arg(afterLuma)));

    DialogCloser closer;
    // Each emission of sFinished records its arguments, and argument 1 carries the JobResult read
    // below.
    QSignalSpy finished(JobQueue::instance(), &JobQueue::sFinished);
    requireChild<QPushButton>(page, "startBtn")->click();
    // Two jobs, one per photo, with up to 30 seconds for both.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 30000);
    QTRY_VERIFY(!page->isProcessing());
    for (int i = 0; i < 2; ++i) {
        // The spy's order is taken as the photos' order, so result i is compared against photo i.
        const JobResult result = finished.at(i).at(1).value<JobResult>();
        QCOMPARE(result.state, JobState::Succeeded);
        // Beside its source, the source's format, a free name.
        QCOMPARE(QFileInfo(result.outputPath).absolutePath(), QFileInfo(photos[i]).absolutePath());
        // The source name is taken beside it, so the free name gets a "(1)" suffix before the .png
        // extension.
        QVERIFY(result.outputPath.endsWith("(1).png"));
        const QImage out(result.outputPath);
        // The job writes a picture of the same size as its source, with no crop and no rescale.
        QCOMPARE(out.size(), clean[i].size());
        // The area marked on the first photo covers the logo on the second
        // too, scaled with it: the logo's white is gone.
        const QRect logo(kLogo.topLeft() * (i + 1), kLogo.size() * (i + 1));
        const double psnr = PhotoKit::psnr(out, clean[i], logo);
        // Inside the logo box the output must be within 15 dB PSNR of the clean picture; the
        // failure message names the photo and its value.
        QVERIFY2(psnr > 15, qPrintable(QString("photo %1: %2 dB").arg(i).arg(psnr)));
    }
    // A batch's ends show in the queue panel, not one dialog per photo.
    QVERIFY2(closer.seen.isEmpty(), qPrintable(closer.seen.join(", ")));
    // The batch list is emptied once its jobs have run.
    QVERIFY(page->batchFiles().isEmpty());
}

void TestPhotoWorkflow::singlePhotoTellsItsEnd()
{
    // A folder of its own, so no other photo can join this drop as a batch.
    QTemporaryDir dir;
    const QString photo = dir.filePath("alone.png");
    QVERIFY(PhotoKit::withLogo(PhotoKit::photo(kFirst, 11), kLogo, 1.0).save(photo));
    auto* page = new PhotoRemovePage;
    std::unique_ptr<QWidget> window(showPage(page));
    dropOn(requireChild<QWidget>(page, "photoRemoveHomePage"), photo);
    // A single dropped photo has no companions, so the batch note beside Start stays hidden.
    QVERIFY(page->batchFiles().isEmpty());
    QVERIFY(!requireChild<QLabel>(page, "batchLabel")->isVisible());
    drawOn(page->findChild<PlayerWd*>()->container(), kLogo.adjusted(-4, -4, 4, 4));

    DialogCloser closer;
    QSignalSpy finished(JobQueue::instance(), &JobQueue::sFinished);
    requireChild<QPushButton>(page, "startBtn")->click();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
    QCOMPARE(finished.at(0).at(1).value<JobResult>().state, JobState::Succeeded);
    // Contrasts with removalOverABatch: a lone photo ends with the success dialog, a batch ends
    // with none.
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
        // Each photo gets the same logo box at strength 0.45 over a different clean picture.
        QVERIFY(PhotoKit::withLogo(clean.last(), kLogo, 0.45).save(photos.last()));
    }
    auto* page = new PhotoRemovePage;
    std::unique_ptr<QWidget> window(showPage(page));
    dropOn(requireChild<QWidget>(page, "photoRemoveHomePage"), photos);
    ContainerWd* layer = page->findChild<PlayerWd*>()->container();
    // One box, marked on the first photo, serves all eight because they share one size.
    drawOn(layer, kLogo.adjusted(-4, -4, 4, 4));
    QCOMPARE(layer->widgetCount(), 1);

    DialogCloser closer;
    QSignalSpy finished(JobQueue::instance(), &JobQueue::sFinished);
    requireChild<QPushButton>(page, "startBtn")->click();
    // The page reports processing at once, right after Start and before any job ends.
    QVERIFY(page->isProcessing());
    // Eight jobs get up to 60 seconds, twice the two-photo tests' limit.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), kBatch, 60000);
    // worst starts at 99 dB, above any value seen in practice, so the first real PSNR replaces it.
    double unblended = 0, inpainted = 0, worst = 99;
    for (int i = 0; i < kBatch; ++i) {
        const JobResult result = finished.at(i).at(1).value<JobResult>();
        QCOMPARE(result.state, JobState::Succeeded);
        const double psnr = PhotoKit::psnr(QImage(result.outputPath), clean[i], kLogo);
        // Each source is read back and inpainted on its own with the same marked rect, giving the
        // per-photo baseline the batch result must beat.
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
    // No single photo may fall to 21 dB or below, so a good average cannot hide one poor result.
    QVERIFY2(worst > 21, qPrintable(QString::number(worst)));
}

void TestPhotoWorkflow::additionOverABatch()
{
    QVector<QImage> clean;
    const QStringList photos = makePhotos(&clean);
    const QString logoPath = m_dir.filePath("stamp.png");
    // A solid blue 40x20 stamp, so its pixels can be told from the photo by colour alone.
    QImage stamp(40, 20, QImage::Format_ARGB32);
    stamp.fill(QColor(0, 0, 255));
    QVERIFY(stamp.save(logoPath));

    auto* page = new PhotoAddPage;
    std::unique_ptr<QWidget> window(showPage(page));
    dropOn(requireChild<QWidget>(page, "photoAddHomePage"), photos);
    auto* panel = page->findChild<PlayerWd*>();
    QCOMPARE(panel->container()->getVideoSize(), kFirst);
    // The stamp is placed on the first photo; its box comes back below in that photo's pixels.
    panel->addImageWidget(logoPath);
    QCOMPARE(panel->widgetCount(), 1);
    // This box is scaled by each photo's factor below to find where the stamp must land.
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
        // At the scaled box's centre the output must be strongly blue and hardly red, which shows
        // the stamp was drawn there.
        QVERIFY(qBlue(centre) > 200 && qRed(centre) < 60);
        // Three scaled pixels right of the box the output must equal the clean picture exactly.
        // This exact compare holds because both files are lossless PNG and the job leaves pixels
        // outside the stamp alone.
        const QRgb outside = out.pixel(scaled.right() + 3 * s, scaled.center().y());
        QCOMPARE(outside, clean[i].pixel(scaled.right() + 3 * s, scaled.center().y()));
    }
}

void TestPhotoWorkflow::dropTakesPhotosOnly_data()
{
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<int>("opened");  // index into `dropped`, -1: none
    QTest::addColumn<QStringList>("along");
    // Columns per row: the names dropped, the index of the one that should open, and the names
    // that should come along as a batch.
    QTest::newRow("a video alone") << QStringList{"clip.mp4"} << -1 << QStringList();
    QTest::newRow("a text and a video") << QStringList{"notes.txt", "clip.mp4"} << -1 << QStringList();
    // Non-photos are skipped wherever they fall: a.png at index 1 opens, b.jpg comes along, and
    // the clip and the text are dropped.
    QTest::newRow("others before and between photos")
        << QStringList{"clip.mp4", "a.png", "notes.txt", "b.jpg"} << 1 << QStringList{"b.jpg"};
}

void TestPhotoWorkflow::dropTakesPhotosOnly()
{
    QFETCH(QStringList, dropped);
    QFETCH(int, opened);
    QFETCH(QStringList, along);
    QTemporaryDir dir;
    QStringList paths;
    for (const QString& name : dropped) {
        paths << dir.filePath(name);
        // Image names get a real picture; QImage::save picks PNG or JPEG from the suffix. Other
        // names get an empty file.
        if (OutputNaming::isImageFile(name)) {
            QVERIFY(PhotoKit::photo(kFirst, 7).save(paths.last()));
        } else {
            QFile f(paths.last());
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    }
    auto* page = new PhotoRemovePage;
    std::unique_ptr<QWidget> window(showPage(page));
    dropOn(requireChild<QWidget>(page, "photoRemoveHomePage"), paths);
    // Nothing opens when no photo is among the dropped files, and the landing page (index 0)
    // stays.
    QCOMPARE(requireChild<QStackedWidget>(page, "stackedWidget")->currentIndex(), opened < 0 ? 0 : 1);
    if (opened < 0)
        return;
    QCOMPARE(page->findChild<PlayerWd*>()->currentFile(), paths[opened]);
    QStringList alongPaths;
    for (const QString& name : along)
        alongPaths << dir.filePath(name);
    // Companions are compared as full paths in drop order.
    QCOMPARE(page->batchFiles(), alongPaths);
}

void TestPhotoWorkflow::otherShapesAreRefused()
{
    // Marks carry over only to photos of the first one's shape, turned as
    // shown: a portrait JPEG stored landscape with an orientation tag fits
    // a portrait photo and not a landscape one.
    QTemporaryDir dir;
    const QString first = dir.filePath("first.png");
    // A portrait first photo, 300x400; every other shape is judged against it.
    QVERIFY(PhotoKit::photo(QSize(300, 400), 1).save(first));
    const QString twice = dir.filePath("twice.png");
    // Exactly twice the first photo's size and the same shape, so it is accepted and its marks are
    // scaled by 2.
    QVERIFY(PhotoKit::photo(QSize(600, 800), 2).save(twice));
    const QString landscape = dir.filePath("landscape.png");
    // Same size as the first photo but turned; a landscape shape is refused.
    QVERIFY(PhotoKit::photo(QSize(400, 300), 3).save(landscape));
    const QString turned = dir.filePath("turned.jpg");
    // Stored landscape at 800x600 and tagged below to be viewed portrait, which gives twice the
    // first photo's shape.
    QVERIFY(PhotoKit::photo(QSize(800, 600), 4).save(turned, "JPEG", 90));
    {
        // Orientation 6: turn clockwise to view.
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(turned).toStdString());
        image->readMetadata();
        // A fresh ExifData replaces whatever was read, so the orientation tag is the only EXIF
        // entry written.
        Exiv2::ExifData exif;
        exif["Exif.Image.Orientation"] = uint16_t(6);
        image->setExifData(exif);
        image->writeMetadata();
    }
    // QImageReader::size reports the stored size, before the orientation tag is applied.
    QCOMPARE(QImageReader(turned).size(), QSize(800, 600));
    // uprightSize applies the tag, swapping the sides to 600x800.
    QCOMPARE(BatchSpecs::uprightSize(turned), QSize(600, 800));
    const QString video = dir.filePath("clip.mp4");
    // An empty file with a video name, which the batch must refuse as not a photo.
    QFile(video).open(QIODevice::WriteOnly);
    const QString damaged = dir.filePath("damaged.png");
    {
        QFile f(damaged);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A .png name over text bytes, so the name passes but decoding fails.
        f.write("not a picture");
    }

    JobSpec spec;
    spec.kind = JobSpec::Kind::Removal;
    spec.sourcePath = first;
    // One area on the first photo, at (30,40) with size 60x20.
    spec.areas = {DelogoArea(QRect(30, 40, 60, 20))};
    const BatchSpecs batch(spec, {twice, landscape, turned, video, damaged});
    // The first photo's own spec plus the two matching shapes make three; the first photo keeps
    // index 0.
    QCOMPARE(batch.specs().size(), 3);
    QCOMPARE(batch.specs()[1].sourcePath, twice);
    // Twice the size, so the area doubles: (30,40,60,20) becomes (60,80,120,40).
    QCOMPARE(batch.specs()[1].areas.first().rect, QRect(60, 80, 120, 40));
    QCOMPARE(batch.specs()[2].sourcePath, turned);
    // The turned JPEG's upright 600x800 is also twice the first shape, so it gets the same doubled
    // area.
    QCOMPARE(batch.specs()[2].areas.first().rect, QRect(60, 80, 120, 40));
    // Refusals keep the order the files were given in.
    QCOMPARE(batch.refused().size(), 3);
    QCOMPARE(batch.refused()[0].path, landscape);
    QCOMPARE(batch.refused()[1].path, video);
    QCOMPARE(batch.refused()[2].path, damaged);
    // The reason shows the refused picture's size; for this PNG the stored and upright sizes are
    // the same.
    QCOMPARE(batch.refused()[0].reason, QString("another picture shape (400\u00d7300)"));
    QCOMPARE(batch.refused()[1].reason, QString("not a photo"));
    QCOMPARE(batch.refused()[2].reason, QString("cannot be read"));
}

PLUMORA_TEST_MAIN_WITH_HOME(TestPhotoWorkflow, QApplication)
#include "tst_photo_workflow.moc"
