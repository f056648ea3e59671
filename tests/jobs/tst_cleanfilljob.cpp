// The removal job with clean-fill areas, through the queue and the real
// ffmpeg program, on ground-truth clips (a logo blended into a clean clip by
// our own code) encoded losslessly: each method scores better inside the
// area than delogo where it applies, the rest of the picture, the sound and
// the length are kept, delogo areas and time ranges still hold, a stored
// analysis is used only where it fits, and a cancel leaves nothing behind.
#include <QDir>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "AreaMetrics.h"
#include "CleanCorpus.h"
#include "TestHome.h"
#include "TestMedia.h"
#include "jobs/CleanFillJob.h"
#include "jobs/JobQueue.h"

using namespace CleanCorpus;

Q_DECLARE_METATYPE(CleanCorpus::Content)
Q_DECLARE_METATYPE(CleanCorpus::Logo)
Q_DECLARE_METATYPE(CleanCorpus::Place)
Q_DECLARE_METATYPE(CleanFillMethod)

namespace {

constexpr int kWidth = 640, kHeight = 360, kFrames = 40;
const double kSeconds = kFrames / 25.0;

QString sizeText()
{
    return QString("%1x%2").arg(kWidth).arg(kHeight);
}

QVector<YuvFrame> readRaw(const QString& path, int width, int height)
{
    QVector<YuvFrame> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const int size = YuvFrame::rawSize(width, height);
    for (;;) {
        const QByteArray b = f.read(size);
        if (b.size() != size)
            break;
        out.append(YuvFrame::fromRaw(b.constData(), width, height));
    }
    return out;
}

// Every frame of a file, as the job's output holds it.
QVector<YuvFrame> decode(const QString& path)
{
    QTemporaryDir dir;
    const QString raw = dir.path() + "/out.yuv";
    if (TestMedia::runFfmpeg({"-i", path, "-f", "rawvideo", "-pix_fmt", "yuv420p", raw}) != 0)
        return {};
    return readRaw(raw, kWidth, kHeight);
}

// The frames as an H.264 lossless MP4 with a tone, cached by name.
QString encode(const QString& name, const QVector<YuvFrame>& frames)
{
    QTemporaryDir dir;
    const QString raw = dir.path() + "/in.yuv";
    QFile f(raw);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    for (const YuvFrame& fr : frames)
        f.write(fr.toRaw());
    f.close();
    return TestMedia::make(name, {"-f", "rawvideo", "-pix_fmt", "yuv420p", "-s", sizeText(), "-framerate", "25",
                                  "-i", raw, "-f", "lavfi", "-i",
                                  QString("sine=frequency=440:sample_rate=48000:duration=%1").arg(kSeconds),
                                  "-c:v", "libx264", "-preset", "ultrafast", "-qp", "0", "-pix_fmt", "yuv420p",
                                  "-c:a", "aac"});
}

struct Clip {
    QVector<YuvFrame> clean;
    QVector<YuvFrame> marked;
    LogoArt art;
    QString path;
};

// A clean clip, a logo on it (or none), and the marked clip as a file.
Clip makeClip(Content content, Logo logo, Place place, bool withLogo = true)
{
    Clip c;
    c.clean = cleanClip(content, kWidth, kHeight, kFrames);
    c.art = makeLogo(logo, place, kWidth, kHeight);
    c.marked = withLogo ? composite(c.clean, c.art) : c.clean;
    const QString name = withLogo ? QString("cfjob-%1-%2-%3.mp4").arg(contentName(content), logoName(logo), placeName(place))
                                  : QString("cfjob-%1-clean.mp4").arg(contentName(content));
    c.path = encode(name, c.marked);
    return c;
}

JobSpec removal(const QString& source, const QString& output, const QVector<DelogoArea>& areas)
{
    JobSpec spec;
    spec.kind = JobSpec::Kind::Removal;
    spec.sourcePath = source;
    spec.outputPath = output;
    spec.areas = areas;
    spec.encode.quality = EncodePlan::Quality::Lossless;
    return spec;
}

DelogoArea area(const QRect& rect, CleanFillMethod method, double start = 0, double end = -1)
{
    DelogoArea a(rect, start, end);
    a.method = method;
    return a;
}

// One job through the queue, to its end.
struct Outcome {
    JobResult result;
    QList<int> percents;
};

Outcome runJob(const JobSpec& spec)
{
    JobQueue queue;
    Outcome o;
    bool ended = false;
    QObject::connect(&queue, &JobQueue::sProgress, &queue, [&](int, int p) { o.percents << p; });
    QObject::connect(&queue, &JobQueue::sFinished, &queue, [&](int, const JobResult& r) {
        o.result = r;
        ended = true;
    });
    queue.add(spec);
    if (!QTest::qWaitFor([&] { return ended; }, 300000))
        o.result.reason = QStringLiteral("the job did not end");
    return o;
}

// Largest luma difference between two clips outside `skip`.
int maxDiffOutside(const QVector<YuvFrame>& a, const QVector<YuvFrame>& b, const QRect& skip)
{
    int worst = 0;
    for (int i = 0; i < qMin(a.size(), b.size()); ++i) {
        cv::Mat d;
        cv::absdiff(a[i].planes[0], b[i].planes[0], d);
        d(cv::Rect(skip.x(), skip.y(), skip.width(), skip.height())).setTo(0);
        double m = 0;
        cv::minMaxLoc(d, nullptr, &m);
        worst = qMax(worst, int(m));
    }
    return worst;
}

bool isMagenta(QRgb c)
{
    return qRed(c) > 180 && qBlue(c) > 180 && qGreen(c) < 90;
}

int magentaCount(const QImage& img, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += isMagenta(img.pixel(x, y));
    return n;
}

// Direct ffmpeg children of this process that are still alive.
int ffmpegChildren()
{
    int n = 0;
    const QString self = QString::number(QCoreApplication::applicationPid());
    for (const QString& d : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f("/proc/" + d + "/stat");
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString stat = QString::fromLatin1(f.readAll());
        const int open = stat.indexOf('('), close = stat.lastIndexOf(')');
        if (open < 0 || close < 0 || stat.mid(open + 1, close - open - 1) != "ffmpeg")
            continue;
        const QStringList rest = stat.mid(close + 2).split(' ');
        n += rest.size() > 1 && rest.at(0) != "Z" && rest.at(1) == self;
    }
    return n;
}

} // namespace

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
    void cancelLeavesNothing_data();
    void cancelLeavesNothing();
    void sourceKinds_data();
    void sourceKinds();
    void sourceWithoutPictureFailsWithReason();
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

