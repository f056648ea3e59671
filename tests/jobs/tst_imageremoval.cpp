/*
 * Scores logo removal on synthetic photos by PSNR against the clean picture under the logo,
 * measured only inside the user's area. One test inpaints a single photo in memory. The others
 * first write a batch of marked photos to the temporary folder with makeBatch, because
 * ImageBlend::estimate reads them back from disk. From those files the tests estimate the logo's
 * opacity and colour, then check that unblending with the estimate beats inpainting, that a photo
 * without the logo or of another size is refused, and that the estimate survives bytes and a
 * JobSpec's JSON.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "PhotoKit.h"
#include "jobs/ImageBlend.h"
#include "jobs/ImageEdit.h"
#include "jobs/JobSpec.h"

// Removal from photos scored against the clean picture under the logo.
class TestImageRemoval : public QObject
{
    Q_OBJECT
private slots:
    void inpaintsOneLogo_data();
    void inpaintsOneLogo();
    void batchUnblendBeatsInpainting_data();
    void batchUnblendBeatsInpainting();
    void photoWithoutTheLogoFallsBack();
    void estimateSurvivesStorage();

private:
    // Three parallel lists with one entry per photo: index i of clean, marked and paths all
    // describe the same photo, so the tests score marked[i], or the file at paths[i], against
    // clean[i].
    struct Batch {
        QVector<QImage> clean, marked;
        QStringList paths;
    };
    Batch makeBatch(int count, double opacity, const char* format);

    // One folder shared by every test function for the object's whole life; batches with the same
    // count, opacity and format write to the same file names in it.
    QTemporaryDir m_dir;
};

namespace {
const QSize kSize(640, 480);
// The logo covers x 420..579 and y 390..437 of the 640x480 frame; kArea grows it by 4 on every
// side, to 168x56 at (416, 386).
const QRect kLogo(420, 390, 160, 48);
// The user's rectangle reaches a little beyond the logo.
const QRect kArea = kLogo.adjusted(-4, -4, 4, 4);

// Wraps kArea with the given fill method in the one-element list that removeAreas takes.
QVector<DelogoArea> areas(CleanFillMethod method)
{
    DelogoArea a(kArea);
    a.method = method;
    return {a};
}
} // namespace

// Each photo gets its own seed (100 + i), so the picture under the logo changes from photo to
// photo while the logo stays the same. The file name holds the opacity and the index, e.g.
// "batch0.45-3.png". Quality 95 matters for jpg, where it sets how much the saved photo loses. A
// failed save ends the whole run, since every estimate would then read missing files.
TestImageRemoval::Batch TestImageRemoval::makeBatch(int count, double opacity, const char* format)
{
    Batch b;
    for (int i = 0; i < count; ++i) {
        b.clean << PhotoKit::photo(kSize, 100 + i);
        b.marked << PhotoKit::withLogo(b.clean.last(), kLogo, opacity);
        b.paths << m_dir.filePath(QString("batch%1-%2.%3").arg(opacity).arg(i).arg(format));
        if (!b.marked.last().save(b.paths.last(), nullptr, 95))
            qFatal("cannot write %s", qPrintable(b.paths.last()));
    }
    return b;
}

void TestImageRemoval::inpaintsOneLogo_data()
{
    QTest::addColumn<double>("opacity");
    QTest::addColumn<double>("minPsnr");
    QTest::addColumn<double>("minGain");
    // Measured on this picture: 16.2 dB inpainted, against 11.3 dB (opaque)
    // and 18.3 dB (semi-transparent) with the logo left in: inpainting one
    // photo replaces the whole area, whatever showed through.
    QTest::newRow("opaque") << 1.0 << 15.0 << 4.0;
    // A negative minimum gain lets the result be up to 3 dB worse than leaving the logo in. Both
    // rows thus need about 15.3 dB: 11.3 + 4 for the opaque logo and 18.3 - 3 for the
    // half-transparent one.
    QTest::newRow("semi-transparent") << 0.45 << 15.0 << -3.0;
}

void TestImageRemoval::inpaintsOneLogo()
{
    QFETCH(double, opacity);
    QFETCH(double, minPsnr);
    QFETCH(double, minGain);
    const QImage clean = PhotoKit::photo(kSize, 7);
    const QImage marked = PhotoKit::withLogo(clean, kLogo, opacity);
    QImage out = marked;
    // No estimate is passed, so this scores inpainting alone on one photo.
    ImageEdit::removeAreas(out, areas(CleanFillMethod::Inpaint), nullptr);

    // PSNR is taken over kArea only, so the untouched pixels outside it cannot raise the score.
    const double before = PhotoKit::psnr(marked, clean, kArea);
    const double after = PhotoKit::psnr(out, clean, kArea);
    qInfo("area PSNR: %.1f dB with the logo, %.1f dB removed", before, after);
    QVERIFY2(after > minPsnr, qPrintable(QString::number(after)));
    QVERIFY(after > before + minGain);
    // Nothing outside the area changes.
    QImage outside = out, original = marked;
    // Blacking out kArea in both copies leaves only the outside to compare, so any change that
    // leaks past the rectangle makes the images differ.
    QPainter(&outside).fillRect(kArea, Qt::black);
    QPainter(&original).fillRect(kArea, Qt::black);
    QCOMPARE(outside, original);
}

void TestImageRemoval::batchUnblendBeatsInpainting_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("png") << "png";
    QTest::newRow("jpeg") << "jpg";
}

void TestImageRemoval::batchUnblendBeatsInpainting()
{
    QFETCH(QString, format);
    // Eight photos at 0.45 opacity, saved in the row's format; jpg adds compression loss on top of
    // the logo.
    const Batch b = makeBatch(8, 0.45, qPrintable(format));
    // The estimate works from the saved files, so any loss the format added is part of what it
    // sees.
    const ImageBlend blend = ImageBlend::estimate(b.paths, {kArea});
    QVERIFY(!blend.isNull());
    QCOMPARE(blend.size(), kSize);
    // The logo's opacity is found where it is (0.45 inside the shape).
    const cv::Mat& alpha = blend.areas()[0].alpha;
    // alpha is a float map with one value per pixel of kArea, not of the logo.
    QCOMPARE(alpha.size(), cv::Size(kArea.width(), kArea.height()));
    const QImage shape = PhotoKit::logoShape(kLogo.size());
    double inside = 0, outside = 0;
    int nInside = 0, nOutside = 0;
    for (int y = 0; y < alpha.rows; ++y)
        for (int x = 0; x < alpha.cols; ++x) {
            // Moves the area pixel into the logo's frame by kArea's offset from kLogo, (-4, -4).
            // E.g. alpha (0,0) maps to (-4,-4), which the shape does not contain, so the 4-pixel
            // border counts as beside the logo.
            const QPoint p = QPoint(x, y) + kArea.topLeft() - kLogo.topLeft();
            const int a = shape.rect().contains(p) ? qAlpha(shape.pixel(p)) : 0;
            // Shape pixels with partial alpha are left out of both sums, so only fully covered and
            // fully uncovered pixels are scored.
            if (a == 255) {
                inside += alpha.at<float>(y, x);
                ++nInside;
            } else if (a == 0) {
                outside += alpha.at<float>(y, x);
                ++nOutside;
            }
        }
    qInfo("opacity: %.3f under the logo, %.3f beside it", inside / nInside, outside / nOutside);
    QVERIFY(std::abs(inside / nInside - 0.45) < 0.05);
    QVERIFY(outside / nOutside < 0.03);

    double sumBlend = 0, sumInpaint = 0, worstBlend = 99;
    for (int i = 0; i < b.paths.size(); ++i) {
        // Both methods start from the same pixels reloaded from disk, not from b.marked.
        QImage viaBlend = QImage(b.paths[i]).convertToFormat(QImage::Format_RGB32);
        QImage viaInpaint = viaBlend;
        // Both calls use Automatic and differ only in whether the estimate is passed.
        ImageEdit::removeAreas(viaBlend, areas(CleanFillMethod::Automatic), &blend);
        ImageEdit::removeAreas(viaInpaint, areas(CleanFillMethod::Automatic), nullptr);
        const double pb = PhotoKit::psnr(viaBlend, b.clean[i], kArea);
        const double pi = PhotoKit::psnr(viaInpaint, b.clean[i], kArea);
        qInfo("photo %d: unblended %.1f dB, inpainted %.1f dB", i, pb, pi);
        sumBlend += pb;
        sumInpaint += pi;
        worstBlend = std::min(worstBlend, pb);
    }
    const double n = b.paths.size();
    // The mean gain must exceed 6 dB, and the worst photo must still pass 28 dB, so one bad photo
    // cannot hide behind a good average.
    QVERIFY2(sumBlend / n > sumInpaint / n + 6, qPrintable(QString("%1 vs %2").arg(sumBlend / n).arg(sumInpaint / n)));
    QVERIFY2(worstBlend > 28, qPrintable(QString::number(worstBlend)));

    // An area whose method forbids unblending is inpainted all the same.
    QImage forced = QImage(b.paths[0]).convertToFormat(QImage::Format_RGB32);
    QImage inpainted = forced;
    ImageEdit::removeAreas(forced, areas(CleanFillMethod::Inpaint), &blend);
    ImageEdit::removeAreas(inpainted, areas(CleanFillMethod::Inpaint), nullptr);
    // Equal images show that the estimate was ignored outright under Inpaint, not merely
    // outweighed.
    QCOMPARE(forced, inpainted);
}

void TestImageRemoval::photoWithoutTheLogoFallsBack()
{
    Batch b = makeBatch(8, 0.45, "png");
    // A ninth photo of the folder never had the watermark.
    const QImage unmarked = PhotoKit::photo(kSize, 999);
    const QString unmarkedPath = m_dir.filePath("unmarked.png");
    QVERIFY(unmarked.save(unmarkedPath));
    // The unmarked photo is the ninth path, and the estimate must still be built.
    const ImageBlend blend = ImageBlend::estimate(b.paths + QStringList{unmarkedPath}, {kArea});
    QVERIFY(!blend.isNull());

    cv::Mat rest;
    QImage marked = QImage(b.paths[3]).convertToFormat(QImage::Format_RGB32);
    // For a marked photo apply must return true, and fewer than a quarter of the values it writes
    // to rest may be non-zero.
    QVERIFY(blend.apply(marked, kArea, &rest));
    QVERIFY(cv::countNonZero(rest) < int(rest.total()) / 4);

    QImage plain = unmarked.convertToFormat(QImage::Format_RGB32);
    const QImage before = plain;
    // For the unmarked photo apply must return false, write non-zero to every value of rest and
    // leave the image as it was.
    QVERIFY(!blend.apply(plain, kArea, &rest));
    QCOMPARE(cv::countNonZero(rest), int(rest.total()));
    QCOMPARE(plain, before);

    // A photo of another size is not the estimate's.
    QImage other = PhotoKit::withLogo(PhotoKit::photo(QSize(800, 600), 5), kLogo, 0.45);
    // 800x600 differs from the estimate's 640x480, so apply must refuse even though the logo sits
    // at the same place.
    QVERIFY(!blend.apply(other, kArea, &rest));
}

void TestImageRemoval::estimateSurvivesStorage()
{
    const Batch b = makeBatch(4, 0.45, "png");
    // Two areas, one of them far from the logo, so the round trip covers more than one area in
    // order.
    const ImageBlend blend = ImageBlend::estimate(b.paths, {kArea, QRect(10, 10, 40, 30)});
    QVERIFY(!blend.isNull());
    const ImageBlend back = ImageBlend::fromBytes(blend.toBytes());
    QCOMPARE(back.size(), blend.size());
    QCOMPARE(back.areas().size(), blend.areas().size());
    for (int i = 0; i < back.areas().size(); ++i) {
        QCOMPARE(back.areas()[i].rect, blend.areas()[i].rect);
        // NORM_INF of the difference is the largest absolute element difference, so 0.0 requires
        // every value to come back equal.
        QCOMPARE(cv::norm(back.areas()[i].alpha, blend.areas()[i].alpha, cv::NORM_INF), 0.0);
        QCOMPARE(cv::norm(back.areas()[i].logo, blend.areas()[i].logo, cv::NORM_INF), 0.0);
    }
    // A stored queue keeps it with the job.
    JobSpec spec;
    spec.sourcePath = b.paths[0];
    spec.outputPath = m_dir.filePath("out.png");
    // The estimate travels in the spec as raw bytes, which must survive JSON unchanged.
    spec.imageBlend = blend.toBytes();
    JobSpec restored;
    QVERIFY(JobSpec::fromJson(spec.toJson(), &restored));
    QCOMPARE(restored.imageBlend, spec.imageBlend);
    // Damaged bytes give no estimate rather than a wrong one.
    QVERIFY(ImageBlend::fromBytes(blend.toBytes().left(100)).isNull());
    QVERIFY(ImageBlend::fromBytes(QByteArray("junk")).isNull());
    // Too few photos to tell the logo from the pictures.
    QVERIFY(ImageBlend::estimate(b.paths.mid(0, ImageBlend::kMinPhotos - 1), {kArea}).isNull());
}

// Generates main, which runs the private slots in order and feeds each one from its _data rows.
QTEST_MAIN(TestImageRemoval)
#include "tst_imageremoval.moc"
