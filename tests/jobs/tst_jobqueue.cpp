// Jobs as values and the queue that runs them: a JobSpec survives JSON, the
// queue runs its jobs one after another with the real ffmpeg program, a
// waiting job can be dropped and a running one cancelled without holding
// up the next.
#include <QJsonDocument>
#include <QPainter>
#include <QtTest>

#include "JobTestKit.h"
#include "TestHome.h"
#include "TestMedia.h"
#include "app/Config.h"
#include "jobs/JobQueue.h"
#include "jobs/JobQueueStore.h"

using namespace JobTestKit;

// Lets addColumn and QFETCH carry EncodePlan::Quality as a data column.
Q_DECLARE_METATYPE(EncodePlan::Quality)

namespace {

JobSpec removal(const QString& source, const QString& output)
{
    JobSpec spec;
    spec.kind = JobSpec::Kind::Removal;
    spec.sourcePath = source;
    spec.outputPath = output;
    spec.sourceLockPath = QFileInfo(output).absolutePath() + "/lock1";
    spec.outputLockPath = QFileInfo(output).absolutePath() + "/lock2";
    spec.areas = {DelogoArea(kRemove)};
    return spec;
}

// What the queue said, in order: "id:state" per end.
struct Ends {
    // Every end in the order it was signalled, so tests can check order as well as count.
    QStringList seen;
    // The latest result for each id; a second end for the same id would overwrite the first.
    QHash<int, JobResult> results;
    explicit Ends(JobQueue* queue)
    {
        // The queue is the connection's context, so the slot is dropped with the queue. The slot
        // captures this, so the Ends must stay at the address where it was built.
        QObject::connect(queue, &JobQueue::sFinished, queue, [this](int id, const JobResult& r) {
            // Same text as ended() builds, so expected lists compare as plain strings.
            seen << QString("%1:%2").arg(id).arg(int(r.state));
            results.insert(id, r);
        });
    }
};

// The stored jobs, each as its JSON.
QList<QJsonObject> storedJobs()
{
    QList<QJsonObject> out;
    // Anything that is not a JSON array, including an empty byte array, parses to an empty list;
    // storedAcrossRestart compares against that empty list.
    for (const QJsonValue& v : QJsonDocument::fromJson(Config::instance()->storedJobs()).array())
        out << v.toObject();
    return out;
}

QList<QJsonObject> queuedJobs(const JobQueue& queue)
{
    QList<QJsonObject> out;
    for (int row = 0; row < queue.rowCount(); ++row)
        out << queue.data(queue.index(row), JobQueue::SpecRole).value<JobSpec>().toJson();
    return out;
}

QString ended(int id, JobState state)
{
    return QString("%1:%2").arg(id).arg(int(state));
}

}  // namespace

class TestJobQueue : public QObject
{
    Q_OBJECT
    QString m_clip;

private slots:
    void initTestCase()
    {
        // A 3-second 320x240 clip with the logo at kLogo. If it cannot be made, the QVERIFY in
        // initTestCase stops every other test in the class.
        m_clip = TestMedia::clipWithLogo("remove-logo-320x240.mp4", 320, 240, 3.0,
                                         kLogo.x(), kLogo.y(), kLogo.width(), kLogo.height());
        QVERIFY(!m_clip.isEmpty());
    }

