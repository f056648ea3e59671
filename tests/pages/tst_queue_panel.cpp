// The queue panel: a row per job of the queue with its state, progress and
// time left; its buttons cancel, retry, remove; every text whole in every
// language.
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include "RequireChild.h"
#include "ScreenShot.h"
#include "TestHome.h"
#include "TestMedia.h"
#include "TextFit.h"
#include "base/TimeLeftEstimate.h"
#include "i18n/VantorTranslatorManage.h"
#include "jobs/JobQueue.h"
#include "pages/JobQueuePanel.h"
#include "pages/JobRowWidget.h"

class TestQueuePanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Each test gets a fresh work folder, deleted in cleanup, so copies, outputs and lock files
    // never carry over between tests.
    void init() { work = new QTemporaryDir; }
    void cleanup()
    {
        delete work;
        work = nullptr;
    }
    void panelActionsChangeTheQueue();
    void panelTextsFitInEveryLanguage();

private:
    // Gives an empty string when QFile::copy fails, for example when the target name already
    // exists.
    QString copyClip(const QString& clip, const QString& name)
    {
        const QString path = work->path() + "/" + name;
        return QFile::copy(clip, path) ? path : QString();
    }
    // A removal of `source` into the work folder as `name`.
    JobSpec job(const QString& source, const QString& name) const
    {
        JobSpec spec;
        spec.sourcePath = source;
        spec.outputPath = work->path() + "/" + name;
        spec.sourceLockPath = work->path() + "/lock-" + name;
        spec.outputLockPath = work->path() + "/lock-out-" + name;
        // The same area for every job; the panel tests care about states, not about the picture.
        spec.areas = {DelogoArea(QRect(40, 40, 80, 40))};
        return spec;
    }

    // Made once in initTestCase and reused by both tests.
    QString small;
    QString longClip;
    QTemporaryDir* work = nullptr;
};

