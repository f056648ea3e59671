// The scripts in scripts/cluster around `plumora-cli run`: the jobs file for
// a folder, the Slurm array task, the GNU parallel runner on this host, and
// the lines left to run. They start the real command line, with no display.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "ClusterRun.h"
#include "TestHome.h"
#include "TestMedia.h"
#include "base/BoxArgument.h"
#include "base/OutputNaming.h"
#include "jobs/JobSpec.h"

using namespace ClusterRun;

// Each slot runs a script through ClusterRun::script and judges it by its exit code, its stdout
// lines and the files left behind. The three clips built once in initTestCase serve the tests that
// need real video.
class TestCluster : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void scriptsParse_data();
    void scriptsParse();
    void makeJobsFolder_data();
    void makeJobsFolder();
    void makeJobsPercentPerFile();
    void makeJobsRefuses_data();
    void makeJobsRefuses();
    void slurmTaskRunsItsLines_data();
    void slurmTaskRunsItsLines();
    void parallelRunsEveryLineAndResumes();
    void unfinished_data();
    void unfinished();

private:
    QString m_small;   // 160x120
    QString m_wide;    // 320x180
    QString m_turned;  // stored 320x180, shown turned by a quarter
};

// A QSKIP here skips every test of the class, not just this one.
void TestCluster::initTestCase()
{
    QVERIFY2(QFileInfo(PLUMORA_CLI_PATH).isExecutable(), PLUMORA_CLI_PATH);
    for (const char* tool : {"jq", "parallel"}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QSKIP(qPrintable(QString("%1 is not installed (./scripts/setup installs it)").arg(tool)));
    }
    m_small = TestMedia::clipWithLogo("cluster-160x120.mp4", 160, 120, 1.0, 8, 8, 16, 8);
    m_wide = TestMedia::clipWithLogo("cluster-320x180.mp4", 320, 180, 1.0, 8, 8, 32, 16);
    QVERIFY(!m_small.isEmpty() && !m_wide.isEmpty());
    // The turned clip is the wide one stream-copied with a rotate tag of 90. Its pixels stay
    // 320x180, while makeJobsPercentPerFile expects it to be read as 180x320.
    m_turned = TestMedia::make("cluster-320x180-turned.mp4",
                               {"-i", m_wide, "-c", "copy", "-metadata:s:v:0", "rotate=90"});
    QVERIFY(!m_turned.isEmpty());
}

// One row per script. scriptsParse runs the same checks on each.
void TestCluster::scriptsParse_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"make-jobs", "parallel-run", "slurm-array", "unfinished"})
        QTest::newRow(name) << name;
}

void TestCluster::scriptsParse()
{
    QFETCH(QString, name);
    QVERIFY(QFileInfo(path(name)).isExecutable());
    QProcess bash;
    // bash -n reads the script without running it, so only syntax errors show up, on stderr and as
    // a non-zero exit code.
    bash.start("bash", {"-n", path(name)});
    QVERIFY(bash.waitForFinished());
    QCOMPARE(QString::fromUtf8(bash.readAllStandardError()), QString());
    QCOMPARE(bash.exitCode(), 0);
    // The help is the script's own header, which shows it in use.
    const Run help = script(name, {"--help"});
    QCOMPARE(help.code, 0);
    // The help may name the script either by its path in the tree or as its first word.
    QVERIFY2(help.out.contains("scripts/cluster/" + name) || help.out.startsWith(name), qPrintable(help.out));
    // No '#' may be left in the printed help, so the header's comment signs must be stripped.
    QVERIFY2(!help.out.contains("#"), qPrintable(help.out));
}

