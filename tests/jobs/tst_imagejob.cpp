/*
 * Runs photos through JobQueue as overlay or removal jobs and checks what comes out. The checks
 * cover the kept format, JPEG quality, WebP losslessness, 16-bit depth, alpha, EXIF and ICC data,
 * and upright orientation. They also cover how damaged input is refused, how a free output name is
 * chosen and how a cancel cleans up. Each job goes through run, which builds a fresh queue and
 * waits for sFinished. Source files are generated per row, mostly from PhotoKit::photo, in m_dir
 * or a local temporary folder.
 */
#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <exiv2/exiv2.hpp>

#include "PhotoKit.h"
#include "base/JpegTables.h"
#include "jobs/ImageFile.h"
#include "jobs/JobQueue.h"

// Photos through the queue: the format, quality and metadata they keep,
// the names they get, and the files they refuse.
class TestImageJob : public QObject
{
    Q_OBJECT
private slots:
    void keepsFormat_data();
    void keepsFormat();
    void keepsSixteenBits_data();
    void keepsSixteenBits();
    void opacityAsForVideos_data();
    void opacityAsForVideos();
    void jpegQuality_data();
    void jpegQuality();
    void turnedPhotoComesOutUpright();
    void refusesDamagedFiles_data();
    void refusesDamagedFiles();
    void nextFreeNameNothingReplaced();
    void cancelLeavesNoFile();

private:
    // Returns a default JobResult if sFinished does not come within 30 s. It checks the spy first
    // because the signal may already have fired inside add.
    JobResult run(const JobSpec& spec);
    QStringList folderFiles() const
    {
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Shared by every test function of the object, so rows that write here use distinct file
    // names.
    QTemporaryDir m_dir;
};

namespace {
const QRect kBox(20, 20, 60, 40);

// Builds one opaque blue item that exactly covers kBox, so the box centre must read blue after any
// successful overlay.
JobSpec overlaySpec(const QString& source, const QString& output)
{
    JobSpec spec;
    spec.kind = JobSpec::Kind::Overlay;
    spec.sourcePath = source;
    spec.outputPath = output;
    OverlayItem item;
    item.image = QImage(kBox.size(), QImage::Format_ARGB32);
    item.image.fill(QColor(0, 0, 255));
    item.rect = kBox;
    spec.items << item;
    return spec;
}

std::string local(const QString& path)
{
    // Exiv2 takes a std::string path, so the name is converted to the local 8-bit file-name
    // encoding.
    return QFile::encodeName(path).toStdString();
}
} // namespace

JobResult TestImageJob::run(const JobSpec& spec)
{
    JobQueue queue;
    QSignalSpy finished(&queue, &JobQueue::sFinished);
    queue.add(spec);
    if (finished.isEmpty() && !finished.wait(30000))
        return JobResult();
    return finished.first().at(1).value<JobResult>();
}

void TestImageJob::keepsFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("quality");
    QTest::addColumn<bool>("lossless");
    QTest::addColumn<bool>("alpha");
    QTest::newRow("jpeg") << "a.jpg" << QByteArray("jpeg") << 80 << false << false;
    // Quality -1 leaves the writer's default. PNG, BMP and TIFF count as lossless. WebP is
    // lossless only at quality 100, as the check on the source confirms.
    QTest::newRow("png with alpha") << "b.png" << QByteArray("png") << -1 << true << true;
    QTest::newRow("webp lossless") << "c.webp" << QByteArray("webp") << 100 << true << false;
    QTest::newRow("webp lossy") << "d.webp" << QByteArray("webp") << 70 << false << false;
    QTest::newRow("bmp") << "e.bmp" << QByteArray("bmp") << -1 << true << false;
    // An upper-case extension must still come out detected as tiff.
    QTest::newRow("tiff") << "f.TIF" << QByteArray("tiff") << -1 << true << false;
}

