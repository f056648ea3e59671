// The overlay job with the real ffmpeg program: where and how the pictures
// land in the output, an animated GIF over the whole video, a turned phone
// video, cancel and a temporary folder that cannot be made.
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "JobTestKit.h"
#include "TestHome.h"
#include "TestMedia.h"
#include "app/Config.h"
#include "jobs/AddProcess.h"
#include "jobs/OverlayPicture.h"

using namespace JobTestKit;

namespace {

// The grey of every clip greyClip makes, since its colour source asks for 0x404040, which is 64 in
// each channel.
const QColor kGrey(64, 64, 64);

// The red over the grey at 30 % transparency: 0.7 * red + 0.3 * grey.
QColor blended(QColor over, double alpha)
{
    // Each channel is weighted by alpha for the picture and by 1 - alpha for the grey, then
    // rounded; red at 0.7 gives 0.7*255 + 0.3*64 = 197.7, so 198, and green and blue give 0.3*64 =
    // 19.2, so 19, for (198, 19, 19).
    auto mix = [&](int a, int b) { return qRound(alpha * a + (1 - alpha) * b); };
    return QColor(mix(over.red(), kGrey.red()), mix(over.green(), kGrey.green()),
                  mix(over.blue(), kGrey.blue()));
}

// True only when red, green and blue each lie within `tolerance` of `c`; alpha is not compared.
bool near(QRgb p, QColor c, int tolerance)
{
    return qAbs(qRed(p) - c.red()) <= tolerance && qAbs(qGreen(p) - c.green()) <= tolerance
           && qAbs(qBlue(p) - c.blue()) <= tolerance;
}

// A solid grey video with a 440 Hz tone of the same length, where -shortest ends the file with the
// shorter stream; `extra` goes after the encoder options, so callers can add output options.
QString greyClip(const QString& name, int w, int h, double seconds, const QStringList& extra = {})
{
    return TestMedia::make(name, QStringList{"-f", "lavfi", "-i",
                                             QString("color=c=0x404040:s=%1x%2:r=25:d=%3").arg(w).arg(h).arg(seconds),
                                             "-f", "lavfi", "-i", QString("sine=f=440:d=%1").arg(seconds),
                                             "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac",
                                             "-shortest"}
                                 + extra);
}

// The picture is loaded upright from the file, and the path is kept too; by the commandLine rows,
// nOpacity 30 becomes colorchannelmixer aa=0.7, so a larger value fades the picture more.
OverlayItem imageItem(const QString& path, QRect rect, int nOpacity)
{
    OverlayItem item;
    item.imagePath = path;
    item.image = OverlayPicture::loadUpright(path);
    item.rect = rect;
    item.nOpacity = nOpacity;
    return item;
}

// The temporary path is read at construction, because the job deletes itself when it ends and the
// tests still check afterwards that the folder is gone.
struct AddRun {
    QPointer<AddProcess> job;
    QSignalSpy finish;
    QString tempPath;
    explicit AddRun(AddProcess* j) : job(j), finish(j, &AddProcess::sFinish), tempPath(j->tempPath()) {}
    // True when sFinish arrives within two minutes, or was already recorded before wait was
    // called.
    bool wait() { return finish.wait(120000) || !finish.isEmpty(); }
    // -999 stands for no reported end.
    int exitCode() const { return finish.isEmpty() ? -999 : finish.first().at(0).toInt(); }
    QString destPath() const { return finish.isEmpty() ? QString() : finish.first().at(2).toString(); }
};

}  // namespace

class TestAddProcess : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void commandLine_data();
    void commandLine();
    void picturesLandWherePlaced();
    void gifKeepsMovingToTheEnd();
    void turnedVideoKeepsTheUprightSpot();
    void cancelLeavesNothing();
    void noTemporaryFolderStartsNothing();

private:
    // Holds the red picture, the outputs and the lock files; all of it goes when the test object
    // is destroyed.
    QTemporaryDir m_out;
    QString m_red;
    QString m_gif;
};

