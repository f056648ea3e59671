// LocalMotion against a known camera path: a textured picture shifted by a
// sub-pixel step per frame, with a logo standing still in the middle of the
// neighbourhood. The global estimate it gets is the coarse one (whole
// pixels); the local offset must land within a fraction of a pixel after
// many frames, and fall back to the global steps where nothing can be seen.
#include <QCoreApplication>
#include <QtTest>

#include <opencv2/imgproc.hpp>

#include "cleanfill/LocalMotion.h"

Q_DECLARE_METATYPE(cv::Point2d)

class TestCleanFillMotion : public QObject
{
    Q_OBJECT

private slots:
    void followsTheScene_data();
    void followsTheScene();
};

namespace {
constexpr int kFrames = 30;
const cv::Size kHood(320, 200);
const cv::Rect kLogo(110, 70, 100, 60);

cv::Mat scene(bool textured)
{
    cv::Mat s(600, 800, CV_8UC1, cv::Scalar(120));
    if (textured) {
        cv::RNG rng(7);
        rng.fill(s, cv::RNG::UNIFORM, 0, 256);
        cv::GaussianBlur(s, s, cv::Size(0, 0), 2.0);
        cv::normalize(s, s, 0, 255, cv::NORM_MINMAX);
    }
    return s;
}

// The neighbourhood at frame t: pixel p shows scene point p + origin + t * velocity.
cv::Mat hoodAt(const cv::Mat& scene, const cv::Point2d& velocity, int t)
{
    const cv::Point2d origin = cv::Point2d(240, 200) + velocity * double(t);
    const cv::Mat shift = (cv::Mat_<double>(2, 3) << 1, 0, -origin.x, 0, 1, -origin.y);
    cv::Mat h;
    cv::warpAffine(scene, h, shift, kHood, cv::INTER_CUBIC);
    h(kLogo).setTo(235); // the logo stands still
    return h;
}
} // namespace

void TestCleanFillMotion::followsTheScene_data()
{
    QTest::addColumn<bool>("textured");
    QTest::addColumn<cv::Point2d>("velocity");
    QTest::addColumn<cv::Point2d>("expected"); // offset after the last frame
    QTest::newRow("pan right and up") << true << cv::Point2d(1.7, -0.6) << cv::Point2d(-1.7, 0.6) * (kFrames - 1);
    QTest::newRow("pan left and down") << true << cv::Point2d(-3.2, 2.4) << cv::Point2d(3.2, -2.4) * (kFrames - 1);
    QTest::newRow("still camera") << true << cv::Point2d(0, 0) << cv::Point2d(0, 0);
    // A flat neighbourhood shows nothing: the global steps stand.
    QTest::newRow("flat picture") << false << cv::Point2d(1.7, -0.6)
                                  << cv::Point2d(std::round(-1.7 * (kFrames - 1)), std::round(0.6 * (kFrames - 1)));
}

void TestCleanFillMotion::followsTheScene()
{
    QFETCH(bool, textured);
    QFETCH(cv::Point2d, velocity);
    QFETCH(cv::Point2d, expected);
    const cv::Mat picture = scene(textured);
    LocalMotion motion(kHood, kLogo);
    cv::Point2d offset;
    for (int t = 0; t < kFrames; ++t) {
        // The coarse global estimate: the true offset in whole pixels.
        const cv::Point2d truth = -velocity * double(t);
        const cv::Point2d global(std::round(truth.x), std::round(truth.y));
        offset = motion.add(hoodAt(picture, velocity, t), global);
    }
    qInfo("offset (%.2f, %.2f), expected (%.2f, %.2f)", offset.x, offset.y, expected.x, expected.y);
    QVERIFY(std::hypot(offset.x - expected.x, offset.y - expected.y) < 0.5);
}

QTEST_GUILESS_MAIN(TestCleanFillMotion)
#include "tst_cleanfill_motion.moc"
