// The engine's two ways of taking frames give the same pictures: push()
// with its own look-ahead queue, and look() ahead with fill() behind, as a
// job that reads the clip twice drives it. One engine with a method per
// area fills each area as an engine forcing that method would.
#include <QCoreApplication>
#include <QtTest>

#include "CleanCorpus.h"
#include "cleanfill/CleanFillEngine.h"

using namespace CleanCorpus;

namespace {
constexpr int kWidth = 320, kHeight = 180, kFrames = 36;

bool same(const YuvFrame& a, const YuvFrame& b)
{
    for (int p = 0; p < 3; ++p)
        if (cv::norm(a.planes[p], b.planes[p], cv::NORM_INF) != 0)
            return false;
    return true;
}

// look() runs kFuture frames ahead of fill(), then the rest is filled.
QVector<YuvFrame> lookAndFill(const QVector<YuvFrame>& frames, CleanFillEngine& engine)
{
    QVector<YuvFrame> out;
    int looked = 0;
    for (int i = 0; i < frames.size(); ++i) {
        while (looked < frames.size() && looked - i <= CleanFillEngine::kFuture)
            engine.look(frames[looked++]);
        YuvFrame f = frames[i].clone();
        engine.fill(&f);
        out.append(f);
    }
    return out;
}
} // namespace

class TestCleanFillStream : public QObject
{
    Q_OBJECT

private slots:
    void lookAndFillMatchPush();
};

void TestCleanFillStream::lookAndFillMatchPush()
{
    const QVector<YuvFrame> clean = cleanClip(Content::Pan, kWidth, kHeight, kFrames);
    QCOMPARE(clean.size(), kFrames);
    const LogoArt corner = makeLogo(Logo::Transparent, Place::Corner, kWidth, kHeight);
    const LogoArt centre = makeLogo(Logo::Opaque, Place::Centre, kWidth, kHeight);
    const QVector<YuvFrame> marked = composite(composite(clean, corner), centre);
    const Analysis both = CleanFillEngine::analyse(
        [&, next = 0](YuvFrame* f) mutable {
            if (next >= marked.size())
                return false;
            *f = marked[next++];
            return true;
        },
        kWidth, kHeight, {corner.rect, centre.rect});
    QCOMPARE(both.areas.size(), 2);

    // Per area, each as an engine forcing one method for all areas fills it.
    const QVector<YuvFrame> unblend = CleanCorpus::clean(marked, both, CleanFillMethod::Unblend, nullptr);
    const QVector<YuvFrame> motion = CleanCorpus::clean(marked, both, CleanFillMethod::Motion, nullptr);
    QCOMPARE(unblend.size(), kFrames);
    CleanFillEngine mixed(both, QVector<CleanFillMethod>{CleanFillMethod::Unblend, CleanFillMethod::Motion});
    const QVector<YuvFrame> out = lookAndFill(marked, mixed);
    QCOMPARE(out.size(), kFrames);

    const auto cut = [](const YuvFrame& f, const QRect& r) {
        return f.planes[0](cv::Rect(r.x(), r.y(), r.width(), r.height()));
    };
    const QRect a = both.areas[0].rect, b = both.areas[1].rect;
    bool differs = false;
    for (int i = 0; i < kFrames; ++i) {
        QVERIFY2(cv::norm(cut(out[i], a), cut(unblend[i], a), cv::NORM_INF) == 0, qPrintable(QString("frame %1").arg(i)));
        QVERIFY2(cv::norm(cut(out[i], b), cut(motion[i], b), cv::NORM_INF) == 0, qPrintable(QString("frame %1").arg(i)));
        differs = differs || !same(unblend[i], motion[i]);
    }
    // The two methods do differ, so the comparison above tells them apart.
    QVERIFY(differs);

    // One method for all: look and fill give what push gives, frame by frame.
    CleanFillEngine single(both, CleanFillMethod::Motion);
    const QVector<YuvFrame> streamed = lookAndFill(marked, single);
    for (int i = 0; i < kFrames; ++i)
        QVERIFY2(same(streamed[i], motion[i]), qPrintable(QString("frame %1").arg(i)));
}

QTEST_GUILESS_MAIN(TestCleanFillStream)
#include "tst_cleanfill_stream.moc"
