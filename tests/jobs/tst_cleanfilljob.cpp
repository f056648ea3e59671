// The removal job with clean-fill areas, through the queue and the real
// ffmpeg program, on ground-truth clips (a logo blended into a clean clip by
// our own code) encoded losslessly: each method scores better inside the
// area than delogo where it applies, the rest of the picture, the sound and
// the length are kept, delogo areas and time ranges still hold, and a stored
// analysis is used only where it fits.
#include <QtTest>

#include "CleanFillJobKit.h"
#include "jobs/CleanFillJob.h"

using namespace CleanFillJobKit;

Q_DECLARE_METATYPE(CleanCorpus::Content)
Q_DECLARE_METATYPE(CleanCorpus::Logo)
Q_DECLARE_METATYPE(CleanCorpus::Place)
Q_DECLARE_METATYPE(CleanFillMethod)

class TestCleanFillJob : public QObject
{
    Q_OBJECT

private slots:
    void methodBeatsDelogo_data();
    void methodBeatsDelogo();
    void clipWithoutLogoStaysUnchanged();
    void delogoAreaAndRangeInSameJob();
    void storedAnalysisUsedOnlyWhereItFits_data();
    void storedAnalysisUsedOnlyWhereItFits();
};

void TestCleanFillJob::methodBeatsDelogo_data()
{
    QTest::addColumn<Content>("content");
    QTest::addColumn<Logo>("logo");
    QTest::addColumn<Place>("place");
    QTest::addColumn<CleanFillMethod>("method");
    // How many dB the method must gain on delogo over the same rectangle:
    // measured 1.1 on the pans, 12 on the texture, 2.1 on the still card.
    QTest::addColumn<double>("gain");
    QTest::newRow("pan, opaque, centre: motion")
        << Content::Pan << Logo::Opaque << Place::Centre << CleanFillMethod::Motion << 0.5;
    QTest::newRow("texture, transparent, corner: unblend")
        << Content::Texture << Logo::Transparent << Place::Corner << CleanFillMethod::Unblend << 5.0;
    QTest::newRow("pan, transparent, centre: automatic")
        << Content::Pan << Logo::Transparent << Place::Centre << CleanFillMethod::Automatic << 0.5;
    QTest::newRow("still, opaque, centre: inpaint")
        << Content::Still << Logo::Opaque << Place::Centre << CleanFillMethod::Inpaint << 1.0;
}

void TestCleanFillJob::methodBeatsDelogo()
{
    QFETCH(Content, content);
    QFETCH(Logo, logo);
    QFETCH(Place, place);
    QFETCH(CleanFillMethod, method);
    QFETCH(double, gain);
    const Clip clip = makeClip(content, logo, place);
    QVERIFY(!clip.path.isEmpty());
    QTemporaryDir out;
    const QString dest = out.path() + "/clean.mp4";

    const Outcome o = runJob(removal(clip.path, dest, {area(clip.art.rect, method)}));
    QCOMPARE(o.result.reason, QString());
    QCOMPARE(o.result.state, JobState::Succeeded);
    QCOMPARE(o.result.outputPath, dest);
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"clean.mp4"});
    QVERIFY(!o.percents.isEmpty());
    QCOMPARE(o.percents.last(), 100);
    QVERIFY(std::is_sorted(o.percents.begin(), o.percents.end()));

    // Sound and length kept, every frame there and in order.
    QCOMPARE(TestMedia::streamCount(dest, "a"), 1);
    QVERIFY(qAbs(TestMedia::durationOf(dest) - TestMedia::durationOf(clip.path)) < 0.1);
    const QVector<YuvFrame> result = decode(dest);
    QCOMPARE(result.size(), kFrames);
    // Outside the area the picture is the source's, bit for bit.
    QCOMPARE(maxDiffOutside(result, clip.marked, clip.art.rect.adjusted(-2, -2, 2, 2)), 0);

    const AreaScore score = AreaMetrics::score(result, clip.clean, clip.art.rect);
    const AreaScore delogo = AreaMetrics::score(runDelogo(clip.marked, clip.art.rect, nullptr), clip.clean, clip.art.rect);
    qInfo("%s: PSNR %.2f SSIM %.3f flicker %.2f; delogo PSNR %.2f flicker %.2f", QTest::currentDataTag(), score.psnr,
          score.ssim, score.flicker, delogo.psnr, delogo.flicker);
    QVERIFY2(score.psnr >= delogo.psnr + gain,
             qPrintable(QString("PSNR %1, delogo %2").arg(score.psnr).arg(delogo.psnr)));
    QVERIFY2(score.flicker > 0.6 && score.flicker < 1.4, qPrintable(QString("flicker %1").arg(score.flicker)));
}