void TestAddProcess::initTestCase()
{
    QVERIFY(m_out.isValid());
    // 40 x 30, the same size as the red rectangles the tests place, so the picture is not scaled.
    QImage red(40, 30, QImage::Format_ARGB32);
    red.fill(Qt::red);
    m_red = m_out.path() + "/red.png";
    QVERIFY(red.save(m_red));
    // Two colours taking turns, a quarter second each, for one second.
    m_gif = TestMedia::make("add-blink.gif",
                            {"-f", "lavfi", "-i", "color=c=red:s=32x32:r=4:d=1", "-vf",
                             "geq=r='if(eq(mod(N\\,2)\\,0)\\,255\\,0)':g=0:b='if(eq(mod(N\\,2)\\,0)\\,0\\,255)'",
                             "-loop", "0"});
    QVERIFY(!m_gif.isEmpty());
}

void TestAddProcess::commandLine_data()
{
    QTest::addColumn<int>("stream");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("graph");  // empty: no graph, a plain copy of the picture
    // One picture item at nOpacity 30: its alpha is scaled to 0.7 before the overlay.
    const QString one = "[1:v]format=yuva444p,colorchannelmixer=aa=0.7[p1];";
    QTest::newRow("first stream: the plain label") << 0 << 1 << one + "[0:v][p1]overlay=x=10:y=20[vout]";
    // Stream -1 leaves the choice to the job and still yields the first stream's [0:v] label,
    // while a later index is written as [0:2].
    QTest::newRow("stream found by the job") << -1 << 1 << one + "[0:v][p1]overlay=x=10:y=20[vout]";
    QTest::newRow("a later stream by its index") << 2 << 1 << one + "[0:2][p1]overlay=x=10:y=20[vout]";
    QTest::newRow("no items") << 0 << 0 << QString();
}

// The graph's last output is named and is the only picture mapped; without
// items the picture passes unchanged.
void TestAddProcess::commandLine()
{
    QFETCH(int, stream);
    QFETCH(int, items);
    QFETCH(QString, graph);
    QVector<OverlayItem> list;
    if (items)
        list << imageItem(m_red, QRect(10, 20, 40, 30), 30);
    // The plan's pictures go into m_out; the label for the chosen stream comes from AddProcess, so
    // the graph starts from that input.
    const OverlayPlan plan = OverlayGraph::plan(list, m_out.path(), AddProcess::sourceLabel(stream));
    const QStringList args = FfmpegJob::arguments("in.mp4", "out.mp4", stream, false, AddProcess::filters(plan),
                                                  EncodePlan::Plan());
    if (graph.isEmpty()) {
        QVERIFY(!args.contains("-filter_complex"));
        // Without a graph the picture still passes through a filter, the do-nothing "null".
        QCOMPARE(args.at(args.indexOf("-vf") + 1), QString("null"));
    } else {
        QCOMPARE(args.at(args.indexOf("-filter_complex") + 1), graph);
        // Two entries after the graph comes the label that is mapped, so only the overlay's result
        // reaches the output.
        QCOMPARE(args.at(args.indexOf("-filter_complex") + 3), QString("[vout]"));
        // One input for the source and one for the single picture.
        QCOMPARE(args.count("-i"), 2);
    }
}