// expected holds source/output pairs flattened into one list, which makeJobsFolder reads two
// entries at a time.
void TestCluster::makeJobsFolder_data()
{
    QTest::addColumn<QStringList>("options");
    // source (in the folder) -> output (in the output folder), empty for
    // "beside the source"
    QTest::addColumn<QStringList>("expected");

    // Every extension the window takes (one in capitals), sorted by name.
    QStringList videos;
    for (const QString& ext : OutputNaming::videoExtensions())
        videos << "clip." + (ext == "mkv" ? ext.toUpper() : ext);
    // A name with an apostrophe, double quotes and accented letters must come back unchanged in
    // the JSON source field.
    videos << "it's \"quoted\" \u00e9t\u00e9.mp4";
    // QStringList::sort compares case-sensitively, so capitals sort before lower case. The
    // script's lines must come out in this order.
    videos.sort();

    // With no --out-dir, every source pairs with an empty output, which means its line has no
    // output key.
    QStringList beside;
    for (const QString& v : videos)
        beside << v << QString();
    QTest::newRow("beside the sources") << QStringList{} << beside;

    // clip.mp4 is taken in the output folder; the other clips share its stem.
    QStringList into;
    // n counts only the clip.* names, so in sorted order they become clip(1).mp4, clip(2).mp4 and
    // so on. Every one ends in .mp4 whatever its own extension, and clip.mp4 itself is renumbered
    // too. The quoted name has no clash and keeps its name.
    int n = 0;
    for (const QString& v : videos) {
        if (v.startsWith("clip."))
            into << v << QString("clip(%1).mp4").arg(++n);
        else
            into << v << v;
    }
    QTest::newRow("into a folder") << QStringList{"--out-dir", "OUT"} << into;

    // Only --recursive reaches sub/inner.mov. It sorts last because 's' follows both 'c' and 'i'.
    QStringList deep = beside;
    deep << "sub/inner.mov" << QString();
    QTest::newRow("with subfolders") << QStringList{"--recursive"} << deep;
}

// Fills a folder with one-byte files named like videos plus files that must be passed over, then
// runs make-jobs with two pixel areas. Each printed line is checked against its expected pair and
// read back through JobSpec::fromJson.
void TestCluster::makeJobsFolder()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    const QString in = dir.path() + "/in";
    const QString out = dir.path() + "/out";
    QVERIFY(QDir().mkpath(in + "/sub") && QDir().mkpath(out));
    for (const QString& name : OutputNaming::videoExtensions())
        QVERIFY(writeFile(in + "/clip." + (name == "mkv" ? name.toUpper() : name), "x"));
    // notes.txt, a bare file named mp4 and the hidden .clip.mp4.part must produce no line, since
    // expected lists none of them.
    for (const char* name : {"it's \"quoted\" \u00e9t\u00e9.mp4", "notes.txt", "mp4", ".clip.mp4.part"})
        QVERIFY(writeFile(in + "/" + QString::fromUtf8(name), "x"));
    QVERIFY(writeFile(in + "/sub/inner.mov", "x"));
    // The clip.mp4 already in the output folder is what pushes the into-a-folder row onto numbered
    // names.
    QVERIFY(writeFile(out + "/clip.mp4", "taken"));
    // The anchors swap an argument for the real output folder only when it is exactly OUT.
    options.replaceInStrings(QRegularExpression("^OUT$"), out);

    // Pixel areas need no probe, so the files need not be videos here.
    const Run r = script("make-jobs", QStringList{"--area", "10,20,30,40@1.5-3", "--area", "0,0,8,8@4-",
                                                  "--method", "inpaint", "--quality", "smaller"}
                                          + options + QStringList{in});
    // The script's stderr is the failure message, so a non-zero exit shows what it printed.
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QCOMPARE(r.err, QString());
    const QVector<QJsonObject> lines = jsonLines(r.out);
    QCOMPARE(lines.size(), expected.size() / 2);
    for (int i = 0; i < lines.size(); ++i) {
        const QJsonObject line = lines[i];
        QCOMPARE(line.value("source").toString(), in + "/" + expected[2 * i]);
        const QString output = expected[2 * i + 1];
        // A job beside its source carries no output key at all, not an empty one.
        QCOMPARE(line.contains("output"), !output.isEmpty());
        if (!output.isEmpty())
            QCOMPARE(line.value("output").toString(), out + "/" + output);

        // The line is a job as the command line reads it (which names a
        // missing output beside the source).
        QJsonObject withOutput = line;
        if (output.isEmpty())
            withOutput.insert("output", "beside");
        JobSpec spec;
        QVERIFY2(JobSpec::fromJson(withOutput, &spec), qPrintable(QJsonDocument(line).toJson()));
        QCOMPARE(spec.kind, JobSpec::Kind::Removal);
        QCOMPARE(spec.encode.quality, EncodePlan::Quality::Smaller);
        QCOMPARE(spec.encode.format, QString("mp4"));
        // An area reads as x,y,w,h then @start-end. "4-" leaves the end open, which JobSpec holds
        // as a negative end.
        QCOMPARE(spec.areas.size(), 2);
        QCOMPARE(spec.areas[0].rect, QRect(10, 20, 30, 40));
        QCOMPARE(spec.areas[0].start, 1.5);
        QCOMPARE(spec.areas[0].end, 3.0);
        QCOMPARE(spec.areas[1].rect, QRect(0, 0, 8, 8));
        QCOMPARE(spec.areas[1].start, 4.0);
        QVERIFY(spec.areas[1].end < 0);
        for (const DelogoArea& a : spec.areas)
            QCOMPARE(a.method, CleanFillMethod::Inpaint);
    }
}