void TestCleanFillJob::clipWithoutLogoStaysUnchanged()
{
    const Clip clip = makeClip(Content::Texture, Logo::Transparent, Place::Centre, false);
    QVERIFY(!clip.path.isEmpty());
    QTemporaryDir out;
    // A file of that name came meanwhile: it stays, the result takes the
    // next free name.
    QFile taken(out.path() + "/clean.mp4");
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.write("theirs");
    taken.close();
    const Outcome o = runJob(removal(clip.path, taken.fileName(), {area(clip.art.rect, CleanFillMethod::Automatic)}));
    QCOMPARE(o.result.state, JobState::Succeeded);
    const QString dest = out.path() + "/clean(1).mp4";
    QCOMPARE(o.result.outputPath, dest);
    QVERIFY(taken.open(QIODevice::ReadOnly));
    QCOMPARE(taken.readAll(), QByteArray("theirs"));
    const QVector<YuvFrame> result = decode(dest);
    QCOMPARE(result.size(), kFrames);
    const AreaScore score = AreaMetrics::score(result, clip.clean, clip.art.rect);
    qInfo("no logo: PSNR %.2f against the input", score.psnr);
    QVERIFY2(score.psnr >= 45.0, qPrintable(QString("PSNR %1").arg(score.psnr)));
}

void TestCleanFillJob::delogoAreaAndRangeInSameJob()
{
    const Clip clip = makeClip(Content::Texture, Logo::Transparent, Place::Corner);
    QVERIFY(!clip.path.isEmpty());
    QTemporaryDir out;
    const QString dest = out.path() + "/clean.mp4";
    // A delogo area over plain texture on the left, and the logo cleaned
    // from the 20th frame on only.
    const QRect plain(40, 200, 80, 60);
    const double from = 20 / 25.0;
    const Outcome o = runJob(removal(clip.path, dest,
                                     {area(clip.art.rect, CleanFillMethod::Unblend, from),
                                      area(plain, CleanFillMethod::Delogo)}));
    QCOMPARE(o.result.reason, QString());
    QCOMPARE(o.result.state, JobState::Succeeded);
    const QVector<YuvFrame> result = decode(dest);
    QCOMPARE(result.size(), kFrames);

    // The delogo area is what the delogo filter makes of it, and it did
    // change the picture.
    const QVector<YuvFrame> delogo = runDelogo(clip.marked, plain, nullptr);
    QCOMPARE(maxDiffOutside(result, delogo, clip.art.rect.adjusted(-2, -2, 2, 2)), 0);
    QVERIFY(maxDiffOutside(result, clip.marked, clip.art.rect.adjusted(-2, -2, 2, 2)) > 10);

    // Before the range the logo is left; in it, it is gone.
    const QVector<YuvFrame> before = result.mid(0, 20), during = result.mid(20);
    const AreaScore kept = AreaMetrics::score(before, clip.marked.mid(0, 20), clip.art.rect);
    const AreaScore gone = AreaMetrics::score(during, clip.clean.mid(20), clip.art.rect);
    const AreaScore untouched = AreaMetrics::score(clip.marked.mid(20), clip.clean.mid(20), clip.art.rect);
    qInfo("before the range: PSNR %.2f against the source; in it: %.2f against the clean clip (logo left: %.2f)",
          kept.psnr, gone.psnr, untouched.psnr);
    QVERIFY(kept.psnr >= 90);
    QVERIFY(gone.psnr >= untouched.psnr + 5);
}

void TestCleanFillJob::storedAnalysisUsedOnlyWhereItFits_data()
{
    QTest::addColumn<QPoint>("moved");
    QTest::addColumn<bool>("used");
    QTest::newRow("same area") << QPoint(0, 0) << true;
    QTest::newRow("area moved since") << QPoint(-40, 0) << false;
}

// An analysis of the clip with the logo, handed to a job over the same clip
// without it: where it is used, unblending a logo that is not there spoils
// the area; a fresh analysis leaves the area alone.
void TestCleanFillJob::storedAnalysisUsedOnlyWhereItFits()
{
    QFETCH(QPoint, moved);
    QFETCH(bool, used);
    const Clip marked = makeClip(Content::Texture, Logo::Transparent, Place::Corner);
    const Clip bare = makeClip(Content::Texture, Logo::Transparent, Place::Corner, false);
    QVERIFY(!marked.path.isEmpty() && !bare.path.isEmpty());
    const Analysis analysis = CleanCorpus::analyse(marked.marked, marked.art.rect.translated(moved), nullptr);
    QCOMPARE(analysis.areas.size(), 1);
    QCOMPARE(CleanFillJob::fits(analysis, QSize(kWidth, kHeight), {marked.art.rect}), used);

    QTemporaryDir out;
    JobSpec spec = removal(bare.path, out.path() + "/clean.mp4", {area(marked.art.rect, CleanFillMethod::Unblend)});
    spec.analysis = analysis.toBytes();
    // The bytes go through a stored queue unchanged.
    JobSpec back;
    QVERIFY(JobSpec::fromJson(spec.toJson(), &back));
    QCOMPARE(back.analysis, spec.analysis);

    const Outcome o = runJob(back);
    QCOMPARE(o.result.state, JobState::Succeeded);
    const AreaScore score = AreaMetrics::score(decode(back.outputPath), bare.clean, marked.art.rect);
    qInfo("PSNR %.2f against the clip without logo", score.psnr);
    QCOMPARE(score.psnr < 40, used);
}

QTEST_GUILESS_MAIN(TestCleanFillJob)
#include "tst_cleanfilljob.moc"
