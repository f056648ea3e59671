// The removal job with the real ffmpeg program: its command line, a clean
// run, failures with their reason, cancel, a killed application, a name
// taken meanwhile and an output that ffmpeg cut short.
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

#include "JobTestKit.h"
#include "TestHome.h"
#include "TestMedia.h"
#include "FfmpegChildren.h"
#include "app/Config.h"

using namespace JobTestKit;

namespace {

// Whether an ffmpeg process (anyone's child) is writing `path`.
bool ffmpegWriting(const QString& path)
{
    for (const QString& d : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f("/proc/" + d + "/cmdline");
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> args = f.readAll().split('\0');
        if (!args.isEmpty() && args.first().endsWith("ffmpeg") && args.contains(QFile::encodeName(path)))
            return true;
    }
    return false;
}

// Restores PATH when a test that hid ffmpeg ends, pass or fail.
struct PathGuard {
    QByteArray saved = qgetenv("PATH");
    ~PathGuard() { qputenv("PATH", saved); }
};

void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList filesIn(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A long run, so the tests can act while ffmpeg works.
QString longClip()
{
    return TestMedia::clipWithLogo("remove-logo-640x480-20s.mp4", 640, 480, 20.0,
                                   kLogo.x(), kLogo.y(), kLogo.width(), kLogo.height());
}

// Child mode: runs one job and its event loop until killed.
int runJobChild(const QString& source, const QString& dest)
{
    const QString lock = QFileInfo(dest).absolutePath() + "/temp77";
    new RemoveProcess(dest, source, {kRemove}, lock, lock);
    return QCoreApplication::exec();
}

QStringList expectedArguments(const QString& src, const QString& out, const QString& map,
                              const QString& chain)
{
    // The paths name no file: the encode plan is that of a source without
    // sound, subtitles or a known rate.
    const EncodePlan::Plan plan = FfmpegJob::plan(MediaInfo(), EncodePlan::Choice());
    return QStringList{"-nostats", "-progress", "pipe:1", "-loglevel", "level+info", "-i", src, "-y",
                       "-map", map, "-vf", chain}
        + plan.videoArgs + plan.streamArgs + QStringList{"-f", "mp4", out};
}

} // namespace

class TestRemoveProcess : public QObject
{
    Q_OBJECT
    QString m_clip;

private slots:
    void initTestCase()
    {
        m_clip = TestMedia::clipWithLogo("remove-logo-320x240.mp4", 320, 240, 3.0,
                                         kLogo.x(), kLogo.y(), kLogo.width(), kLogo.height());
        QVERIFY(!m_clip.isEmpty());
    }

    void arguments_data()
    {
        QTest::addColumn<QVector<QRect>>("rects");
        QTest::addColumn<int>("stream");
        QTest::addColumn<bool>("odd");
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("chain");
        const QString crop = "crop=trunc(iw/2)*2:trunc(ih/2)*2:0:0";
        QTest::newRow("one") << QVector<QRect>{QRect(10, 20, 100, 50)} << 0 << false
                             << "0:0" << "delogo=x=10:y=20:w=100:h=50";
        QTest::newRow("two, second stream")
            << QVector<QRect>{QRect(10, 20, 100, 50), QRect(300, 40, 80, 30)} << 2 << false
            << "0:2" << "delogo=x=10:y=20:w=100:h=50,delogo=x=300:y=40:w=80:h=30";
        QTest::newRow("three, odd size")
            << QVector<QRect>{QRect(1, 2, 3, 4), QRect(5, 6, 7, 8), QRect(1000, 2000, 1, 1)} << 1 << true
            << "0:1" << "delogo=x=1:y=2:w=3:h=4,delogo=x=5:y=6:w=7:h=8,delogo=x=1000:y=2000:w=1:h=1," + crop;
        QTest::newRow("none") << QVector<QRect>{} << 0 << false << "0:0" << "";
        QTest::newRow("none, odd size") << QVector<QRect>{} << 0 << true << "0:0" << crop;
        QTest::newRow("stream unknown") << QVector<QRect>{QRect(1, 1, 2, 2)} << -1 << false
                                        << "0:v:0" << "delogo=x=1:y=1:w=2:h=2";
    }
    void arguments()
    {
        QFETCH(QVector<QRect>, rects);
        QFETCH(int, stream);
        QFETCH(bool, odd);
        QFETCH(QString, map);
        QFETCH(QString, chain);
        const QString src = "/v/it's a clip.mp4", out = "/out/.a b;rm -rf.mp4.part";
        QCOMPARE(RemoveProcess::buildArguments(src, out, rects, stream, odd),
                 expectedArguments(src, out, map, chain));
    }