void TestCleanFillJob::cancelLeavesNothing_data()
{
    // The share of the progress at which the cancel comes: the analysis is
    // the first half, the fill and encode the second.
    QTest::addColumn<int>("at");
    QTest::newRow("while analysing") << 10;
    QTest::newRow("while encoding") << 60;
}

void TestCleanFillJob::cancelLeavesNothing()
{
    QFETCH(int, at);
    const Clip clip = makeClip(Content::Pan, Logo::Opaque, Place::Centre);
    QVERIFY(!clip.path.isEmpty());
    QTemporaryDir out;
    JobSpec spec = removal(clip.path, out.path() + "/clean.mp4", {area(clip.art.rect, CleanFillMethod::Automatic)});
    spec.sourceLockPath = out.path() + "/source.lock";
    spec.outputLockPath = out.path() + "/output.lock";
    JobQueue queue;
    QList<JobResult> ends;
    connect(&queue, &JobQueue::sFinished, &queue, [&](int, const JobResult& r) { ends << r; });
    const int id = queue.add(spec);
    connect(&queue, &JobQueue::sProgress, &queue, [&](int, int percent) {
        if (percent >= at && ends.isEmpty())
            queue.cancel(id);
    });
    QTRY_COMPARE_WITH_TIMEOUT(ends.size(), 1, 120000);
    QCOMPARE(ends.first().state, JobState::Cancelled);
    // The job and its readers are gone with their children, and so is
    // every file it made.
    QTRY_COMPARE_WITH_TIMEOUT(ffmpegChildren(), 0, 10000);
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
    QCOMPARE(ends.size(), 1);
}

void TestCleanFillJob::sourceKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("outputSize");
    // Where the logo drawn at (40, 30) 60x40 shows once upright.
    QTest::addColumn<QRect>("logo");
    QTest::newRow("odd sides, no sound") << "odd" << QSize(320, 240) << QRect(40, 30, 60, 40);
    QTest::newRow("turned a quarter by its display matrix") << "rotated" << QSize(240, 320) << QRect(30, 220, 40, 60);
}

// The areas are drawn on the upright picture the user sees; a source that
// needs turning or cropping to even sides is cleaned there all the same.
void TestCleanFillJob::sourceKinds()
{
    QFETCH(QString, kind);
    QFETCH(QSize, outputSize);
    QFETCH(QRect, logo);
    const QStringList picture{"-f", "lavfi", "-i",
                              "testsrc2=size=321x241:rate=25:duration=1.6,drawbox=x=40:y=30:w=60:h=40:color=0xFF00FF:t=fill"};
    QString source;
    if (kind == "odd") {
        source = TestMedia::make("cfjob-odd-321x241.mkv", picture + QStringList{"-c:v", "ffv1"});
    } else {
        const QString plain = TestMedia::make("cfjob-plain-320x240.mp4",
                                              picture + QStringList{"-f", "lavfi", "-i", "sine=duration=1.6", "-vf",
                                                                    "crop=320:240:0:0", "-c:v", "libx264", "-preset",
                                                                    "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac"});
        source = plain.isEmpty() ? plain
                                 : TestMedia::make("cfjob-rotated.mp4", {"-i", plain, "-c", "copy", "-metadata:s:v:0", "rotate=90"});
    }
    QVERIFY(!source.isEmpty());
    const QRect inner = logo.adjusted(2, 2, -2, -2);
    QCOMPARE(magentaCount(TestMedia::frameAt(source, 0.8), inner), inner.width() * inner.height());
    QTemporaryDir out;
    const QString dest = out.path() + "/clean.mp4";
    const Outcome o = runJob(removal(source, dest, {area(logo.adjusted(-4, -4, 4, 4), CleanFillMethod::Automatic)}));
    QCOMPARE(o.result.reason, QString());
    QCOMPARE(o.result.state, JobState::Succeeded);
    const QImage after = TestMedia::frameAt(dest, 0.8);
    QCOMPARE(after.size(), outputSize);
    QCOMPARE(magentaCount(after, logo.adjusted(-4, -4, 4, 4)), 0);
}

void TestCleanFillJob::sourceWithoutPictureFailsWithReason()
{
    const QString sound = TestMedia::make("cfjob-sound-only.m4a", {"-f", "lavfi", "-i", "sine=duration=1", "-c:a", "aac"});
    QVERIFY(!sound.isEmpty());
    QTemporaryDir out;
    const Outcome o = runJob(removal(sound, out.path() + "/clean.mp4", {area(QRect(10, 10, 40, 40), CleanFillMethod::Automatic)}));
    QCOMPARE(o.result.state, JobState::Failed);
    qInfo() << "reason:" << o.result.reason;
    QVERIFY(!o.result.reason.isEmpty());
    QVERIFY(o.result.exitCode != 0);
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
}

QTEST_GUILESS_MAIN(TestCleanFillJob)
#include "tst_cleanfilljob.moc"
