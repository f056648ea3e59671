// Work left in the queue survives the application: a child process queues
// jobs and quits while they run; the next window (same settings database)
// offers the unfinished ones and runs them again, or forgets them.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "ModalAnswerer.h"
#include "RequireChild.h"
#include "ScreenShot.h"
#include "TestHome.h"
#include "TestMedia.h"
#include "app/Config.h"
#include "i18n/VantorTranslatorManage.h"
#include "jobs/JobQueue.h"
#include "pages/JobQueuePanel.h"
#include "shell/MainWindow.h"

namespace {

// Set only in the child's environment, holding the folder; main also uses it to tell parent from
// child.
const char* const kChildDir = "PLUMORA_QUEUE_CHILD_DIR";

// A removal job with its lock files next to the output: lock-<output name> for the source and that
// name plus -out for the output, so all of them fall inside the test folder.
JobSpec removal(const QString& source, const QString& output)
{
    JobSpec spec;
    spec.sourcePath = source;
    spec.outputPath = output;
    // Example: output /t/done(1).mp4 gives /t/lock-done(1).mp4 and /t/lock-done(1).mp4-out.
    spec.sourceLockPath = QFileInfo(output).absolutePath() + "/lock-" + QFileInfo(output).fileName();
    spec.outputLockPath = spec.sourceLockPath + "-out";
    spec.areas = {DelogoArea(QRect(40, 40, 80, 40))};
    return spec;
}

// Source path of each queue row in row order, read from the model through SpecRole.
QStringList queuedSources()
{
    QStringList out;
    JobQueue* queue = JobQueue::instance();
    for (int row = 0; row < queue->rowCount(); ++row)
        out << queue->data(queue->index(row), JobQueue::SpecRole).value<JobSpec>().sourcePath;
    return out;
}

}  // namespace

class TestQueueRestart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void restartOffersUnfinished_data();
    void restartOffersUnfinished();
    void quitWithJobsChild();

private:
    QString shortClip;
    QString longClip;
};

void TestQueueRestart::initTestCase()
{
    // Must succeed; the dialog texts compared later are the English ones.
    QVERIFY(VantorTranslatorManage::instance()->setLanguage(QString()));
    shortClip = TestMedia::clipWithLogo("restart_short.mp4", 320, 180, 1.0, 20, 20, 40, 30);
    // The 40-second clip keeps the second job running while the child quits.
    longClip = TestMedia::make("wf_long.mp4", {"-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=30:duration=40",
                                               "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    QVERIFY(!shortClip.isEmpty() && !longClip.isEmpty());
}

void TestQueueRestart::restartOffersUnfinished_data()
{
    QTest::addColumn<QString>("answer");
    // Row names the button that answers the restart question: firstBtn runs the jobs again,
    // whiteBtn forgets them.
    QTest::newRow("run them again") << "firstBtn";
    QTest::newRow("forget them") << "whiteBtn";
}

void TestQueueRestart::restartOffersUnfinished()
{
    QFETCH(QString, answer);
    QTemporaryDir dir;
    QVERIFY(QFile::copy(shortClip, dir.path() + "/done.mp4"));
    QVERIFY(QFile::copy(longClip, dir.path() + "/long.mp4"));
    QVERIFY(QFile::copy(shortClip, dir.path() + "/later.mp4"));
    // The shared settings start with no stored jobs.
    QVERIFY(Config::instance()->storedJobs().isEmpty());

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildDir, dir.path());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"quitWithJobsChild"});
    QVERIFY(child.waitForFinished(120000));
    const QString out = QString::fromLocal8Bit(child.readAll());
    QVERIFY2(out.contains("QuitProcessMessageBox answered"), qPrintable(out));
    QVERIFY2(!out.contains("Totals:"), qPrintable(out));
    QCOMPARE(child.exitCode(), 0);
    // The first job finished before the quit, so it is not offered again.
    QVERIFY(QFile::exists(dir.path() + "/done(1).mp4"));

    // long.mp4 was running and later.mp4 waiting when the child quit; both come back in that
    // order.
    const QStringList unfinished{dir.path() + "/long.mp4", dir.path() + "/later.mp4"};
    // The queue model is shared with earlier rows, so re-queued jobs are looked for after this
    // count.
    const int rowsBefore = JobQueue::instance()->rowCount();
    {
        ModalAnswerer answerer(answer);
        auto window = std::make_unique<MainWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_COMPARE(answerer.seen, QStringList{"StdMessageBox"});
        QCOMPARE(answerer.messages.value(0), QString("2 jobs did not finish last time. Run them again?"));
        QCOMPARE(answerer.reasons.value(0), QString("long.mp4\nlater.mp4"));
        if (answer == "firstBtn") {
            // Re-queued jobs are appended after the existing rows.
            QTRY_COMPARE(queuedSources().mid(rowsBefore), unfinished);
            QVERIFY(JobQueue::instance()->hasActive());
            QVERIFY(window->queuePanel()->isVisible());
            ScreenShot::save(window.get(), "main-window-queue-after-restart");
            // Still unfinished: stored until they end.
            QVERIFY(!Config::instance()->storedJobs().isEmpty());
            // Cancelling ends them, which empties the stored list checked below.
            JobQueue::instance()->cancelAll();
        } else {
            // Nothing arrives to wait for, so a fixed pause gives a wrong re-queue time to show.
            QTest::qWait(200);
            QCOMPARE(JobQueue::instance()->rowCount(), rowsBefore);
            QVERIFY(!window->queuePanel()->isVisible());
        }
        // Either answer ends with nothing stored.
        QTRY_VERIFY(Config::instance()->storedJobs().isEmpty());
    }
    // Nothing is offered at the start after that.
    ModalAnswerer none("closeBtn");
    auto window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::qWait(300);
    // none would answer any dialog; seeing none proves nothing was offered.
    QVERIFY(none.seen.isEmpty());
}

void TestQueueRestart::quitWithJobsChild()
{
    const QString dir = qEnvironmentVariable(kChildDir);
    if (dir.isEmpty())
        QSKIP("runs only as the child of restartOffersUnfinished");
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    JobQueue* queue = JobQueue::instance();
    const int done = queue->add(removal(dir + "/done.mp4", dir + "/done(1).mp4"));
    const int running = queue->add(removal(dir + "/long.mp4", dir + "/long(1).mp4"));
    queue->add(removal(dir + "/later.mp4", dir + "/later(1).mp4"));
    // The short job succeeds while the long one is still running.
    QTRY_COMPARE_WITH_TIMEOUT(queue->state(done), JobState::Succeeded, 60000);
    QCOMPARE(queue->state(running), JobState::Running);

    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !answer.isActive())
            return;
        answer.stop();
        qInfo("%s answered", modal->metaObject()->className());
        if (auto* yes = modal->findChild<QPushButton*>("yesBtn"))
            QTimer::singleShot(0, yes, &QPushButton::click);
    });
    answer.start(30);
    QTest::mouseClick(requireChild<QPushButton>(&window, "closeBtn"), Qt::LeftButton);
    QFAIL("the application is still running after quitting");
}

// The child shares the parent's home, so both see one settings database.
int main(int argc, char** argv)
{
    std::unique_ptr<TestHome> home;
    // The child finds the variable set and keeps the home it inherited from the parent.
    if (qEnvironmentVariableIsEmpty(kChildDir))
        home = std::make_unique<TestHome>();
    QApplication app(argc, argv);
    // A fixed 96 DPI keeps sizes and screenshots the same whatever the screen.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestQueueRestart tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_queue_restart.moc"
