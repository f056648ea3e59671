// plumora-cli's batches, run as a separate program without a display:
// percent areas over clips of two sizes, a failing file among good ones, an
// interrupt in the middle, and a jobs file.
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include "CliTestKit.h"
#include "TestMedia.h"

using namespace CliTestKit;

namespace {

// The logo sits at the same place in percent on every size, 86%,5% wide 8%
// high 10%, over the test pattern's cyan bar; the area reaches a little
// beyond it and stays inside that bar.
const char* const kArea = "84%,3%,12%,14%";
QRect logoOn(QSize s)
{
    return QRect(s.width() * 86 / 100, s.height() * 5 / 100, s.width() * 8 / 100, s.height() / 10);
}

QString clip(const QString& name, QSize size, double seconds)
{
    const QRect logo = logoOn(size);
    return TestMedia::clipWithLogo(
        name, size.width(), size.height(), seconds, logo.x(), logo.y(), logo.width(), logo.height());
}

// A copy under a name of its own in `dir`.
QString copyInto(const QString& source, const QString& dir, const QString& name)
{
    const QString path = dir + "/" + name;
    return QFile::copy(source, path) ? path : QString();
}

}  // namespace

class TestCliBatch : public QObject
{
    Q_OBJECT
    QString m_small;
    QString m_large;

private slots:
    void initTestCase()
    {
        m_small = clip("cli-logo2-320x240.mp4", QSize(320, 240), 2);
        m_large = clip("cli-logo2-640x360.mp4", QSize(640, 360), 2);
        QVERIFY(!m_small.isEmpty() && !m_large.isEmpty());
    }

    // One percent area cleans the logo on both sizes; every line on
    // standard output is a JSON event, every output lands in --out-dir.
    void percentAreaOnTwoSizes()
    {
        QTemporaryDir in;
        QTemporaryDir out;
        const QStringList inputs {copyInto(m_small, in.path(), "one.mp4"),
            copyInto(m_large, in.path(), "two.mp4"), copyInto(m_small, in.path(), "three.mov")};
        const Result r = run(QStringList {"remove"} + inputs
            + QStringList {"--area", kArea, "--out-dir", out.path(), "--json", "--jobs", "2"});
        QCOMPARE(r.exitCode, 0);
        for (const QJsonObject& o : r.json()) {
            const QString event = o.value("event").toString();
            QVERIFY2(event == "progress" || event == "done", qPrintable(event));
            QVERIFY(inputs.contains(o.value("input").toString()));
            if (event == "progress")
                QVERIFY(o.value("percent").toInt(-1) >= 0 && o.value("percent").toInt() <= 100);
        }
        const QVector<QJsonObject> done = r.events("done");
        QCOMPARE(done.size(), 3);
        QStringList outputs;
        for (const QJsonObject& o : done)
            outputs << QFileInfo(o.value("output").toString()).fileName();
        outputs.sort();
        QCOMPARE(outputs, QStringList({"one.mp4", "three.mp4", "two.mp4"}));
        QCOMPARE(filesIn(out.path()), outputs);
        for (const QString& name : outputs) {
            const QString source
                = in.path() + "/" + name.section('.', 0, 0) + (name.startsWith("three") ? ".mov" : ".mp4");
            const QImage before = TestMedia::frameAt(source, 1.0);
            const QImage after = TestMedia::frameAt(out.path() + "/" + name, 1.0);
            QCOMPARE(after.size(), before.size());
            const QRect logo = logoOn(before.size());
            QVERIFY2(magentaCount(before, logo) > logo.width() * logo.height() / 2, qPrintable(name));
            QVERIFY2(magentaCount(after, logo) < logo.width() * logo.height() / 20, qPrintable(name));
        }
    }