void TestQueuePanel::initTestCase()
{
    // English as the application speaks it: counted texts need their forms.
    QVERIFY(VantorTranslatorManage::instance()->setLanguage(QString()));
    small = TestMedia::clipWithLogo("batch_small.mp4", 320, 180, 2.0, 200, 40, 80, 48);
    // The lavfi source gives a 40-second 720p clip, so a job on it is still running while the test
    // acts on the panel.
    longClip = TestMedia::make("wf_long.mp4", {"-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=30:duration=40",
                                               "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    QVERIFY(!small.isEmpty() && !longClip.isEmpty());
}

// The panel lists the queue's jobs; its buttons cancel, retry and remove.
void TestQueuePanel::panelActionsChangeTheQueue()
{
    JobQueue queue;
    const QString late = work->path() + "/late.mp4";
    // The first job added starts; the second waits behind it.
    const int running = queue.add(job(copyClip(longClip, "long.mp4"), "long-out.mp4"));
    const int waiting = queue.add(job(copyClip(small, "small.mp4"), "small-out.mp4"));
    // This source file does not exist yet, so the job fails when its turn comes.
    const int failing = queue.add(job(late, "late-out.mp4"));

    QWidget host;
    host.resize(900, 200);
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* panel = new JobQueuePanel(&queue, &host);
    layout->addWidget(panel);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Gives nullptr when the job has no row in the panel.
    auto button = [&](int id, const char* name) {
        JobRowWidget* row = panel->rowOf(id);
        return row ? requireChild<QPushButton>(row, name) : nullptr;
    };
    // Assumes the job still has a row; it is only called for jobs that do.
    auto stateText = [&](int id) { return requireChild<QLabel>(panel->rowOf(id), "stateLabel")->text(); };
    QVERIFY(panel->rowOf(running) && panel->rowOf(waiting) && panel->rowOf(failing));
    QCOMPARE(requireChild<QLabel>(panel->rowOf(waiting), "fileLabel")->text(), QString("small.mp4"));
    QCOMPARE(stateText(running), QString("Processing"));
    QCOMPARE(stateText(waiting), QString("Waiting"));
    // Progress must show before the time-left text can be checked, and both get up to 30 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(requireChild<QProgressBar>(panel->rowOf(running), "rowProgress")->value() > 0, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!requireChild<QLabel>(panel->rowOf(running), "timeLeftLabel")->text().isEmpty(), 30000);
    ScreenShot::save(&host, "queue-panel-three-files");

    // Cancel the running job: the next one starts, the row offers retry.
    QVERIFY(button(running, "cancelJobBtn")->isVisible());
    QVERIFY(!button(running, "removeJobBtn")->isVisible());
    // The click cancels at once: the state and the row's text change without waiting for the job
    // to end.
    QTest::mouseClick(button(running, "cancelJobBtn"), Qt::LeftButton);
    QCOMPARE(queue.state(running), JobState::Cancelled);
    QCOMPARE(stateText(running), QString("Cancelled"));
    QVERIFY(button(running, "retryJobBtn")->isVisible());
    QVERIFY(!button(running, "cancelJobBtn")->isVisible());
    // Remove is offered only once a job has ended; removing the cancelled job drops both its queue
    // entry and its row.
    QTest::mouseClick(button(running, "removeJobBtn"), Qt::LeftButton);
    QCOMPARE(queue.rowCount(), 2);
    QVERIFY(!panel->rowOf(running));

    // Waits until the waiting job has run and the unstartable one has failed.
    QTRY_VERIFY_WITH_TIMEOUT(!queue.hasActive(), 60000);
    // On failure the state label's tooltip is printed.
    QVERIFY2(stateText(waiting) == "Done", qPrintable(requireChild<QLabel>(panel->rowOf(waiting), "stateLabel")->toolTip()));
    QVERIFY(button(waiting, "openJobBtn")->isVisible());
    QVERIFY(button(waiting, "folderJobBtn")->isVisible());
    QVERIFY(!button(waiting, "retryJobBtn")->isVisible());
    QCOMPARE(stateText(failing), QString("Failed"));
    // With the cancelled job removed, both remaining jobs count as ended.
    QCOMPARE(requireChild<QLabel>(panel, "queueSummary")->text(), QString("2 of 2 ended"));

    // The missing file turns up; retry runs the same job again.
    QVERIFY(QFile::copy(small, late));
    QTest::mouseClick(button(failing, "retryJobBtn"), Qt::LeftButton);
    // Retry replaces the failed entry with a new one: the row count stays at 2 and the old id has
    // no row.
    QCOMPARE(queue.rowCount(), 2);
    QVERIFY(!panel->rowOf(failing));
    // The new job sits at queue row 1, after the finished job at row 0, and its id is read from
    // there.
    const int again = queue.data(queue.index(1), JobQueue::IdRole).toInt();
    QVERIFY(panel->rowOf(again));
    QTRY_VERIFY_WITH_TIMEOUT(queue.state(again) == JobState::Succeeded, 60000);
    QVERIFY(QFile::exists(work->path() + "/late-out.mp4"));
    QCOMPARE(stateText(again), QString("Done"));
}

// Rows in every state, in the panel's width in the smallest main window,
// show every text whole in every language.
void TestQueuePanel::panelTextsFitInEveryLanguage()
{
    JobQueue queue;
    // The queue is filled before the panel exists, so the panel must show every state from its
    // first build.
    const int done = queue.add(job(copyClip(small, "done.mp4"), "done-out.mp4"));
    // A source that does not exist gives a failed row.
    queue.add(job(work->path() + "/missing.mp4", "missing-out.mp4"));
    QTRY_VERIFY_WITH_TIMEOUT(!queue.hasActive(), 60000);
    QCOMPARE(queue.state(done), JobState::Succeeded);
    const int running = queue.add(job(copyClip(longClip, "a rather long file name of a lesson.mp4"), "l.mp4"));
    // This job is cancelled while it waits behind the running one, giving a cancelled row next to
    // a running one.
    queue.cancel(queue.add(job(copyClip(small, "cancelled.mp4"), "c.mp4")));
    queue.add(job(copyClip(small, "waiting.mp4"), "w.mp4"));
    QCOMPARE(queue.state(running), JobState::Running);

    QWidget host;
    // The room right of the navigation column in the smallest main window.
    host.resize(1024 - 168, 260);
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* panel = new JobQueuePanel(&queue, &host);
    // The scroll area's height cap is lifted so every row is laid out on screen and checked for
    // clipping.
    panel->findChild<QWidget*>("queueScroll")->setMaximumHeight(QWIDGETSIZE_MAX);
    layout->addWidget(panel);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    for (const QString& code : VantorTranslatorManage::instance()->supportedLanguages()) {
        // The English code is mapped to the same call initTestCase uses for English.
        QVERIFY(VantorTranslatorManage::instance()->setLanguage(code == "en" ? QString() : code));
        // Delivers the queued LanguageChange events now, so every text is retranslated before it
        // is measured.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // The longest kind of time-left text.
        requireChild<QLabel>(panel->rowOf(running), "timeLeftLabel")->setText(TimeLeftEstimate::textFor(750));
        // Lets relayout after the new texts finish before clipping is checked.
        QTest::qWait(50);
        const QStringList clipped = TextFit::clipped(&host);
        QVERIFY2(clipped.isEmpty(), qPrintable(code + ": " + clipped.join("; ")));
        if (code == "de")
            ScreenShot::save(&host, "queue-panel-states-de");
        // A long name is shortened in the middle, not cut off.
        const QString shown = requireChild<QLabel>(panel->rowOf(running), "fileLabel")->text();
        // U+2026 is the ellipsis; the name must keep its start and its extension around it.
        QVERIFY2(shown.startsWith("a rather") && shown.endsWith(".mp4") && shown.contains(QChar(0x2026)),
                 qPrintable(shown));
    }
    QVERIFY(VantorTranslatorManage::instance()->setLanguage(QString()));
    // Stops the long job so it does not outlive this test's queue.
    queue.cancelAll();
}

PLUMORA_TEST_MAIN_WITH_HOME(TestQueuePanel, QApplication)
#include "tst_queue_panel.moc"