// Percent areas depend on each file's frame, so make-jobs must probe real clips. The wanted pixels
// come from BoxArgument, the parser the command line uses, applied to each clip's upright size.
void TestCluster::makeJobsPercentPerFile()
{
    QTemporaryDir dir;
    const QString in = dir.path() + "/in";
    QVERIFY(QDir().mkpath(in));
    QVERIFY(QFile::copy(m_small, in + "/a.mp4"));
    QVERIFY(QFile::copy(m_wide, in + "/b.mp4"));
    QVERIFY(QFile::copy(m_turned, in + "/c.mp4"));
    // A file that cannot be probed gets no line and its path is printed on stderr. The exit code
    // becomes 1, while the other three lines still print.
    QVERIFY(writeFile(in + "/broken.mp4", "no video"));
    // The first area is all percentages. The second mixes pixels with percentages and has a range
    // that is open at the end.
    const QStringList areas{"83.3%,5%,12.5%,10%", "10,7.5%,33%,20@0.5-"};

    const Run r = script("make-jobs", {"--area", areas[0], "--area", areas[1], in});
    QCOMPARE(r.code, 1);  // one file left out
    QVERIFY2(r.err.contains(in + "/broken.mp4"), qPrintable(r.err));
    const QVector<QJsonObject> lines = jsonLines(r.out);
    QCOMPARE(lines.size(), 3);
    // The frame as the picture is shown: the turned clip stands upright.
    const QMap<QString, QSize> sizes{{"a.mp4", {160, 120}}, {"b.mp4", {320, 180}}, {"c.mp4", {180, 320}}};
    for (const QJsonObject& line : lines) {
        const QString name = QFileInfo(line.value("source").toString()).fileName();
        QVERIFY2(sizes.contains(name), qPrintable(name));
        const QJsonArray got = line.value("areas").toArray();
        QCOMPARE(got.size(), areas.size());
        for (int i = 0; i < areas.size(); ++i) {
            // The command line's own reading of the same text.
            BoxArgument box;
            QString error;
            QVERIFY2(BoxArgument::parse(areas[i], &box, &error), qPrintable(error));
            // For a.mp4, 12.5% of the 160-pixel width gives a width of 20.
            const QRect want = box.pixels(sizes[name]);
            const QJsonObject a = got[i].toObject();
            // The JSON holds each area as flat x, y, w and h numbers, which are rebuilt here into
            // a rect.
            QCOMPARE(QRect(a.value("x").toInt(), a.value("y").toInt(), a.value("w").toInt(), a.value("h").toInt()),
                     want);
            QCOMPARE(a.value("start").toDouble(), box.start);
            QCOMPARE(a.value("end").toDouble(), box.end);
        }
    }
}