void TestImageJob::keepsFormat()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QFETCH(int, quality);
    QFETCH(bool, lossless);
    QFETCH(bool, alpha);
    QImage picture = PhotoKit::photo(QSize(320, 240), 3);
    if (alpha) {
        picture = picture.convertToFormat(QImage::Format_ARGB32);
        // Columns 200 to 319 get alpha x-100, so 100 to 219, while the rest stays opaque. This
        // lets the lossless compare also cover varied transparency.
        for (int y = 0; y < 240; ++y)
            for (int x = 200; x < 320; ++x)
                picture.setPixel(x, y, (picture.pixel(x, y) & 0xFFFFFF) | (quint32(x - 100) << 24));
    }
    const QString source = m_dir.filePath(name);
    QImageWriter writer(source, format);
    writer.setQuality(quality);
    QVERIFY(writer.write(picture));
    QFile sourceFile(source);
    QVERIFY(sourceFile.open(QIODevice::ReadOnly));
    // Confirms that each WebP row really produced its intended kind before the job runs, so the
    // later check shows the job kept it.
    QCOMPARE(ImageFile::isLosslessWebp(sourceFile.readAll()), format == "webp" && lossless);

    const QString output = m_dir.filePath("out-" + name);
    const JobResult result = run(overlaySpec(source, output));
    QCOMPARE(result.state, JobState::Succeeded);
    QCOMPARE(result.outputPath, output);

    QImageReader reader(output);
    QCOMPARE(reader.format(), format);
    // Compares against the decoded source rather than picture, since a lossy write has already
    // changed the pixels.
    const QImage in = QImage(source).convertToFormat(QImage::Format_ARGB32);
    const QImage out = reader.read().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(out.size(), in.size());
    QCOMPARE(qBlue(out.pixel(kBox.center())) > 200 && qRed(out.pixel(kBox.center())) < 60, true);
    QFile outFile(output);
    QVERIFY(outFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = outFile.readAll();
    // The output JPEG must carry the same estimated quality as the source, 80, not a fixed encoder
    // default.
    if (format == "jpeg")
        QCOMPARE(JpegTables(bytes).quality(), quality);
    if (format == "webp")
        QCOMPARE(ImageFile::isLosslessWebp(bytes), lossless);
    if (lossless) {
        // Outside the box not one value changes, transparency included.
        QImage a = in, b = out;
        QPainter(&a).fillRect(kBox, Qt::black);
        QPainter(&b).fillRect(kBox, Qt::black);
        QCOMPARE(b, a);
    } else {
        // The measured region starts at x 100, right of kBox, which ends at x 79, so only
        // re-encoding loss is measured.
        QVERIFY(PhotoKit::psnr(out, in, QRect(100, 100, 200, 120)) > 30);
    }
}

void TestImageJob::keepsSixteenBits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("removal");
    QTest::addColumn<bool>("alpha");
    QTest::newRow("png add") << "deep-a.png" << false << false;
    QTest::newRow("png add, alpha") << "deep-b.png" << false << true;
    QTest::newRow("png remove") << "deep-c.png" << true << false;
    QTest::newRow("png remove, alpha") << "deep-d.png" << true << true;
    QTest::newRow("tiff remove") << "deep-e.tif" << true << false;
}

void TestImageJob::keepsSixteenBits()
{
    QFETCH(QString, name);
    QFETCH(bool, removal);
    QFETCH(bool, alpha);
    // Gradients whose low bytes differ from pixel to pixel, which 8 bits
    // cannot carry.
    QImage picture(160, 120, alpha ? QImage::Format_RGBA64 : QImage::Format_RGBX64);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgba64*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = qRgba64(quint16(x * 409 + y * 7), quint16(y * 541 + x * 3), quint16((x * y * 13) & 0xFFFF),
                              alpha ? quint16(30000 + x * 211 + y) : quint16(0xFFFF));
    }
    const QString source = m_dir.filePath(name);
    QVERIFY(picture.save(source));
    const QImage in(source);
    // Guards the premise: the saved source must read back at 64 bits per pixel, or the depth check
    // below proves nothing.
    QCOMPARE(in.depth(), 64);

    const QString output = m_dir.filePath("out-" + name);
    JobSpec spec = overlaySpec(source, output);
    if (removal) {
        spec.kind = JobSpec::Kind::Removal;
        spec.items.clear();
        // A removal uses one Automatic area over kBox in place of the overlay item.
        DelogoArea area(kBox);
        area.method = CleanFillMethod::Automatic;
        spec.areas = {area};
    }
    QCOMPARE(run(spec).state, JobState::Succeeded);

    QImage out(output);
    QCOMPARE(out.depth(), 64);
    QCOMPARE(out.hasAlphaChannel(), alpha);
    QCOMPARE(out.size(), in.size());
    // The box shows the overlay; outside the box not one bit changes.
    if (!removal)
        QVERIFY(out.pixelColor(kBox.center()).blue() > 200 && out.pixelColor(kBox.center()).red() < 60);
    // Both sides are converted to RGBA64 so the exact compare works for the opaque and the alpha
    // rows alike.
    QImage a = in.convertToFormat(QImage::Format_RGBA64);
    QImage b = out.convertToFormat(QImage::Format_RGBA64);
    QPainter(&a).fillRect(kBox, Qt::black);
    QPainter(&b).fillRect(kBox, Qt::black);
    QCOMPARE(b, a);
}

