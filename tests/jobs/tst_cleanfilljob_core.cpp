// The job rules a clean-fill removal keeps like every job, with the real
// ffmpeg program: a cancel in either pass leaves no file and no child
// behind, sources that need turning or even sides are cleaned where the
// user drew the area, and a source without a picture fails with a reason.
#include <QtTest>

#include "CleanFillJobKit.h"

using namespace CleanFillJobKit;

class TestCleanFillJobCore : public QObject
{
    Q_OBJECT

private slots:
    void cancelLeavesNothing_data();
    void cancelLeavesNothing();
    void sourceKinds_data();
    void sourceKinds();
    void sourceWithoutPictureFailsWithReason();
};

void TestCleanFillJobCore::cancelLeavesNothing_data()
{
    // The share of the progress at which the cancel comes: the analysis is
    // the first half, the fill and encode the second.
    QTest::addColumn<int>("at");
    QTest::newRow("while analysing") << 10;
    QTest::newRow("while encoding") << 60;
}

void TestCleanFillJobCore::cancelLeavesNothing()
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
    QTRY_COMPARE_WITH_TIMEOUT(ffmpegChildren().size(), 0, 10000);
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
    QCOMPARE(ends.size(), 1);
}

void TestCleanFillJobCore::sourceKinds_data()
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
void TestCleanFillJobCore::sourceKinds()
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

void TestCleanFillJobCore::sourceWithoutPictureFailsWithReason()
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

QTEST_GUILESS_MAIN(TestCleanFillJobCore)
#include "tst_cleanfilljob_core.moc"