// Each row is one bad command line and a piece of the message that make-jobs must print on stderr.
void TestCluster::makeJobsRefuses_data()
{
    QTest::addColumn<QStringList>("args");  // FOLDER stands for an existing folder
    QTest::addColumn<QString>("message");
    QTest::newRow("no area") << QStringList{"FOLDER"} << "no --area given";
    QTest::newRow("no folder") << QStringList{"--area", "1,2,3,4"} << "no folder given";
    QTest::newRow("missing folder") << QStringList{"--area", "1,2,3,4", "/no/such/folder"} << "is not a folder";
    QTest::newRow("two folders") << QStringList{"--area", "1,2,3,4", "FOLDER", "FOLDER"} << "one folder only";
    QTest::newRow("three numbers") << QStringList{"--area", "1,2,3", "FOLDER"} << "four numbers";
    QTest::newRow("fraction of a pixel") << QStringList{"--area", "1.5,2,3,4", "FOLDER"} << "X is no whole number";
    QTest::newRow("no width") << QStringList{"--area", "1,2,0,4", "FOLDER"} << "above 0";
    // 95% plus 8% is 103% of the width, so the area is refused without any probe.
    QTest::newRow("past the frame") << QStringList{"--area", "95%,2%,8%,6%", "FOLDER"} << "reaches past the frame";
    QTest::newRow("above 100%") << QStringList{"--area", "1,101%,3,4", "FOLDER"} << "Y is above 100%";
    QTest::newRow("range backwards") << QStringList{"--area", "1,2,3,4@5-3", "FOLDER"} << "ends before it starts";
    QTest::newRow("range without times") << QStringList{"--area", "1,2,3,4@-", "FOLDER"} << "START-END";
    // With --area as the last argument, nothing follows it to take as its value.
    QTest::newRow("area without value") << QStringList{"FOLDER", "--area"} << "--area needs a value";
    QTest::newRow("unknown method") << QStringList{"--area", "1,2,3,4", "--method", "blur", "FOLDER"}
                                    << "unknown method 'blur'";
    QTest::newRow("unknown quality") << QStringList{"--area", "1,2,3,4", "--quality", "best", "FOLDER"}
                                     << "unknown quality 'best'";
    QTest::newRow("missing output folder") << QStringList{"--area", "1,2,3,4", "--out-dir", "/no/such", "FOLDER"}
                                           << "does not exist";
    QTest::newRow("unknown option") << QStringList{"--areas", "1,2,3,4", "FOLDER"} << "unknown option '--areas'";
}

// Every refusal must exit with 2 and print nothing on stdout. That differs from the exit code 1 in
// makeJobsPercentPerFile, where the other files still get lines.
void TestCluster::makeJobsRefuses()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.path() + "/a.mp4", "x"));
    // Only whole arguments are replaced, so both FOLDER entries in the two-folders row become the
    // same path.
    args.replaceInStrings(QRegularExpression("^FOLDER$"), dir.path());
    const Run r = script("make-jobs", args);
    QCOMPARE(r.code, 2);
    QCOMPARE(r.out, QString());
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
}

void TestCluster::slurmTaskRunsItsLines_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("perTask");   // empty: unset
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<QString>("message");
    QTest::newRow("task 2") << "2" << "" << 0 << QStringList{"two.mp4"} << "";
    // fileNames sorts by name, so three comes before two.
    QTest::newRow("task 1, three lines") << "1" << "3" << 0 << QStringList{"one.mp4", "three.mp4", "two.mp4"} << "";
    QTest::newRow("task 2, two lines each") << "2" << "2" << 0 << QStringList{"three.mp4"} << "";
    QTest::newRow("past the end") << "3" << "2" << 2 << QStringList{} << "ends before line 5";
    QTest::newRow("no task number") << "" << "" << 2 << QStringList{} << "SLURM_ARRAY_TASK_ID";
    // Task numbers count from 1, so 0 is refused like a missing one.
    QTest::newRow("task 0") << "0" << "" << 2 << QStringList{} << "SLURM_ARRAY_TASK_ID";
    QTest::newRow("lines per task 0") << "1" << "0" << 2 << QStringList{} << "PLUMORA_LINES_PER_TASK";
}