    // The overlay job hands a graph; an odd size crops its picture output,
    // and a graphics card's upload follows the crop. The card is opened
    // before the source is read.
    void graphArguments()
    {
        FfmpegJob::Filters f;
        f.inputs = QStringList{"-i", "/t/p1.png"};
        f.graph = "[0:1][1:v]overlay=x=2:y=3[out]";
        f.graphOutput = "out";
        EncodePlan::Plan plan;
        plan.inputArgs = QStringList{"-vaapi_device", "/dev/dri/renderD128"};
        plan.filterTail = "format=nv12,hwupload";
        plan.videoArgs = QStringList{"-c:v", "h264_vaapi"};
        plan.streamArgs = QStringList{"-map", "0:2"};
        QCOMPARE(FfmpegJob::arguments("/v/a.mkv", "/o/.a.mp4.part", 1, true, f, plan),
                 (QStringList{"-nostats", "-progress", "pipe:1", "-loglevel", "level+info",
                              "-vaapi_device", "/dev/dri/renderD128",
                              "-i", "/v/a.mkv", "-y", "-i", "/t/p1.png", "-filter_complex",
                              "[0:1][1:v]overlay=x=2:y=3[out];"
                              "[out]crop=trunc(iw/2)*2:trunc(ih/2)*2:0:0,format=nv12,hwupload[even]",
                              "-map", "[even]", "-c:v", "h264_vaapi", "-map", "0:2", "-f", "mp4",
                              "/o/.a.mp4.part"}));
        // Even size: the upload alone.
        const QStringList even = FfmpegJob::arguments("/v/a.mkv", "/o/.a.mp4.part", 1, false, f, plan);
        QCOMPARE(even.at(even.indexOf("-filter_complex") + 1),
                 QString("[0:1][1:v]overlay=x=2:y=3[out];[out]format=nv12,hwupload[even]"));
        f.graph.clear();
        f.chain = "delogo=x=1:y=2:w=3:h=4";
        const QStringList chain = FfmpegJob::arguments("/v/a.mkv", "/o/.a.mp4.part", 1, true, f, plan);
        QCOMPARE(chain.at(chain.indexOf("-vf") + 1),
                 QString("delogo=x=1:y=2:w=3:h=4,crop=trunc(iw/2)*2:trunc(ih/2)*2:0:0,format=nv12,hwupload"));
    }

    void removesLogo()
    {
        QTemporaryDir out;
        const QString dest = out.path() + "/clean.mp4";
        const QString srcLock = QFileInfo(m_clip).absolutePath() + "/temp4242";
        const QString dstLock = out.path() + "/temp4242";
        Run run(new RemoveProcess(dest, m_clip, {kRemove}, srcLock, dstLock));
        QCOMPARE(run.job->state(), JobState::Running);
        // The locks are gone by the time the end is reported (the page opens
        // its dialog from there). A cancel arriving after the end must leave
        // the result alone.
        bool locksAtEnd = true;
        connect(run.job, &RemoveProcess::sFinish, run.job, [&] {
            locksAtEnd = QFile::exists(srcLock) || QFile::exists(dstLock);
            QMetaObject::invokeMethod(run.job, "cancel");
        });
        QCOMPARE(run.job->state(), JobState::Running);
        QVERIFY(QFile::exists(srcLock));
        QVERIFY(QFile::exists(dstLock));

        QTRY_VERIFY_WITH_TIMEOUT(run.job.isNull(), 120000);
        QCOMPARE(run.finish->count(), 1);
        QCOMPARE(run.exitCode(), 0);
        QCOMPARE(run.cancelled(), false);
        QCOMPARE(run.destPath(), dest);
        QCOMPARE(run.reason, QString());
        QVERIFY(!locksAtEnd);
        QCOMPARE(run.state, JobState::Succeeded);
        // Only the result is left: no lock, no temporary file.
        QCOMPARE(filesIn(out.path()), QStringList{"clean.mp4"});

        QCOMPARE(TestMedia::streamCount(dest, "v"), 1);
        QCOMPARE(TestMedia::streamCount(dest, "a"), 1);
        const QImage before = TestMedia::frameAt(m_clip, 1.0);
        const QImage after = TestMedia::frameAt(dest, 1.0);
        QCOMPARE(after.size(), QSize(320, 240));
        const QRect inner = kLogo.adjusted(2, 2, -2, -2);
        QCOMPARE(magentaCount(before, inner), inner.width() * inner.height());
        QCOMPARE(magentaCount(after, kRemove), 0);

        // Progress climbs and ends at the whole.
        const QList<int> p = run.percents();
        QVERIFY(!p.isEmpty());
        for (int i = 1; i < p.size(); ++i)
            QVERIFY(p[i] > p[i - 1]);
        QCOMPARE(p.last(), 100);
    }

