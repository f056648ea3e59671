// How many jobs the queue runs at once: one unless told otherwise, and as
// many as set, each of them to its end; the rest wait their turn.
#include <QTemporaryDir>
#include <QtTest>

#include "TestMedia.h"
#include "jobs/JobQueue.h"

// Lets a test row carry the expected state of each of the three jobs.
Q_DECLARE_METATYPE(QVector<JobState>)

class TestJobQueueAtOnce : public QObject
{
    Q_OBJECT
    QString m_clip;

private slots:
    void initTestCase()
    {
        // The logo in this clip sits at (40, 30), 60x40.
        m_clip = TestMedia::clipWithLogo("remove-logo-320x240.mp4", 320, 240, 3.0, 40, 30, 60, 40);
        QVERIFY(!m_clip.isEmpty());
    }

    void startsUpToTheSetNumber_data()
    {
        QTest::addColumn<int>("atOnce");  // 0: left as made
        QTest::addColumn<QVector<JobState>>("states");
        using S = JobState;
        QTest::newRow("as made") << 0 << QVector<JobState> {S::Running, S::Waiting, S::Waiting};
        QTest::newRow("two") << 2 << QVector<JobState> {S::Running, S::Running, S::Waiting};
        QTest::newRow("more than there are") << 5 << QVector<JobState> {S::Running, S::Running, S::Running};
        // A value below one gives the same states as the default.
        QTest::newRow("below one means one") << -3 << QVector<JobState> {S::Running, S::Waiting, S::Waiting};
    }
    void startsUpToTheSetNumber()
    {
        QFETCH(int, atOnce);
        QFETCH(QVector<JobState>, states);
        QTemporaryDir out;
        JobQueue queue;
        // Zero skips setAtOnce, so the "as made" row checks the queue's own default.
        if (atOnce != 0)
            queue.setAtOnce(atOnce);
        QList<int> ids;
        for (int i = 0; i < 3; ++i) {
            JobSpec spec;
            spec.kind = JobSpec::Kind::Removal;
            spec.sourcePath = m_clip;
            spec.outputPath = out.path() + QString("/out%1.mp4").arg(i);
            // The area encloses the clip's logo at (40, 30, 60, 40) with 4 pixels to spare on each
            // side.
            spec.areas = {DelogoArea(QRect(36, 26, 68, 48))};
            ids << queue.add(spec);
        }
        // States are read right after adding, before any event loop runs, so they show only what
        // add started by itself.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(queue.state(ids[i]), states[i]);
        // Every job, whether it started at once or waited, must end in success.
        QTRY_VERIFY_WITH_TIMEOUT(!queue.hasActive(), 120000);
        for (int id : ids)
            QCOMPARE(queue.state(id), JobState::Succeeded);
    }

    // Raised while jobs wait: the waiting ones start at once.
    void raisingStartsWaiting()
    {
        QTemporaryDir out;
        JobQueue queue;
        QList<int> ids;
        for (int i = 0; i < 2; ++i) {
            JobSpec spec;
            spec.kind = JobSpec::Kind::Removal;
            spec.sourcePath = m_clip;
            spec.outputPath = out.path() + QString("/out%1.mp4").arg(i);
            spec.areas = {DelogoArea(QRect(36, 26, 68, 48))};
            ids << queue.add(spec);
        }
        QCOMPARE(queue.state(ids[1]), JobState::Waiting);
        queue.setAtOnce(2);
        // setAtOnce starts the waiting job within the call, without waiting for the first job to
        // end.
        QCOMPARE(queue.state(ids[1]), JobState::Running);
        QTRY_VERIFY_WITH_TIMEOUT(!queue.hasActive(), 120000);
    }
};

// GUI-less main, since nothing here needs a window system.
QTEST_GUILESS_MAIN(TestJobQueueAtOnce)
#include "tst_jobqueue_atonce.moc"
