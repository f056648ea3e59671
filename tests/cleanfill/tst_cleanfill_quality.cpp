// Each fill against the clean clip on a reduced ground-truth corpus
// (640x360, 40 frames): the area's PSNR must reach a floor well above what a
// wrong fill scores, Automatic must not fall more than 1 dB below ffmpeg's
// delogo on the same rectangle, and its area must move about as much as the
// clean picture's does (grain and all).
#include <QCoreApplication>
#include <QtTest>

#include "AreaMetrics.h"
#include "CleanCorpus.h"

using namespace CleanCorpus;

Q_DECLARE_METATYPE(CleanCorpus::Content)
Q_DECLARE_METATYPE(CleanCorpus::Logo)
Q_DECLARE_METATYPE(CleanCorpus::Place)
Q_DECLARE_METATYPE(CleanFillMethod)

class TestCleanFillQuality : public QObject
{
    Q_OBJECT

private slots:
    void fillMatchesGroundTruth_data();
    void fillMatchesGroundTruth();
    void clipWithoutLogoStaysUnchanged_data();
    void clipWithoutLogoStaysUnchanged();
};

namespace {
constexpr int kWidth = 640, kHeight = 360, kFrames = 40;
}

void TestCleanFillQuality::fillMatchesGroundTruth_data()
{
    QTest::addColumn<Content>("content");
    QTest::addColumn<Logo>("logo");
    QTest::addColumn<Place>("place");
    QTest::addColumn<CleanFillMethod>("method");
    QTest::addColumn<double>("minPsnr");
    // The area's frame-to-frame change over the clean clip's; 0 leaves it
    // unchecked.
    QTest::addColumn<double>("minFlicker");
    // Floors sit 1-2.5 dB under the measured result; delogo scores 38-39 dB
    // on the pan's centre, 22 dB on its corner, 18 dB on the texture, 21 dB
    // on the still centre.
    QTest::newRow("pan, transparent, centre: auto") << Content::Pan << Logo::Transparent << Place::Centre
                                                    << CleanFillMethod::Automatic << 41.0 << 0.85;
    QTest::newRow("pan, opaque, centre: motion") << Content::Pan << Logo::Opaque << Place::Centre
                                                 << CleanFillMethod::Motion << 40.0 << 0.85;
    // Fine detail: the neighbouring frames must line up to the sub-pixel.
    QTest::newRow("pan, opaque, corner: auto") << Content::Pan << Logo::Opaque << Place::Corner
                                               << CleanFillMethod::Automatic << 36.0 << 0.85;
    QTest::newRow("texture, transparent, corner: auto") << Content::Texture << Logo::Transparent << Place::Corner
                                                        << CleanFillMethod::Automatic << 29.5 << 0.85;
    QTest::newRow("texture, transparent, corner: unblend") << Content::Texture << Logo::Transparent << Place::Corner
                                                           << CleanFillMethod::Unblend << 29.5 << 0.0;
    QTest::newRow("still, opaque, centre: auto") << Content::Still << Logo::Opaque << Place::Centre
                                                 << CleanFillMethod::Automatic << 26.5 << 0.85;
    // Only grain changes around the logo: its shape comes from the grain.
    QTest::newRow("sky, shadow, corner: auto") << Content::Sky << Logo::Shadow << Place::Corner
                                               << CleanFillMethod::Automatic << 47.0 << 0.5;
    QTest::newRow("edges, shadow, corner: delogo") << Content::Edges << Logo::Shadow << Place::Corner
                                                   << CleanFillMethod::Delogo << 40.0 << 0.0;
}

void TestCleanFillQuality::fillMatchesGroundTruth()
{
    QFETCH(Content, content);
    QFETCH(Logo, logo);
    QFETCH(Place, place);
    QFETCH(CleanFillMethod, method);
    QFETCH(double, minPsnr);
    QFETCH(double, minFlicker);
    const QVector<YuvFrame> clean = cleanClip(content, kWidth, kHeight, kFrames);
    QCOMPARE(clean.size(), kFrames);
    const LogoArt art = makeLogo(logo, place, kWidth, kHeight);
    const QVector<YuvFrame> marked = composite(clean, art);

    const Analysis analysis = CleanCorpus::analyse(marked, art.rect, nullptr);
    QCOMPARE(analysis.areas.size(), 1);
    const QVector<YuvFrame> result = CleanCorpus::clean(marked, analysis, method, nullptr);
    QCOMPARE(result.size(), kFrames);
    const AreaScore score = AreaMetrics::score(result, clean, art.rect);
    const AreaScore untouched = AreaMetrics::score(marked, clean, art.rect);
    qInfo("%s: PSNR %.2f SSIM %.3f flicker %.2f (logo left in: %.2f)", QTest::currentDataTag(), score.psnr, score.ssim,
          score.flicker, untouched.psnr);
    QVERIFY2(score.psnr >= minPsnr, qPrintable(QString("PSNR %1 < %2").arg(score.psnr).arg(minPsnr)));
    QVERIFY2(score.flicker >= minFlicker, qPrintable(QString("flicker %1 < %2").arg(score.flicker).arg(minFlicker)));
    if (method == CleanFillMethod::Automatic) {
        const AreaScore delogo = AreaMetrics::score(runDelogo(marked, art.rect, nullptr), clean, art.rect);
        QVERIFY2(score.psnr >= delogo.psnr - 1.0,
                 qPrintable(QString("PSNR %1, ffmpeg delogo %2").arg(score.psnr).arg(delogo.psnr)));
    }
}

void TestCleanFillQuality::clipWithoutLogoStaysUnchanged_data()
{
    QTest::addColumn<Content>("content");
    QTest::newRow("pan") << Content::Pan;
    QTest::newRow("texture") << Content::Texture;
    QTest::newRow("still") << Content::Still;
}

void TestCleanFillQuality::clipWithoutLogoStaysUnchanged()
{
    QFETCH(Content, content);
    const QVector<YuvFrame> clean = cleanClip(content, kWidth, kHeight, kFrames);
    QCOMPARE(clean.size(), kFrames);
    // Where a logo would be, but none is.
    const QRect rect = makeLogo(Logo::Opaque, Place::Centre, kWidth, kHeight).rect;
    const Analysis analysis = CleanCorpus::analyse(clean, rect, nullptr);
    const QVector<YuvFrame> result = CleanCorpus::clean(clean, analysis, CleanFillMethod::Automatic, nullptr);
    const AreaScore score = AreaMetrics::score(result, clean, rect);
    qInfo("%s: PSNR %.2f against the input", QTest::currentDataTag(), score.psnr);
    QVERIFY2(score.psnr >= 45.0, qPrintable(QString("PSNR %1").arg(score.psnr)));
}

QTEST_GUILESS_MAIN(TestCleanFillQuality)
#include "tst_cleanfill_quality.moc"