    // One file fails; the others still finish, the reason is printed and the
    // exit status is 1.
    void failingFileInBatch_data()
    {
        QTest::addColumn<QString>("bad");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not a video") << "garbage"
                                     << "not a video ffmpeg can read";
        QTest::newRow("missing") << "missing"
                                 << "no such file";
        QTest::newRow("cut short") << "truncated"
                                   << "shorter than the video";
    }
    void failingFileInBatch()
    {
        QFETCH(QString, bad);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString broken = dir.path() + "/broken.mp4";
        if (bad == "garbage") {
            QFile f(broken);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4096, 'x'));
        } else if (bad == "truncated") {
            // The index up front, the second half of the pictures gone.
            const QString whole = TestMedia::make("cli-faststart-320x240.mp4",
                {"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=4", "-c:v", "libx264",
                    "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-movflags", "+faststart"});
            QFile f(whole);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QFile cut(broken);
            QVERIFY(cut.open(QIODevice::WriteOnly));
            cut.write(f.read(f.size() / 2));
        }
        const QString first = copyInto(m_small, dir.path(), "first.mp4");
        const QString last = copyInto(m_small, dir.path(), "last.mp4");
        const Result r = run({"remove", first, broken, last, "--area", kArea});
        QCOMPARE(r.exitCode, 1);
        const QString err = QString::fromLocal8Bit(r.err);
        QVERIFY2(err.contains("broken.mp4: ") && err.contains(reason), qPrintable(err));
        // Standard error is no terminal here: the failure and no progress.
        QCOMPARE(err.count('\n'), 1);
        // Standard output names the finished outputs, one per line.
        const QStringList outputs = QString::fromLocal8Bit(r.out).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(outputs, QStringList({dir.path() + "/first(1).mp4", dir.path() + "/last(1).mp4"}));
        for (const QString& o : outputs)
            QVERIFY(TestMedia::durationOf(o) > 1.5);
        QVERIFY(!filesIn(dir.path()).join(' ').contains(".part"));
    }

    // Interrupted in the middle: exit 130, the finished output intact, no
    // unfinished file left, no ffmpeg child still writing.
    void interruptMidBatch_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("Ctrl+C") << int(SIGINT);
        QTest::newRow("kill") << int(SIGTERM);
    }
    void interruptMidBatch()
    {
        QFETCH(int, signal);
        const QString longClip = TestMedia::make("cli-long-320x240.mp4",
            {"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=90", "-c:v", "libx264", "-preset",
                "ultrafast", "-pix_fmt", "yuv420p"});
        QVERIFY(!longClip.isEmpty());
        QTemporaryDir out;
        QProcess p;
        start(&p, {"remove", m_small, longClip, m_small, "--area", kArea, "--out-dir", out.path(), "--json"});
        QVERIFY(p.waitForStarted());
        // Wait until the first file is done and the long one is under way.
        QByteArray seen;
        bool longRunning = false;
        while (!longRunning && p.state() == QProcess::Running) {
            p.waitForReadyRead(1000);
            seen += p.readAllStandardOutput();
            for (const QByteArray& line : seen.split('\n')) {
                const QJsonObject o = QJsonDocument::fromJson(line).object();
                longRunning |= o.value("input").toString() == longClip
                    && o.value("event").toString() == "progress" && o.value("percent").toInt() > 0;
            }
        }
        QVERIFY2(longRunning, seen.constData());
        QVERIFY(seen.contains("\"event\":\"done\""));
        QCOMPARE(::kill(pid_t(p.processId()), signal), 0);
        QVERIFY(p.waitForFinished(60000));
        seen += p.readAllStandardOutput();
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 130);
        QVERIFY2(seen.contains("\"reason\":\"interrupted\""), seen.constData());
        // No ffmpeg child left writing into the folder.
        for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
            QFile cmdline("/proc/" + pid + "/cmdline");
            if (cmdline.open(QIODevice::ReadOnly))
                QVERIFY2(!cmdline.readAll().contains(out.path().toLocal8Bit()), qPrintable("process " + pid));
        }
        // The first output only: no hidden unfinished file, no third file.
        QCOMPARE(filesIn(out.path()), QStringList {"cli-logo2-320x240.mp4"});
        QVERIFY(TestMedia::durationOf(out.path() + "/cli-logo2-320x240.mp4") > 1.5);
    }

    // A jobs file: a line without "output" is named beside its source, a
    // line with one writes there, bad lines fail with their line number.
    void jobsFile()
    {
        QTemporaryDir dir;
        const QString source = copyInto(m_small, dir.path(), "clip.mp4");
        const QString chosen = dir.path() + "/chosen.mp4";
        QFile jobs(dir.path() + "/jobs.jsonl");
        QVERIFY(jobs.open(QIODevice::WriteOnly));
        const QByteArray area = R"("areas":[{"x":250,"y":7,"w":51,"h":34}])";
        jobs.write(R"({"kind":"removal","source":"clip.mp4",)" + area + "}\n");
        jobs.write("\n");
        jobs.write("{\"kind\":\"removal\",\"source\":\"" + source.toUtf8() + "\",\"output\":\""
            + chosen.toUtf8() + "\"," + area + ",\"encode\":{\"quality\":\"lossless\"}}\n");
        jobs.write("{\"kind\":\"removal\",\n");
        jobs.write(
            R"({"kind":"removal","source":"clip.mp4","areas":[{"x":1,"y":1,"w":5,"h":5,"method":"smear"}]})"
            "\n");
        jobs.close();
        const Result r = run({"run", "jobs.jsonl", "--json"}, dir.path());
        QCOMPARE(r.exitCode, 1);
        const QVector<QJsonObject> done = r.events("done");
        QCOMPARE(done.size(), 2);
        QCOMPARE(done[0].value("line").toInt(), 1);
        QCOMPARE(done[0].value("output").toString(), dir.path() + "/clip(1).mp4");
        QCOMPARE(done[1].value("line").toInt(), 3);
        QCOMPARE(done[1].value("output").toString(), chosen);
        const QVector<QJsonObject> failed = r.events("failed");
        QCOMPARE(failed.size(), 2);
        QCOMPARE(failed[0].value("line").toInt(), 4);
        QVERIFY(failed[0].value("reason").toString().startsWith("not JSON"));
        QCOMPARE(failed[1].value("line").toInt(), 5);
        QVERIFY(failed[1].value("reason").toString().startsWith("not a job"));
        // The lossless line was encoded as asked.
        QProcess probe;
        probe.start("ffprobe",
            {"-v", "error", "-select_streams", "v:0", "-show_entries", "stream=profile", "-of", "csv=p=0",
                chosen});
        QVERIFY(probe.waitForFinished());
        QVERIFY2(probe.readAllStandardOutput().contains("High 4:4:4"), "not the lossless profile");
    }

    // A file refused before any work: the reason printed, exit 1, nothing
    // written and nothing that exists replaced. SRC is a 320x240 clip and
    // TAKEN a file of its own in the same folder.
    void refusedBeforeAnyWork_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("reason");
        QTest::newRow("existing -o") << QStringList {"remove", "SRC", "--area", kArea, "-o", "TAKEN"}
                                     << "SRC: the output exists: TAKEN";
        QTest::newRow("area off the picture") << QStringList {"remove", "SRC", "--area", "5,5,10,10",
            "--area", "400,300,20,20"} << "SRC: area 2 (400,300,20,20) lies outside the 320x240 picture";
        QTest::newRow("text off the picture") << QStringList {"add", "SRC", "--text", "Hi", "--at",
            "320,0,10,10"} << "SRC: --text \"Hi\" lies outside the 320x240 picture";
        QTest::newRow("picture that does not decode") << QStringList {"add", "SRC", "--image", "TAKEN",
            "--at", "0,0,10,10"} << "SRC: the picture cannot be read: TAKEN";
    }
    void refusedBeforeAnyWork()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString source = copyInto(m_small, dir.path(), "clip.mp4");
        const QString taken = dir.path() + "/taken.png";
        QFile file(taken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture, and not to be replaced");
        file.close();
        args.replaceInStrings("SRC", source).replaceInStrings("TAKEN", taken);
        const Result r = run(args);
        QCOMPARE(r.exitCode, 1);
        reason.replace("SRC", source).replace("TAKEN", taken);
        QCOMPARE(QString::fromLocal8Bit(r.err).trimmed(), "plumora-cli: " + reason);
        QVERIFY(r.out.isEmpty());
        QCOMPARE(filesIn(dir.path()), QStringList({"clip.mp4", "taken.png"}));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("not a picture, and not to be replaced"));
    }
};

QTEST_GUILESS_MAIN(TestCliBatch)
#include "tst_cli_batch.moc"