    void specThroughJson_data()
    {
        QTest::addColumn<bool>("overlay");
        QTest::addColumn<EncodePlan::Quality>("quality");
        QTest::addColumn<bool>("keepCodec");
        QTest::addColumn<bool>("card");
        QTest::newRow("removal with ranges") << false << EncodePlan::Quality::Smaller << true << false;
        QTest::newRow("overlay with a picture") << true << EncodePlan::Quality::Lossless << false << true;
        QTest::newRow("removal, encode as first set") << false << EncodePlan::Quality::SameAsSource << false << false;
    }
    void specThroughJson()
    {
        QFETCH(bool, overlay);
        QFETCH(EncodePlan::Quality, quality);
        QFETCH(bool, keepCodec);
        QFETCH(bool, card);
        // A space and parentheses in the paths check that such names survive the round trip.
        JobSpec spec = removal("/v/clip 1.mkv", "/out/clip 1(2).mp4");
        spec.videoStream = 2;
        spec.encode.format = "mov";
        spec.encode.quality = quality;
        spec.encode.keepSourceCodec = keepCodec;
        spec.encode.useGraphicsCard = card;
        if (overlay) {
            spec.kind = JobSpec::Kind::Overlay;
            spec.areas.clear();
            QImage picture(8, 6, QImage::Format_ARGB32);
            picture.fill(Qt::transparent);
            // A half-transparent red block, so the later image comparison also covers alpha.
            QPainter(&picture).fillRect(2, 1, 3, 3, QColor(255, 0, 0, 128));
            OverlayItem item;
            item.imagePath = "/pics/logo.png";
            item.image = picture;
            item.rect = QRect(10, 20, 8, 6);
            item.nOpacity = 35;
            spec.items = {item};
        } else {
            // The second area takes the constructor's two extra numbers and the Unblend method, so
            // values other than the defaults are compared.
            spec.areas = {DelogoArea(QRect(1, 2, 30, 40)), DelogoArea(QRect(5, 6, 7, 8), 1.25, 3.5)};
            spec.areas[1].method = CleanFillMethod::Unblend;
        }
        // Through text, as a file or a command line carries it.
        const QByteArray text = QJsonDocument(spec.toJson()).toJson();
        JobSpec back;
        QVERIFY(JobSpec::fromJson(QJsonDocument::fromJson(text).object(), &back));
        QCOMPARE(back.kind, spec.kind);
        QCOMPARE(back.sourcePath, spec.sourcePath);
        QCOMPARE(back.outputPath, spec.outputPath);
        QCOMPARE(back.sourceLockPath, spec.sourceLockPath);
        QCOMPARE(back.outputLockPath, spec.outputLockPath);
        QCOMPARE(back.videoStream, 2);
        QVERIFY(back.encode == spec.encode);
        QCOMPARE(back.encode.quality, quality);
        QCOMPARE(back.encode.keepSourceCodec, keepCodec);
        QCOMPARE(back.encode.useGraphicsCard, card);
        QCOMPARE(back.areas.size(), spec.areas.size());
        for (int i = 0; i < spec.areas.size(); ++i)
        {
            QCOMPARE(back.areas[i].filterText(), spec.areas[i].filterText());
            QCOMPARE(back.areas[i].method, spec.areas[i].method);
        }
        QCOMPARE(back.items.size(), spec.items.size());
        for (int i = 0; i < spec.items.size(); ++i) {
            QCOMPARE(back.items[i].imagePath, spec.items[i].imagePath);
            QCOMPARE(back.items[i].rect, spec.items[i].rect);
            QCOMPARE(back.items[i].nOpacity, spec.items[i].nOpacity);
            // Both sides are converted to ARGB32 first, so a restored image in another pixel
            // format still compares pixel by pixel.
            QCOMPARE(back.items[i].image.convertToFormat(QImage::Format_ARGB32),
                     spec.items[i].image.convertToFormat(QImage::Format_ARGB32));
        }
        // title is derived from the spec, so it must also match after the round trip.
        QCOMPARE(back.title(), spec.title());
    }