void TestImageJob::opacityAsForVideos_data()
{
    QTest::addColumn<int>("transparency");
    for (int t : {0, 40, 100})
        QTest::newRow(qPrintable(QString::number(t))) << t;
}

void TestImageJob::opacityAsForVideos()
{
    // An item's transparency in percent, 0 opaque, as the video overlay's
    // colorchannelmixer aa = (100 - t) / 100 blends it.
    QFETCH(int, transparency);
    QTemporaryDir dir;
    QImage grey(160, 120, QImage::Format_RGB32);
    grey.fill(QColor(100, 100, 100));
    const QString source = dir.filePath("grey.png");
    QVERIFY(grey.save(source));
    JobSpec spec = overlaySpec(source, dir.filePath("out.png"));
    // The field takes the transparency percentage. For example t=40 gives a=0.6, so blue is
    // 0.6*255+0.4*100=193 and red is 0.4*100=40. t=100 leaves the grey 100 unchanged.
    spec.items[0].nOpacity = transparency;
    QCOMPARE(run(spec).state, JobState::Succeeded);
    const QRgb c = QImage(dir.filePath("out.png")).pixel(kBox.center());
    const double a = (100 - transparency) / 100.0;
    QVERIFY(std::abs(qBlue(c) - (a * 255 + (1 - a) * 100)) <= 2);
    QVERIFY(std::abs(qRed(c) - (1 - a) * 100) <= 2);
}

void TestImageJob::jpegQuality_data()
{
    QTest::addColumn<int>("quality");
    for (int q : {5, 30, 50, 75, 85, 92, 97, 100})
        QTest::newRow(qPrintable(QString::number(q))) << q;
}

void TestImageJob::jpegQuality()
{
    QFETCH(int, quality);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    QVERIFY(writer.write(PhotoKit::photo(QSize(64, 48), 1)));
    const JpegTables tables(bytes);
    QVERIFY(tables.isJpeg());
    QVERIFY(tables.complete());
    // Table 0 equals the standard table scaled for that quality, and quality() recovers the same
    // number for every row from 5 to 100.
    QCOMPARE(tables.table(0), JpegTables::scaledStandard(0, quality));
    QCOMPARE(tables.quality(), quality);
    // Headers alone: no tables, the default; cut short: not complete.
    QCOMPARE(JpegTables(bytes.left(20)).quality(), 92);
    QVERIFY(!JpegTables(bytes.left(bytes.size() - 40)).complete());
    // The PNG signature is not taken as JPEG.
    QVERIFY(!JpegTables(QByteArray("\x89PNG\r\n\x1a\n")).isJpeg());
}

void TestImageJob::turnedPhotoComesOutUpright()
{
    // Upright the picture is wide, with a red corner at the top left; the
    // camera stored it turned, with orientation 6 (turn clockwise to view).
    QImage upright = PhotoKit::photo(QSize(300, 200), 9);
    // The red block covers columns 200 to 299 and rows 0 to 59; its point (250, 30) is checked on
    // the output.
    QPainter(&upright).fillRect(QRect(200, 0, 100, 60), Qt::red);
    const QString source = m_dir.filePath("turned.jpg");
    // Rotating by -90 stores a 200x300 picture; orientation 6 tells a viewer to turn it back to
    // 300x200.
    QVERIFY(upright.transformed(QTransform().rotate(-90)).save(source, "JPEG", 95));
    const QByteArray icc = QColorSpace(QColorSpace::AdobeRgb).iccProfile();
    {
        auto image = Exiv2::ImageFactory::open(local(source));
        image->readMetadata();
        // A fresh ExifData replaces any Exif the save wrote, so only orientation and Artist are
        // set.
        Exiv2::ExifData exif;
        exif["Exif.Image.Orientation"] = uint16_t(6);
        exif["Exif.Image.Artist"] = "Plumora test";
        image->setExifData(exif);
        Exiv2::DataBuf profile(reinterpret_cast<const Exiv2::byte*>(icc.constData()), icc.size());
        image->setIccProfile(profile);
        image->writeMetadata();
    }
    // Confirms that the source needs turning: with auto-transform it reads at the upright size.
    QImageReader check(source);
    check.setAutoTransform(true);
    QCOMPARE(check.read().size(), upright.size());

    const QString output = m_dir.filePath("turned-out.jpg");
    const JobResult result = run(overlaySpec(source, output));
    QCOMPARE(result.state, JobState::Succeeded);

    // Stored upright: a viewer that ignores orientation sees it right.
    QImageReader plain(output);
    // Reads the stored pixels as they are, so the size and red block prove the job rotated the
    // pixels themselves.
    plain.setAutoTransform(false);
    const QImage out = plain.read();
    QCOMPARE(out.size(), upright.size());
    // The box sits where it was placed on the upright picture.
    QVERIFY(qBlue(out.pixel(kBox.center())) > 200);
    QVERIFY(qRed(out.pixel(250, 30)) > 200 && qBlue(out.pixel(250, 30)) < 60);

    auto image = Exiv2::ImageFactory::open(local(output));
    image->readMetadata();
    Exiv2::ExifData& exif = image->exifData();
    // Orientation is reset to 1 because the pixels are already upright, while Artist and the ICC
    // bytes must come through unchanged.
    QCOMPARE(exif["Exif.Image.Orientation"].toLong(), 1L);
    QCOMPARE(QString::fromStdString(exif["Exif.Image.Artist"].toString()), QString("Plumora test"));
    QVERIFY(image->iccProfileDefined());
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(image->iccProfile()->pData_), int(image->iccProfile()->size_)),
             icc);
}

