// The stored analysis and the streaming engine: a stored and reloaded
// analysis cleans exactly like the fresh one (the preview and the encode
// share it), damaged bytes are refused, the caller's frames stay untouched,
// and the analysis finds the logo's own pixels and opacity.
#include <QCoreApplication>
#include <QtTest>

#include "CleanCorpus.h"
#include "cleanfill/AreaCleaner.h"

#include <opencv2/imgproc.hpp>

using namespace CleanCorpus;

Q_DECLARE_METATYPE(CleanCorpus::Content)
Q_DECLARE_METATYPE(CleanCorpus::Logo)
Q_DECLARE_METATYPE(CleanCorpus::Place)

class TestCleanFillAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void storedAnalysisCleansAlike();
    void damagedBytesAreRefused();
    void opacityMatchesTheLogo();
    void shapeFollowsTheLogo_data();
    void shapeFollowsTheLogo();

private:
    QVector<YuvFrame> m_clean;
    QVector<YuvFrame> m_marked;
    LogoArt m_art;
    Analysis m_analysis;
};

namespace {
bool sameFrames(const QVector<YuvFrame>& a, const QVector<YuvFrame>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        for (int p = 0; p < 3; ++p) {
            if (cv::norm(a[i].planes[p], b[i].planes[p], cv::NORM_INF) != 0)
                return false;
        }
    }
    return true;
}

QVector<YuvFrame> deepCopy(const QVector<YuvFrame>& frames)
{
    QVector<YuvFrame> out;
    for (const YuvFrame& f : frames)
        out.append(f.clone());
    return out;
}
} // namespace

void TestCleanFillAnalysis::initTestCase()
{
    m_clean = cleanClip(Content::Pan, 640, 360, 40);
    QCOMPARE(m_clean.size(), 40);
    m_art = makeLogo(Logo::Transparent, Place::Centre, 640, 360);
    m_marked = composite(m_clean, m_art);
    m_analysis = CleanCorpus::analyse(m_marked, m_art.rect, nullptr);
    QCOMPARE(m_analysis.areas.size(), 1);
}

void TestCleanFillAnalysis::storedAnalysisCleansAlike()
{
    Analysis reloaded;
    QVERIFY(Analysis::fromBytes(m_analysis.toBytes(), &reloaded));
    const QVector<YuvFrame> before = deepCopy(m_marked);
    for (CleanFillMethod m : {CleanFillMethod::Automatic, CleanFillMethod::Unblend}) {
        const QVector<YuvFrame> fresh = CleanCorpus::clean(m_marked, m_analysis, m, nullptr);
        const QVector<YuvFrame> stored = CleanCorpus::clean(m_marked, reloaded, m, nullptr);
        QVERIFY(sameFrames(fresh, stored));
        QVERIFY(!sameFrames(fresh, m_marked)); // it did clean something
    }
    QVERIFY(sameFrames(before, m_marked));
}

void TestCleanFillAnalysis::damagedBytesAreRefused()
{
    const QByteArray bytes = m_analysis.toBytes();
    Analysis out;
    out.width = 7;
    const QByteArray raw = qUncompress(bytes);
    QVERIFY(!Analysis::fromBytes(qCompress(raw.left(raw.size() - 10)), &out));
    QVERIFY(!Analysis::fromBytes(QByteArray("not an analysis"), &out));
    QByteArray badMagic = raw;
    badMagic[0] = 'X';
    QVERIFY(!Analysis::fromBytes(qCompress(badMagic), &out));
    QCOMPARE(out.width, 7); // untouched on failure
}

void TestCleanFillAnalysis::opacityMatchesTheLogo()
{
    const AreaAnalysis& a = m_analysis.areas[0];
    QVERIFY(a.shapeKnown);
    QVERIFY(a.cameraMoves);
    const cv::Rect r(a.rect.x(), a.rect.y(), a.rect.width(), a.rect.height());
    const cv::Mat truth = m_art.layers[0].alpha(r);
    cv::Mat est;
    a.alpha.convertTo(est, CV_32F, 1.0 / 255);
    // Inside the logo's solid strokes the opacity is 0.4 and the colour white.
    const cv::Mat solid = truth > 0.39;
    const cv::Mat clear = truth < 0.001;
    QVERIFY(cv::countNonZero(solid) > 200);
    const double inside = cv::mean(est, solid)[0];
    const double outside = cv::mean(est, clear)[0];
    const double colour = cv::mean(a.logo[0], solid)[0];
    qInfo("opacity %.3f inside, %.3f outside; logo luma %.1f", inside, outside, colour);
    QVERIFY(qAbs(inside - 0.4) < 0.08);
    QVERIFY(outside < 0.08);
    QVERIFY(qAbs(colour - 235) < 15);
}

// Where no opacity can be fitted (a still camera over a still or slowly
// changing picture, or a picture that changes by itself), the logo's pixels
// must still be found, and only they: not the whole rectangle, not nothing.
void TestCleanFillAnalysis::shapeFollowsTheLogo_data()
{
    QTest::addColumn<Content>("content");
    QTest::addColumn<Logo>("logo");
    QTest::addColumn<Place>("place");
    QTest::newRow("sky, opaque, corner") << Content::Sky << Logo::Opaque << Place::Corner;
    QTest::newRow("still, shadow, corner") << Content::Still << Logo::Shadow << Place::Corner;
    QTest::newRow("edges, transparent, centre") << Content::Edges << Logo::Transparent << Place::Centre;
    QTest::newRow("texture, opaque, corner") << Content::Texture << Logo::Opaque << Place::Corner;
}

void TestCleanFillAnalysis::shapeFollowsTheLogo()
{
    QFETCH(Content, content);
    QFETCH(Logo, logo);
    QFETCH(Place, place);
    const QVector<YuvFrame> clean = cleanClip(content, 640, 360, 40);
    QCOMPARE(clean.size(), 40);
    const LogoArt art = makeLogo(logo, place, 640, 360);
    const Analysis analysis = CleanCorpus::analyse(composite(clean, art), art.rect, nullptr);
    QCOMPARE(analysis.areas.size(), 1);
    const AreaAnalysis& a = analysis.areas[0];
    QVERIFY(a.shapeKnown);
    const cv::Rect r(a.rect.x(), a.rect.y(), a.rect.width(), a.rect.height());
    cv::Mat truth = cv::Mat::zeros(360, 640, CV_32F);
    for (const LogoLayer& layer : art.layers)
        truth = truth + layer.alpha - truth.mul(layer.alpha);
    // The logo's strong pixels, and the clear ones a few pixels away from it.
    const cv::Mat strong = truth(r) > 0.35;
    cv::Mat near = truth(r) > 0.001;
    cv::dilate(near, near, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(9, 9)));
    const cv::Mat far = ~near;
    const cv::Mat found = a.alpha >= AreaCleaner::kLogoAlpha;
    const double hit = double(cv::countNonZero(found & strong)) / cv::countNonZero(strong);
    const double stray = double(cv::countNonZero(found & far)) / std::max(1, cv::countNonZero(far));
    qInfo("%.0f %% of the logo found, %.0f %% of the clear pixels taken", 100 * hit, 100 * stray);
    QVERIFY2(hit >= 0.9, qPrintable(QString("logo found %1").arg(hit)));
    QVERIFY2(stray <= 0.25, qPrintable(QString("clear pixels taken %1").arg(stray)));
}

QTEST_GUILESS_MAIN(TestCleanFillAnalysis)
#include "tst_cleanfill_analysis.moc"