    void notAJob_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("unknown kind") << QByteArray(R"({"kind":"resize","source":"/a.mp4","output":"/b.mp4"})");
        QTest::newRow("no source") << QByteArray(R"({"kind":"removal","output":"/b.mp4"})");
        QTest::newRow("no output") << QByteArray(R"({"kind":"overlay","source":"/a.mp4"})");
        QTest::newRow("empty") << QByteArray("{}");
        // A method string the parser does not know must reject the whole job.
        QTest::newRow("unknown method")
            << QByteArray(R"({"kind":"removal","source":"/a.mp4","output":"/b.mp4","areas":[{"x":1,"y":1,"w":4,"h":4,"method":"smudge"}]})");
    }
    void notAJob()
    {
        QFETCH(QByteArray, json);
        JobSpec spec = removal("/keep.mp4", "/keep-out.mp4");
        // fromJson must fail and leave the target as it was; the kept source path shows nothing
        // was half-written.
        QVERIFY(!JobSpec::fromJson(QJsonDocument::fromJson(json).object(), &spec));
        QCOMPARE(spec.sourcePath, QString("/keep.mp4"));
    }

    // Two jobs: the second waits for the first, and each ends once.
    void runsOneAfterAnother()
    {
        QTemporaryDir out;
        JobQueue queue;
        Ends ends(&queue);
        QList<int> startedWhileFirstRan;
        const int first = queue.add(removal(m_clip, out.path() + "/a.mp4"));
        const int second = queue.add(removal(m_clip, out.path() + "/b.mp4"));
        QCOMPARE(queue.rowCount(), 2);
        // add starts a job at once when nothing runs, and by default only one runs at a time.
        QCOMPARE(queue.state(first), JobState::Running);
        QCOMPARE(queue.state(second), JobState::Waiting);
        QVERIFY(queue.hasActive(JobSpec::Kind::Removal));
        QVERIFY(!queue.hasActive(JobSpec::Kind::Overlay));
        // Records the second job only if it reports progress while the first still runs; an empty
        // list at the end means they never overlapped.
        connect(&queue, &JobQueue::sProgress, this, [&](int id, int) {
            if (id == second && queue.state(first) == JobState::Running)
                startedWhileFirstRan << id;
        });
        // QTRY polls while spinning the event loop, which lets the queue's process events arrive;
        // 120 s leaves room for two real encodes.
        QTRY_VERIFY_WITH_TIMEOUT(!queue.hasActive(), 120000);
        QCOMPARE(ends.seen, (QStringList{ended(first, JobState::Succeeded), ended(second, JobState::Succeeded)}));
        QVERIFY(startedWhileFirstRan.isEmpty());
        QCOMPARE(ends.results[first].outputPath, out.path() + "/a.mp4");
        QCOMPARE(ends.results[second].outputPath, out.path() + "/b.mp4");
        QVERIFY(QFile::exists(out.path() + "/a.mp4") && QFile::exists(out.path() + "/b.mp4"));
        // The rows stay, with how each ended.
        QCOMPARE(queue.data(queue.index(1), JobQueue::StateRole).toInt(), int(JobState::Succeeded));
        // Row 0 is the first job, whose progress reads 100 once it has succeeded.
        QCOMPARE(queue.data(queue.index(0), JobQueue::ProgressRole).toInt(), 100);
    }

    // A waiting job that is cancelled never runs; a cancelled running one
    // hands over to the next at once.
    void cancelWaitingAndRunning()
    {
        QTemporaryDir out;
        JobQueue queue;
        Ends ends(&queue);
        const int first = queue.add(removal(m_clip, out.path() + "/a.mp4"));
        const int second = queue.add(removal(m_clip, out.path() + "/b.mp4"));
        const int third = queue.add(removal(m_clip, out.path() + "/c.mp4"));
        // A waiting job's end is signalled within the cancel call, before any event loop runs.
        queue.cancel(second);
        QCOMPARE(ends.seen, QStringList{ended(second, JobState::Cancelled)});
        queue.cancel(first);
        QCOMPARE(queue.state(first), JobState::Cancelled);
        // Cancelling the running first job starts the third at once, skipping the cancelled
        // second.
        QCOMPARE(queue.state(third), JobState::Running);
        QTRY_VERIFY_WITH_TIMEOUT(!queue.hasActive(), 120000);
        QCOMPARE(ends.seen, (QStringList{ended(second, JobState::Cancelled), ended(first, JobState::Cancelled),
                                          ended(third, JobState::Succeeded)}));
        // Cancelling what has ended changes nothing.
        queue.cancel(third);
        QCOMPARE(queue.state(third), JobState::Succeeded);
        // Retried until it holds or times out: only c.mp4 may remain, and Hidden makes leftover
        // hidden files count too.
        QTRY_COMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"c.mp4"});
    }

    // A failure carries its reason and cause to whoever listens.
    void failureReachesListeners()
    {
        QTemporaryDir out;
        JobQueue queue;
        Ends ends(&queue);
        // The source does not exist, so the job must fail with the missing-file message, a
        // non-zero exit code and the Other cause.
        const int id = queue.add(removal(out.path() + "/no such clip.mp4", out.path() + "/x.mp4"));
        QTRY_VERIFY_WITH_TIMEOUT(!queue.hasActive(), 60000);
        QCOMPARE(ends.seen, QStringList{ended(id, JobState::Failed)});
        QVERIFY2(ends.results[id].reason.endsWith("No such file or directory"), qPrintable(ends.results[id].reason));
        QVERIFY(ends.results[id].exitCode != 0);
        QCOMPARE(ends.results[id].cause, FfmpegFailure::Cause::Other);
    }

    // A failed job is tried again with the same spec once its cause is
    // mended; rows that wait, run or succeeded are neither retried nor
    // removed, ended ones can be removed.
    void retryAndRemove()
    {
        QTemporaryDir out;
        JobQueue queue;
        Ends ends(&queue);
        const QString source = out.path() + "/late.mp4";
        const int failed = queue.add(removal(source, out.path() + "/x.mp4"));
        QTRY_VERIFY_WITH_TIMEOUT(!queue.hasActive(), 60000);
        QCOMPARE(queue.state(failed), JobState::Failed);

        // Putting the clip at the missing path mends the cause before the retry.
        QVERIFY(QFile::copy(m_clip, source));
        // retry returns a new, larger id and replaces the failed row instead of adding one; the
        // row count stays 1 and the spec is unchanged.
        const int again = queue.retry(failed);
        QVERIFY(again > failed);
        QCOMPARE(queue.rowCount(), 1);
        QCOMPARE(queue.data(queue.index(0), JobQueue::IdRole).toInt(), again);
        QCOMPARE(queue.data(queue.index(0), JobQueue::SpecRole).value<JobSpec>().toJson(),
                 removal(source, out.path() + "/x.mp4").toJson());
        QVERIFY(queue.isActive(again));
        // A job that is still active can be neither retried (-1) nor removed (false).
        QCOMPARE(queue.retry(again), -1);
        QVERIFY(!queue.remove(again));
        QCOMPARE(queue.rowCount(), 1);

        QTRY_VERIFY_WITH_TIMEOUT(!queue.hasActive(), 120000);
        QCOMPARE(ends.seen, (QStringList{ended(failed, JobState::Failed), ended(again, JobState::Succeeded)}));
        QVERIFY(QFile::exists(out.path() + "/x.mp4"));
        // A succeeded job cannot be retried either.
        QCOMPARE(queue.retry(again), -1);
        QCOMPARE(queue.rowCount(), 1);
        QVERIFY(queue.remove(again));
        QCOMPARE(queue.rowCount(), 0);
        QVERIFY(!queue.remove(again));
        // The failed id's row was replaced, so retrying it gives -1.
        QCOMPARE(queue.retry(failed), -1);
    }

    // Waiting and running jobs are stored and leave the store when they end;
    // those a quit cancels stay for the next start, which queues them again
    // or forgets them as the user answers.
    void storedAcrossRestart_data()
    {
        QTest::addColumn<bool>("requeue");
        QTest::newRow("run them again") << true;
        QTest::newRow("forget them") << false;
    }
    void storedAcrossRestart()
    {
        QFETCH(bool, requeue);
        QTemporaryDir out;
        const JobSpec a = removal(m_clip, out.path() + "/a.mp4");
        const JobSpec b = removal(m_clip, out.path() + "/b.mp4");
        {
            JobQueue queue;
            // The store follows the queue and keeps its waiting and running jobs in Config; the
            // end of this block destroys both, as a quit would.
            JobQueueStore store(&queue);
            QVERIFY(store.leftover().isEmpty());
            queue.add(a);
            queue.add(b);
            // Both jobs are stored, in add order, as soon as add returns.
            QCOMPARE(storedJobs(), (QList<QJsonObject>{a.toJson(), b.toJson()}));
            QTRY_VERIFY_WITH_TIMEOUT(!queue.hasActive(), 120000);
            QCOMPARE(storedJobs(), QList<QJsonObject>());
            QVERIFY(Config::instance()->storedJobs().isEmpty());

            queue.add(a);
            queue.add(b);
            // Called before cancelAll, so the jobs the quit cancels stay stored for the next
            // start.
            store.keepAsStored();
            queue.cancelAll();
        }
        QCOMPARE(storedJobs(), (QList<QJsonObject>{a.toJson(), b.toJson()}));

        JobQueue queue;
        JobQueueStore store(&queue);
        // leftover holds the stored specs in order: a, then b.
        QCOMPARE(store.leftover().size(), 2);
        QCOMPARE(store.leftover()[1].toJson(), b.toJson());
        // A job queued before the answer leaves the leftovers stored.
        const JobSpec c = removal(out.path() + "/missing.mp4", out.path() + "/c.mp4");
        // c fails quickly on its missing source.
        queue.add(c);
        QTRY_VERIFY_WITH_TIMEOUT(!queue.hasActive(), 60000);
        QCOMPARE(storedJobs(), (QList<QJsonObject>{a.toJson(), b.toJson()}));
        // Row 0 is c; removing it leaves the queue empty before the answer.
        QVERIFY(queue.remove(queue.data(queue.index(0), JobQueue::IdRole).toInt()));

        if (requeue) {
            // requeueLeftover returns the jobs it queued, and they are stored again while they
            // wait and run.
            QCOMPARE(store.requeueLeftover().size(), 2);
            QCOMPARE(queuedJobs(queue), (QList<QJsonObject>{a.toJson(), b.toJson()}));
            QCOMPARE(storedJobs(), (QList<QJsonObject>{a.toJson(), b.toJson()}));
            QTRY_VERIFY_WITH_TIMEOUT(!queue.hasActive(), 120000);
            QVERIFY(QFile::exists(out.path() + "/b.mp4"));
        } else {
            store.forgetLeftover();
            QCOMPARE(queue.rowCount(), 0);
        }
        // After either answer nothing is left over, the store is empty once the jobs end, and a
        // fresh queue's store finds nothing.
        QVERIFY(store.leftover().isEmpty());
        QCOMPARE(storedJobs(), QList<QJsonObject>());
        JobQueue later;
        QVERIFY(JobQueueStore(&later).leftover().isEmpty());
    }
};

// main comes from the test kit's macro, with QGuiApplication as the application type.
PLUMORA_TEST_MAIN_WITH_HOME(TestJobQueue, QGuiApplication)
#include "tst_jobqueue.moc"