void TestImageJob::refusesDamagedFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("keep"); // bytes of a good JPEG kept; -1: noise
    QTest::newRow("cut short") << "cut.jpg" << 3000;
    QTest::newRow("headers only") << "headers.jpg" << 200;
    QTest::newRow("noise") << "noise.jpg" << -1;
    QTest::newRow("empty") << "empty.png" << 0;
}

void TestImageJob::refusesDamagedFiles()
{
    QFETCH(QString, name);
    QFETCH(int, keep);
    QTemporaryDir dir;
    QByteArray good;
    QBuffer buffer(&good);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(PhotoKit::photo(QSize(320, 240), 4).save(&buffer, "JPEG", 90));
    // Ensures each cut really shortens the file. The noise row uses 5000 bytes from a fixed seed,
    // so it is the same on every run.
    QVERIFY(good.size() > keep);
    QByteArray bytes = good.left(keep);
    if (keep < 0) {
        QRandomGenerator rng(5);
        bytes.resize(5000);
        for (char& c : bytes)
            c = char(rng.bounded(256));
    }
    const QString source = dir.filePath(name);
    QFile f(source);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();

    JobSpec spec = overlaySpec(source, dir.filePath("out-" + name));
    const JobResult result = run(spec);
    QCOMPARE(result.state, JobState::Failed);
    QVERIFY2(result.reason.contains(name), qPrintable(result.reason));
    // Only the source may remain: neither output nor any partial file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

void TestImageJob::nextFreeNameNothingReplaced()
{
    QTemporaryDir dir;
    const QString source = dir.filePath("shot.png");
    QVERIFY(PhotoKit::photo(QSize(200, 150), 6).save(source));
    const QString taken = dir.filePath("shot-out.png");
    QFile f(taken);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("someone else's");
    f.close();

    const JobResult first = run(overlaySpec(source, taken));
    QCOMPARE(first.state, JobState::Succeeded);
    // The existing file is never overwritten: each run takes the next free numbered name.
    QCOMPARE(first.outputPath, dir.filePath("shot-out(1).png"));
    const JobResult second = run(overlaySpec(source, taken));
    QCOMPARE(second.outputPath, dir.filePath("shot-out(2).png"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("someone else's"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{"shot-out(1).png", "shot-out(2).png", "shot-out.png", "shot.png"}));
}

void TestImageJob::cancelLeavesNoFile()
{
    QTemporaryDir dir;
    const QString source = dir.filePath("big.png");
    QVERIFY(PhotoKit::photo(QSize(2400, 1600), 8).save(source));
    JobQueue queue;
    QSignalSpy finished(&queue, &JobQueue::sFinished);
    const int id = queue.add(overlaySpec(source, dir.filePath("big-out.png")));
    // The 2400x1600 picture keeps the job running right after add, so the cancel reaches a job in
    // progress.
    QCOMPARE(queue.state(id), JobState::Running);
    queue.cancel(id);
    // Cancel emits sFinished at once, before the worker stops.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().at(1).value<JobResult>().state, JobState::Cancelled);
    // The worker finishes its step, sees the cancel and takes its file away.
    QTRY_COMPARE_WITH_TIMEOUT(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"big.png"}, 30000);
    // The worker's own end must not emit a second sFinished.
    QCOMPARE(finished.size(), 1);
}

QTEST_MAIN(TestImageJob)
#include "tst_imagejob.moc"