void TestAddProcess::cleanup()
{
    // A job that ended or was cancelled is gone before the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestAddProcess::picturesLandWherePlaced()
{
    const QString clip = greyClip("add-grey-320x240.mp4", 320, 240, 2);
    QVERIFY(!clip.isEmpty());
    const QRect redRect(100, 80, 40, 30);
    const QRect textRect(20, 150, 120, 40);
    OverlayItem text;
    text.rect = textRect;
    text.image = OverlayPicture::renderText(
        "TEST", QFont("DejaVu Sans"), 20, Qt::white, textRect.size(), textRect.size());

    const QString dest = m_out.path() + "/placed.mp4";
    // Two items, so the job writes two pictures into its temporary folder as it starts.
    auto* job = new AddProcess(dest, clip, {imageItem(m_red, redRect, 30), text},
                               m_out.path() + "/a.lock", m_out.path() + "/b.lock");
    // The job is already running when its constructor returns.
    QCOMPARE(job->state(), JobState::Running);
    AddRun run(job);
    // The second item, the rendered text, was saved as p2.png; pictures are numbered from 1.
    QVERIFY(QDir(run.tempPath).exists("p2.png"));
    QVERIFY(run.wait());
    QCOMPARE(run.exitCode(), 0);
    // After finishing, the job deletes itself, which empties the QPointer.
    QTRY_VERIFY(run.job.isNull());
    QVERIFY(!QDir(run.tempPath).exists());

    const QImage out = TestMedia::frameAt(run.destPath(), 1.0);
    const QImage src = TestMedia::frameAt(clip, 1.0);
    QCOMPARE(out.size(), QSize(320, 240));
    // Inside the red box, two pixels in from its sides: the blend at alpha
    // 0.7; two pixels outside: the grey.
    const QColor expected = blended(Qt::red, 0.7);
    // Three points inside the red box: two pixels in from opposite corners, and the centre.
    for (QPoint p : {redRect.topLeft() + QPoint(2, 2), redRect.bottomRight() - QPoint(2, 2),
                     redRect.center()})
        QVERIFY2(near(out.pixel(p), expected, 4),
                 qPrintable(QString("at %1,%2: %3").arg(p.x()).arg(p.y()).arg(QColor(out.pixel(p)).name())));
    // Three pixels outside, the tolerance is looser to allow for encoding blur at the edge.
    for (QPoint p : {redRect.topLeft() - QPoint(3, 3), redRect.bottomRight() + QPoint(3, 3)})
        QVERIFY(near(out.pixel(p), kGrey, 6));
    // The text's white lies inside its box only.
    int white = 0;
    // Any bright pixel must belong to the text: the red blend has luma about 0.299*198 + 0.587*19
    // + 0.114*19 = 72.6 and the grey 64, both far below 200.
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (luma(out.pixel(x, y)) > 200) {
                QVERIFY2(textRect.adjusted(-2, -2, 2, 2).contains(x, y), qPrintable(QString("%1,%2").arg(x).arg(y)));
                ++white;
            }
    // More than 20 bright pixels shows the text was drawn at all.
    QVERIFY(white > 20);
    const QRect both = redRect.united(textRect).adjusted(-3, -3, 3, 3);
    // Away from both boxes by three pixels, the output must match the source at 35 dB or better.
    QVERIFY(psnrOutside(out, src, both) >= 35);
}

void TestAddProcess::gifKeepsMovingToTheEnd()
{
    const QString clip = greyClip("add-grey-3s.mp4", 320, 240, 3);
    QVERIFY(!clip.isEmpty());
    // 32 x 32 is the GIF's own size, so its pixels land unscaled.
    const QRect rect(200, 40, 32, 32);
    auto* job = new AddProcess(m_out.path() + "/gif.mp4", clip, {imageItem(m_gif, rect, 0)},
                               m_out.path() + "/a.lock", m_out.path() + "/b.lock");
    AddRun run(job);
    QVERIFY(run.wait());
    QCOMPARE(run.exitCode(), 0);
    // The output keeps the video's three seconds even though the GIF lasts one, so the GIF runs to
    // the end.
    QVERIFY(qAbs(TestMedia::durationOf(run.destPath()) - TestMedia::durationOf(clip)) < 0.2);
    // Near the end, a quarter second apart: the other colour each time.
    const QPoint centre = rect.center();
    // At four GIF frames per second the two samples are 0.25 s apart, one frame, and the colour
    // changes on each frame.
    const QRgb a = TestMedia::frameAt(run.destPath(), 2.30).pixel(centre);
    const QRgb b = TestMedia::frameAt(run.destPath(), 2.55).pixel(centre);
    QVERIFY2((near(a, Qt::red, 40) && near(b, Qt::blue, 40)) || (near(a, Qt::blue, 40) && near(b, Qt::red, 40)),
             qPrintable(QColor(a).name() + " " + QColor(b).name()));
}

void TestAddProcess::turnedVideoKeepsTheUprightSpot()
{
    // Stored 320 x 240, shown upright as 240 x 320.
    const QString stored = greyClip("add-grey-1s.mp4", 320, 240, 1);
    QVERIFY(!stored.isEmpty());
    // A stream copy keeps the stored 320 x 240 picture and only adds the rotation tag.
    const QString clip = TestMedia::make("add-grey-turned90.mp4", {"-i", stored, "-c", "copy",
                                                                 "-metadata:s:v:0", "rotate=90"});
    QVERIFY(!clip.isEmpty());
    QCOMPARE(TestMedia::frameAt(clip, 0.5).size(), QSize(240, 320));
    // y = 250 lies outside the stored height of 240; the spot exists only in upright coordinates,
    // so a red pixel there means the job placed the item upright.
    const QRect redRect(20, 250, 40, 30);
    auto* job = new AddProcess(m_out.path() + "/turned.mp4", clip, {imageItem(m_red, redRect, 0)},
                               m_out.path() + "/a.lock", m_out.path() + "/b.lock");
    AddRun run(job);
    QVERIFY(run.wait());
    QCOMPARE(run.exitCode(), 0);
    const QImage out = TestMedia::frameAt(run.destPath(), 0.5);
    QCOMPARE(out.size(), QSize(240, 320));
    QVERIFY(near(out.pixel(redRect.center()), Qt::red, 12));
    QVERIFY(near(out.pixel(redRect.topLeft() - QPoint(3, 3)), kGrey, 6));
}

void TestAddProcess::cancelLeavesNothing()
{
    const QString clip = TestMedia::clipWithLogo("add-long-640x360.mp4", 640, 360, 20, 10, 10, 40, 40);
    QVERIFY(!clip.isEmpty());
    OverlayItem text;
    text.rect = QRect(10, 10, 200, 60);
    text.image = OverlayPicture::renderText(
        "Cancel", QFont("DejaVu Sans"), 20, Qt::white, text.rect.size(), text.rect.size());
    const QString dest = m_out.path() + "/cancelled/out.mp4";
    // The output folder is made up front so it can be shown to be empty after the cancel.
    QDir().mkpath(m_out.path() + "/cancelled");
    auto* job = new AddProcess(dest, clip, {text}, m_out.path() + "/a.lock", m_out.path() + "/b.lock");
    AddRun run(job);
    QSignalSpy progress(job, &AddProcess::sProcess);
    // The first progress report means ffmpeg is running when cancel arrives.
    QVERIFY(progress.wait(60000));
    QVERIFY(QDir(run.tempPath).exists("p1.png"));

    // cancel is called through the meta-object by name, as a queued or remote caller would.
    QVERIFY(QMetaObject::invokeMethod(job, "cancel"));
    // The state turns to Cancelled within the call, before the job is gone.
    QCOMPARE(job->state(), JobState::Cancelled);
    QTRY_VERIFY_WITH_TIMEOUT(run.job.isNull(), 20000);
    QVERIFY(!QDir(run.tempPath).exists());
    // Hidden and system files count too, so no partial output of any kind is left.
    QCOMPARE(QDir(m_out.path() + "/cancelled").entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList());
    // Whatever was reported says cancelled.
    for (const QList<QVariant>& f : run.finish)
        QVERIFY(f.at(1).toBool());
}

// Without a folder for the pictures nothing runs, and the user hears why
// (it used to end silently, with Start seeming to do nothing).
void TestAddProcess::noTemporaryFolderStartsNothing()
{
    const QString clip = greyClip("add-grey-320x240.mp4", 320, 240, 2);
    // A file where the temporary folder should be: no folder can go in it.
    const QString blocker = m_out.path() + "/not-a-folder";
    // A plain file in place of the folder.
    QVERIFY(QFile(blocker).open(QIODevice::WriteOnly));
    const QByteArray saved = qgetenv("TMPDIR");
    // TMPDIR matters only while the constructor runs and makes the folder; it is put back at once
    // so later tests get a working one.
    qputenv("TMPDIR", QFile::encodeName(blocker));
    auto* job = new AddProcess(m_out.path() + "/never.mp4", clip, {imageItem(m_red, QRect(0, 0, 40, 30), 0)},
                               m_out.path() + "/a.lock", m_out.path() + "/b.lock");
    qputenv("TMPDIR", saved);
    // The job deletes itself after its failed start, so a guard tells when it is gone.
    QPointer<AddProcess> guard(job);
    QSignalSpy finish(job, &AddProcess::sFinish);
    QString reason;
    // The reason is read while the job still exists, inside its own sFinish.
    connect(job, &AddProcess::sFinish, job, [&] { reason = job->failureReason(); });
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(finish.size(), 1);
    // Exactly one end, with the exit code for a job that never got ready to run ffmpeg.
    QCOMPARE(finish.first().at(0).toInt(), int(FfmpegJob::kNotPreparedExitCode));
    QVERIFY2(reason.startsWith("No temporary folder for the watermark pictures"), qPrintable(reason));
    QVERIFY(!QFile::exists(m_out.path() + "/never.mp4"));
    // Neither the output nor the first lock file was created.
    QVERIFY(!QFile::exists(m_out.path() + "/a.lock"));
}

PLUMORA_TEST_MAIN_WITH_HOME(TestAddProcess, QGuiApplication)
#include "tst_addprocess.moc"