    // ffmpeg fails: the user's file at the final name is untouched, nothing
    // else is left, and the reason is ffmpeg's own.
    void failedRun_data()
    {
        QTest::addColumn<bool>("missingSource");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing source") << true << kRemove << "No such file or directory";
        // ffmpeg has already created its output when the filter is rejected.
        QTest::newRow("rectangle outside the frame") << false << QRect(300, 200, 100, 100)
                                                     << "Logo area is outside of the frame.";
    }
    void failedRun()
    {
        QFETCH(bool, missingSource);
        QFETCH(QRect, rect);
        QFETCH(QString, reason);
        QTemporaryDir out;
        const QString source = missingSource ? out.path() + "/no such clip.mp4" : m_clip;
        const QString dest = out.path() + "/mine.mp4";
        writeFile(dest, "the user's own file");
        const QByteArray sourceBefore = fileHash(m_clip);

        Run run(new RemoveProcess(dest, source, {rect}, out.path() + "/temp1", out.path() + "/temp1"));
        QTRY_VERIFY_WITH_TIMEOUT(run.job.isNull(), 60000);
        QCOMPARE(run.finish->count(), 1);
        QVERIFY(run.exitCode() != 0);
        QCOMPARE(run.cancelled(), false);
        QVERIFY2(run.reason.endsWith(reason), qPrintable(run.reason));
        QCOMPARE(readFile(dest), QByteArray("the user's own file"));
        QCOMPARE(filesIn(out.path()), QStringList{"mine.mp4"});
        QCOMPARE(fileHash(m_clip), sourceBefore);
        // The source is at fault, though the missing one shares the folder.
        QCOMPARE(run.cause, FfmpegFailure::Cause::Other);
        QCOMPARE(run.state, JobState::Failed);
    }

    // The output folder goes away while ffmpeg works: the failure names the
    // folder, not the video.
    void outputFolderGone()
    {
        QTemporaryDir out;
        const QString folder = out.path() + "/results";
        QVERIFY(QDir().mkpath(folder));
        Run run(new RemoveProcess(folder + "/clean.mp4", m_clip, {kRemove}, out.path() + "/t1",
                                  out.path() + "/t2"));
        QVERIFY(QDir(folder).removeRecursively());
        QTRY_VERIFY_WITH_TIMEOUT(run.job.isNull(), 60000);
        QVERIFY(run.exitCode() != 0);
        QCOMPARE(run.cause, FfmpegFailure::Cause::OutputFolder);
        QVERIFY(!run.reason.isEmpty());
    }

    void cancelMidRun()
    {
        const QString clip = longClip();
        QVERIFY(!clip.isEmpty());
        QTemporaryDir out;
        const QString dest = out.path() + "/taken.mp4";
        writeFile(dest, "the user's own file");
        Run run(new RemoveProcess(dest, clip, {kRemove}, out.path() + "/temp2", out.path() + "/temp3"));
        QTRY_VERIFY_WITH_TIMEOUT(!run.progress->isEmpty() && run.progress->last().at(0).toInt() > 0, 60000);
        QVERIFY(QFile::exists(out.path() + "/.taken.mp4.part"));

        // The encoder runs below normal priority, worker threads included.
        const QList<qint64> children = ffmpegChildren();
        QCOMPARE(children.size(), 1);
        const QStringList tasks = QDir(QString("/proc/%1/task").arg(children.first()))
                                      .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QVERIFY(tasks.size() > 1);
        for (const QString& t : tasks)
            QCOMPARE(getpriority(PRIO_PROCESS, t.toUInt()), 10);

        QVERIFY(QMetaObject::invokeMethod(run.job, "cancel"));
        QCOMPARE(run.job->state(), JobState::Cancelled);

        QTRY_VERIFY_WITH_TIMEOUT(run.job.isNull(), 30000);
        QVERIFY(ffmpegChildren().isEmpty());
        QVERIFY(run.finish->count() <= 1);
        if (run.finish->count() == 1) {
            QCOMPARE(run.cancelled(), true);
            QCOMPARE(run.state, JobState::Cancelled);
        }
        QCOMPARE(readFile(dest), QByteArray("the user's own file"));
        QCOMPARE(filesIn(out.path()), QStringList{"taken.mp4"});
    }

    // The application dies (logout, crash): no file appears under any final
    // name, and the source is as it was.
    void killedApplication()
    {
        const QString clip = longClip();
        QVERIFY(!clip.isEmpty());
        const QByteArray sourceBefore = fileHash(clip);
        QTemporaryDir out;
        const QString dest = out.path() + "/killed.mp4";
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--run-job", clip, dest});
        QVERIFY(child.waitForStarted());
        const QString temp = out.path() + "/.killed.mp4.part";
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(temp).size() > 0, 60000);
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished());