void TestCluster::slurmTaskRunsItsLines()
{
    QFETCH(QString, task);
    QFETCH(QString, perTask);
    QFETCH(int, code);
    QFETCH(QStringList, outputs);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString out = dir.path() + "/out";
    const QString tmp = dir.path() + "/tmp";
    QVERIFY(QDir().mkpath(out) && QDir().mkpath(tmp));
    const QString jobs = dir.path() + "/JOBS.jsonl";
    QVERIFY(writeFile(jobs, jobLine(m_small, out + "/one.mp4") + jobLine(m_wide, out + "/two.mp4")
                                + jobLine(m_small, out + "/three.mp4")));

    // TMPDIR points into the test folder, so any copy of the task's lines left behind would show
    // up in tmp.
    QStringList env{"TMPDIR=" + tmp};
    // An empty row value leaves the variable out of the environment entirely.
    if (!task.isEmpty())
        env << "SLURM_ARRAY_TASK_ID=" + task;
    if (!perTask.isEmpty())
        env << "PLUMORA_LINES_PER_TASK=" + perTask;
    const Run r = script("slurm-array", {jobs}, env);
    QVERIFY2(r.code == code, qPrintable(r.err));
    QCOMPARE(fileNames(out), outputs);
    QCOMPARE(fileNames(tmp), QStringList());  // the task's copy of its lines is gone
    // For refused rows, the empty output folder and the empty tmp were already checked above, so
    // only the message is left to check.
    if (code != 0) {
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        return;
    }
    // Its events, as JSON lines on stdout: one "done" per output.
    QStringList done;
    for (const QJsonObject& e : jsonLines(r.out)) {
        if (e.value("event").toString() == "done")
            done << QFileInfo(e.value("output").toString()).fileName();
    }
    // Sorted so it can be compared with the sorted file names.
    done.sort();
    QCOMPARE(done, outputs);
}

// A first run with one source missing, then unfinished to pick out the failed line. Then a second
// run of that line alone once its source exists. Finally unfinished over both results files must
// leave nothing.
void TestCluster::parallelRunsEveryLineAndResumes()
{
    QTemporaryDir dir;
    const QString out = dir.path() + "/out";
    QVERIFY(QDir().mkpath(out));
    const QString late = dir.path() + "/late.mp4";  // not there on the first run
    const QString jobs = dir.path() + "/JOBS.jsonl";
    // The extra newline puts a blank line into the jobs file, yet only the three sources may be
    // reported.
    QVERIFY(writeFile(jobs, jobLine(m_small, out + "/one.mp4") + "\n" + jobLine(late, out + "/late.mp4")
                                + jobLine(m_wide, out + "/two.mp4")));

    // ":" is this host, reached as parallel reaches any other.
    const Run first = script("parallel-run", {jobs, "-S", "2/:", "--", "--jobs", "1"}, {}, dir.path());
    // A single failed line makes the whole run exit with 1, even though the other two finished.
    QCOMPARE(first.code, 1);
    // events() keys by input path and QMap sorts its keys, so cluster-160x120 comes before
    // cluster-320x180.
    QCOMPARE(events(first.out, "done").keys(), (QList<QString>{m_small, m_wide}));
    const QMap<QString, QJsonObject> failed = events(first.out, "failed");
    QCOMPARE(failed.keys(), QList<QString>{late});
    QVERIFY(!failed[late].value("reason").toString().isEmpty());
    QCOMPARE(fileNames(out), (QStringList{"one.mp4", "two.mp4"}));
    QCOMPARE(fileNames(dir.path()), QStringList{"JOBS.jsonl"});  // the split lines are gone

    // The unfinished line alone makes the next jobs file.
    QVERIFY(writeFile(dir.path() + "/results.jsonl", first.out.toUtf8()));
    const Run left = script("unfinished", {jobs, dir.path() + "/results.jsonl"});
    QVERIFY2(left.code == 0, qPrintable(left.err));
    // The one line left must equal, byte for byte, the line jobLine wrote for the late job.
    QCOMPARE(left.out.toUtf8(), jobLine(late, out + "/late.mp4"));

    // Copying a real clip to late lets the retried line succeed.
    QVERIFY(QFile::copy(m_small, late));
    const QString retry = dir.path() + "/RETRY.jsonl";
    QVERIFY(writeFile(retry, left.out.toUtf8()));
    // A bare : gives this host parallel's default number of slots.
    const Run second = script("parallel-run", {retry, "-S", ":"}, {}, dir.path());
    QVERIFY2(second.code == 0, qPrintable(second.err));
    QCOMPARE(events(second.out, "done").keys(), QList<QString>{late});
    QCOMPARE(fileNames(out), (QStringList{"late.mp4", "one.mp4", "two.mp4"}));

    // Both runs' events together leave nothing to run.
    QVERIFY(writeFile(dir.path() + "/results2.jsonl", second.out.toUtf8()));
    // A line counts as done if any of the results files marks it done.
    const Run none = script("unfinished", {jobs, dir.path() + "/results.jsonl", dir.path() + "/results2.jsonl"});
    QVERIFY2(none.code == 0, qPrintable(none.err));
    QCOMPARE(none.out, QString());
}

// Each row has job lines, results lines and the job lines expected back. A job is done when a done
// event's input equals its source, and the lines kept stay in their original order.
void TestCluster::unfinished_data()
{
    QTest::addColumn<QStringList>("jobs");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QStringList>("left");
    const QString a = R"({"kind":"removal","source":"/v/a.mp4"})";
    // This source holds escaped quotes and a space, and it must still match doneB.
    const QString b = R"({"kind":"removal","source":"/v/b \"x\".mp4"})";
    const QString c = R"({"kind":"removal","source":"/v/c.mp4"})";
    // The extra line field must not stop doneA from counting as done.
    const QString doneA = R"({"event":"done","input":"/v/a.mp4","output":"/o/a.mp4","line":1})";
    const QString doneB = R"({"event":"done","input":"/v/b \"x\".mp4","output":"/o/b.mp4"})";
    QTest::newRow("done lines go, the rest stay in order")
        << QStringList{a, b, c} << QStringList{doneB} << QStringList{a, c};
    // A progress event at 100 percent and a failed event both leave their jobs still to run.
    QTest::newRow("failed and progress are not done")
        << QStringList{a, b}
        << QStringList{R"({"event":"progress","input":"/v/a.mp4","percent":100})",
                       R"({"event":"failed","input":"/v/b \"x\".mp4","reason":"gone"})"}
        << QStringList{a, b};
    // A log line, a lone brace and a JSON array are all skipped without causing an error.
    QTest::newRow("other text in the results is passed over")
        << QStringList{a, b} << QStringList{"slurmstepd: error: *** JOB 7 CANCELLED ***", doneA, "{", "[1]"}
        << QStringList{b};
    // A jobs line that does not parse cannot match any done event, so it stays, while the done
    // event for a still removes a.
    QTest::newRow("a jobs line that is no job stays")
        << QStringList{"not json", a} << QStringList{doneA} << QStringList{"not json"};
    QTest::newRow("no results: everything is left") << QStringList{a, c} << QStringList{} << QStringList{a, c};
}

void TestCluster::unfinished()
{
    QFETCH(QStringList, jobs);
    QFETCH(QStringList, results);
    QFETCH(QStringList, left);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.path() + "/JOBS.jsonl", (jobs.join('\n') + '\n').toUtf8()));
    // An empty results list writes a zero-length file, not a lone newline.
    QVERIFY(writeFile(dir.path() + "/results", results.isEmpty() ? QByteArray() : (results.join('\n') + '\n').toUtf8()));
    const Run r = script("unfinished", {dir.path() + "/JOBS.jsonl", dir.path() + "/results"});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // Blank lines are dropped before comparing, so a trailing newline in the output does not
    // matter.
    QCOMPARE(r.out.split('\n', Qt::SkipEmptyParts), left);
}

PLUMORA_TEST_MAIN_WITH_HOME(TestCluster, QCoreApplication)
#include "tst_cluster.moc"