        // The encoder goes with its parent and leaves only its hidden file.
        QTRY_VERIFY_WITH_TIMEOUT(!ffmpegWriting(temp), 10000);
        // Beside the hidden file only the stale lock, which the next lock
        // taker recognises as such.
        for (const QString& f : filesIn(out.path()))
            QVERIFY2(f.startsWith('.') || f == "temp77", qPrintable(f));
        QVERIFY(QFileInfo(temp).size() > 0);
        QCOMPARE(fileHash(clip), sourceBefore);
    }

    void ffmpegNotRunnable_data()
    {
        QTest::addColumn<bool>("placeNonExecutable");
        QTest::newRow("not on PATH") << false;
        QTest::newRow("not executable") << true;
    }
    void ffmpegNotRunnable()
    {
        QFETCH(bool, placeNonExecutable);
        QTemporaryDir bin;
        if (placeNonExecutable) {
            QFile fake(bin.path() + "/ffmpeg");
            QVERIFY(fake.open(QIODevice::WriteOnly));
            fake.write("#!/bin/sh\nexit 0\n");
            fake.close();
            QVERIFY(fake.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        }
        PathGuard guard;
        qputenv("PATH", bin.path().toLocal8Bit());

        QTemporaryDir out;
        const QString dest = out.path() + "/never.mp4";
        Run run(new RemoveProcess(dest, m_clip, {kRemove}, out.path() + "/temp5", out.path() + "/temp5"));
        QCOMPARE(run.job->state(), JobState::Running);
        QTRY_VERIFY_WITH_TIMEOUT(run.job.isNull(), 20000);
        QCOMPARE(run.finish->count(), 1);
        QVERIFY(run.exitCode() != 0);
        QCOMPARE(run.cancelled(), false);
        QCOMPARE(run.destPath(), dest);
        QCOMPARE(run.reason, QString("ffmpeg could not be started"));
        QCOMPARE(run.state, JobState::Failed);
        QCOMPARE(filesIn(out.path()), QStringList());
    }

    // Files that appear at the job's names while it runs are never replaced:
    // the result takes the next free "(n)" name.
    void namesTakenMeanwhile()
    {
        QTemporaryDir out;
        const QString base = QFileInfo(m_clip).completeBaseName();
        const QString dest = out.path() + "/" + base + ".mp4";
        // A hidden file of the very name the job would write into first.
        writeFile(out.path() + "/." + base + ".mp4.part", "hidden, not the job's");
        Run run(new RemoveProcess(dest, m_clip, {kRemove}, out.path() + "/t1", out.path() + "/t2"));
        writeFile(dest, "arrived meanwhile");
        writeFile(out.path() + "/" + base + "(1).mp4", "this one too");

        QTRY_VERIFY_WITH_TIMEOUT(run.job.isNull(), 120000);
        QCOMPARE(run.exitCode(), 0);
        const QString published = out.path() + "/" + base + "(2).mp4";
        QCOMPARE(run.destPath(), published);
        QVERIFY(qAbs(TestMedia::durationOf(published) - 3.0) < 0.1);
        QCOMPARE(readFile(dest), QByteArray("arrived meanwhile"));
        QCOMPARE(readFile(out.path() + "/" + base + "(1).mp4"), QByteArray("this one too"));
        QCOMPARE(readFile(out.path() + "/." + base + ".mp4.part"), QByteArray("hidden, not the job's"));
        QCOMPARE(filesIn(out.path()).size(), 4);
    }

    // ffmpeg reads a source whose tail is missing to its cut and ends with 0;
    // the result is shorter than the source says, so the run failed.
    void truncatedSourceFails()
    {
        const QString whole = TestMedia::make("remove-4s.mkv", {
            "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=4",
            "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=4",
            "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest"});
        QVERIFY(!whole.isEmpty());
        QTemporaryDir out;
        const QString source = out.path() + "/cut.mkv";
        const QByteArray data = readFile(whole);
        writeFile(source, data.left(data.size() / 2));

        const QString dest = out.path() + "/cut.mp4";
        Run run(new RemoveProcess(dest, source, {kRemove}, out.path() + "/t1", out.path() + "/t1"));
        QTRY_VERIFY_WITH_TIMEOUT(run.job.isNull(), 60000);
        QCOMPARE(run.exitCode(), int(FfmpegJob::kIncompleteExitCode));
        QVERIFY2(run.reason.startsWith("The result is shorter than the video"), qPrintable(run.reason));
        QCOMPARE(filesIn(out.path()), QStringList{"cut.mkv"});
    }
};

int main(int argc, char** argv)
{
    TestHome home;
    if (argc == 4 && qstrcmp(argv[1], "--run-job") == 0) {
        QCoreApplication app(argc, argv);
        return runJobChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QCoreApplication app(argc, argv);
    TestRemoveProcess tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_removeprocess.moc"
