// The installer download window: progress, failure and retry, the digest
// check before anything is started, the elevated start, and the mandatory
// windows that only "Update" or the exit question can leave.
#include <QDesktopServices>
#include <QLabel>
#include <cstdio>
#include <QProcess>
#include <QPushButton>

#include "TestHome.h"
#include "UpdateFixture.h"
#include "app/StoragePath.h"
#include "uikit/StdLabel.h"
#include "uikit/StdMessageBox.h"
#include "update/UpgradeForce10Dlg.h"
#include "update/UpgradeProgress10Dlg.h"
#include "update/UpgradeProgressForce10Dlg.h"

namespace {
// Returns the text of the named QLabel child. If there is no such label it returns a "<no name>"
// marker, so a QCOMPARE fails with a readable value instead of crashing on a null pointer.
QString text(QWidget* w, const char* name)
{
    auto* l = w->findChild<QLabel*>(name);
    return l ? l->text() : QStringLiteral("<no %1>").arg(name);
}
// Records what the window hands to the desktop.
class UrlSink : public QObject
{
    Q_OBJECT
public:
    // Every URL passed to open(), in the order received; installNotDone expects exactly one entry.
    QList<QUrl> urls;
public slots:
    // This is a slot because QDesktopServices::setUrlHandler calls it by name, with the URL as its
    // only argument.
    void open(const QUrl& url) { urls << url; }
};

// True only when the named child exists and is visible. A missing child counts as hidden, so
// negative checks also pass when the widget is absent.
bool shown(QWidget* w, const char* name)
{
    auto* c = w->findChild<QWidget*>(name);
    return c && c->isVisible();
}
}  // namespace

class TestUpdateInstaller : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void installer_data();
    void installer();
    void installNotDone_data();
    void installNotDone();
    void reportsForAnotherDownload();
    void mandatoryWindowsStayOpen_data();
    void mandatoryWindowsStayOpen();
    void exitQuestionYesEndsTheProcess();
    void exitQuestionYesChild();

private:
    // Created once in initTestCase and shared by every test function; it serves the manifest and
    // the installer, and holds the record file that a started install writes.
    UpdateFixture* m_fx = nullptr;
};

void TestUpdateInstaller::initTestCase()
{
    m_fx = new UpdateFixture;
    // If the fixture fails to load, a failure in initTestCase stops the whole run before any test
    // uses m_fx.
    QVERIFY(m_fx->loaded());
}

void TestUpdateInstaller::init()
{
    // Removing the record file means any record must come from the current test. Setting the
    // success flag to "0" lets installer() tell whether this run set it to "1".
    QFile::remove(m_fx->recordFile());
    SettingsDatabase::instance()->setValue("version_upgrade_success_dialog", "0");
}

void TestUpdateInstaller::installer_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("digest");  // "good", "bad" or "none"
    QTest::addColumn<qint64>("sizeDelta");  // added to the manifest's "size"; 0: exact
    QTest::addColumn<QString>("outcome");  // "started", "damaged" or "web"
    QTest::newRow("intact") << "file" << "good" << qint64(0) << "started";
    QTest::newRow("dropped, then Retry resumes") << "drop" << "good" << qint64(0) << "started";
    QTest::newRow("wrong digest") << "file" << "bad" << qint64(0) << "damaged";
    QTest::newRow("wrong size") << "file" << "good" << qint64(1) << "damaged";
    QTest::newRow("no digest: web page only") << "file" << "none" << qint64(0) << "web";
}

void TestUpdateInstaller::installer()
{
    QFETCH(QString, mode);
    QFETCH(QString, digest);
    QFETCH(qint64, sizeDelta);
    QFETCH(QString, outcome);
    // For "good" this is the real installer digest. For "bad" it is a well-formed 64-character
    // value that does not match. For "none" it is empty, which the "web" row expects to leave only
    // the web page on offer.
    const QString sha = digest == "good" ? m_fx->installerSha256()
                        : digest == "bad" ? QString(64, 'a') : QString();
    // The check always runs in "file" mode so that it succeeds. The row's own mode, such as
    // "drop", is set only afterwards, so it affects just the download.
    m_fx->setMode("file");
    // With sizeDelta 1 the manifest claims one byte more than the file served. The "wrong size"
    // row must therefore end as damaged even though the digest is right.
    m_fx->serveManifest(UpdateFixture::manifest("1.0.2", false, sha, m_fx->installer().size() + sizeDelta));
    QCOMPARE(UpdateFixture::runCheck(), UpdateFixture::Need);
    m_fx->setMode(mode);
    // Download requests are counted before the window opens, so the "web" branch can show the
    // window made none.
    const int servedBefore = m_fx->server().requestsFor("/" + mode.toLatin1() + "/download-software/plumora").size();

    auto* dlg = new UpgradeProgress10Dlg("notes");
    // The QPointer becomes null once the dialog is deleted; the end of the test waits for that
    // after Close.
    QPointer<UpgradeProgress10Dlg> alive(dlg);
    dlg->show();
    QVERIFY(Upgrade::installerDownloading());
    QCOMPARE(UpgradeProgress10Dlg::current(), dlg);
    const QString path = dlg->installerPath();
    QCOMPARE(path, StoragePath::downloadingDir() + "plumora-linux.deb");
    auto* retry = dlg->findChild<StdLabel*>("retryBtnLabel");

    if (outcome == "web") {
        QVERIFY(shown(dlg, "clickHereDownloadBtn"));
        QCOMPARE(text(dlg, "clickHereDownloadBtn"), QString("Click here to download >"));
        QVERIFY(!retry->isVisible());
        QVERIFY(!shown(dlg, "progressBar"));
        // Time for a wrong download request to reach the server.
        QTest::qWait(300);
        // The count must not change: with no digest, the window must not request the download at
        // all.
        QCOMPARE(m_fx->server().requestsFor("/" + mode.toLatin1() + "/download-software/plumora").size(),
                 servedBefore);
    } else {
        // The id of this window's download. It must stay the same across Retry and after
        // completion, which is checked once progress reaches 100%.
        const int id = dlg->callbackId();
        QVERIFY(id > 0);
        QCOMPARE(retry->text(), QString("Run in Background"));
        if (mode == "drop") {
            // In "drop" mode the connection is cut, so the window must reach its failed state
            // within 60 s.
            QTRY_VERIFY_WITH_TIMEOUT(dlg->failed(), 60000);
            QCOMPARE(retry->text(), QString("Retry"));
            QCOMPARE(text(dlg, "failedLabel"), QString("Failed"));
            QVERIFY(shown(dlg, "failedLabel") && shown(dlg, "clickHereDownloadBtn"));
            QVERIFY(!shown(dlg, "progressBar"));
            // Retry must resume the download: the button reverts to "Run in Background", and the
            // progress bar replaces the failure label.
            QTest::mouseClick(retry, Qt::LeftButton);
            QCOMPARE(retry->text(), QString("Run in Background"));
            QVERIFY(shown(dlg, "progressBar") && !shown(dlg, "failedLabel"));
        }
        if (outcome == "started") {
            QTRY_COMPARE_WITH_TIMEOUT(text(dlg, "progressLabel"), QString("100%"), 60000);
            QVERIFY(text(dlg, "headingLabel") != QString("Downloading the new version..."));
            QCOMPARE(dlg->callbackId(), id);
            // The recorded command is apt-get install -y followed by the downloaded path, one
            // argument per line.
            QTRY_COMPARE_WITH_TIMEOUT(m_fx->recorded(), "apt-get\ninstall\n-y\n" + path + "\n", 30000);
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), m_fx->installer());
            // Once installed, the window sets the success-dialog flag and stores the running
            // version "1.0.1" as the version before the upgrade.
            QCOMPARE(SettingsDatabase::instance()->getValue("version_upgrade_success_dialog"), QString("1"));
            QCOMPARE(SettingsDatabase::instance()->getValue("version_before_upgrade"), QString("1.0.1"));
            QTRY_COMPARE_WITH_TIMEOUT(retry->text(), QString("Install"), 15000);
            QCOMPARE(text(dlg, "headingLabel"), QString("The new version has been installed."));
            QVERIFY(!shown(dlg, "showPackageBtn"));
            // "Install" starts it again.
            QFile::remove(m_fx->recordFile());
            QTest::mouseClick(retry, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_fx->recordFile()), 30000);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(dlg->failed(), 60000);
            // A digest or size mismatch must delete the file, start nothing and leave the success
            // flag at "0".
            QCOMPARE(text(dlg, "failedLabel"), QString("The download is damaged. Please try again."));
            QCOMPARE(retry->text(), QString("Retry"));
            QVERIFY(!QFile::exists(path));
            // Time for a wrongly started installer to leave its record.
            QTest::qWait(500);
            QVERIFY(!QFile::exists(m_fx->recordFile()));
            QCOMPARE(SettingsDatabase::instance()->getValue("version_upgrade_success_dialog"), QString("0"));
        }
    }
    // Close must delete the dialog, end the downloading state and clear current(), so no window is
    // left for the next test.
    QTest::mouseClick(dlg->closeButton(), Qt::LeftButton);
    QTRY_VERIFY(!alive);
    QVERIFY(!Upgrade::installerDownloading());
    QVERIFY(!UpgradeProgress10Dlg::current());
}

void TestUpdateInstaller::installNotDone_data()
{
    QTest::addColumn<QByteArray>("elevation");  // the stand-in's script; empty: no such program
    QTest::addColumn<QString>("heading");
    const QString refused = "The new version needs administrator rights to install, and they were not given.";
    // A missing program and exit codes 126 and 127 all give the refused heading; exit code 100
    // gives the generic failure heading.
    QTest::newRow("no elevation program") << QByteArray() << refused;
    QTest::newRow("dialog dismissed") << QByteArray("exit 126") << refused;
    QTest::newRow("not authorised") << QByteArray("exit 127") << refused;
    QTest::newRow("apt-get failed") << QByteArray("exit 100") << "The new version could not be installed.";
}

// Without administrator rights "Install" says why and offers the package's
// folder, and can be tried again.
void TestUpdateInstaller::installNotDone()
{
    QFETCH(QByteArray, elevation);
    QFETCH(QString, heading);
    QTemporaryDir dir;
    // This path is never created in the temporary folder, which is what the "no elevation program"
    // row needs.
    QString program = dir.filePath("no-such-pkexec");
    if (!elevation.isEmpty()) {
        program = dir.filePath("elevation.sh");
        QFile f(program);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The script does nothing but exit with the row's code.
        f.write("#!/bin/sh\n" + elevation + "\n");
        f.close();
        // Owner execute permission is needed for the file to be started as a program.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The elevation program the fixture had configured. It is kept both to restore it afterwards
    // and to succeed on the second try.
    const QString recorder = ElevatedStart::elevationProgram();
    // The destructor puts the previous program back even when a failed check returns early, so
    // later tests still get their records.
    struct Restore {
        QString program;
        ~Restore() { ElevatedStart::setElevationProgram(program); }
    } restore{recorder};
    ElevatedStart::setElevationProgram(program);
    UrlSink sink;
    // File URLs go to sink instead of the desktop, so the click below can be checked without
    // opening a file manager.
    QDesktopServices::setUrlHandler("file", &sink, "open");

    m_fx->setMode("file");
    m_fx->serveManifest(UpdateFixture::manifest("1.0.2", false, m_fx->installerSha256()));
    QCOMPARE(UpdateFixture::runCheck(), UpdateFixture::Need);
    UpgradeProgress10Dlg dlg("notes");
    dlg.show();
    auto* retry = dlg.findChild<StdLabel*>("retryBtnLabel");
    // The window downloads and tries the install at once; "Install" appears once that attempt has
    // ended.
    QTRY_COMPARE_WITH_TIMEOUT(retry->text(), QString("Install"), 60000);
    QCOMPARE(text(&dlg, "headingLabel"), heading);
    QVERIFY(shown(&dlg, "showPackageBtn"));
    QCOMPARE(text(&dlg, "showPackageBtn"), QString("Show the package in its folder"));

    // The package's folder, in the file manager or opened itself.
    QTest::mouseClick(dlg.findChild<StdLabel*>("showPackageBtn"), Qt::LeftButton);
    // Exactly one URL is expected: the folder that holds the installer.
    QTRY_COMPARE(sink.urls, (QList<QUrl>{QUrl::fromLocalFile(QFileInfo(dlg.installerPath()).absolutePath())}));
    // Unset here so that later file URLs never reach sink once this function returns.
    QDesktopServices::unsetUrlHandler("file");

    // Tried again, with the rights given this time.
    ElevatedStart::setElevationProgram(recorder);
    // "Install" retries with the original program, which records the command and succeeds.
    QTest::mouseClick(retry, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_fx->recorded(), "apt-get\ninstall\n-y\n" + dlg.installerPath() + "\n", 30000);
    QTRY_COMPARE(text(&dlg, "headingLabel"), QString("The new version has been installed."));
    // After a successful install the folder button must hide again.
    QVERIFY(!shown(&dlg, "showPackageBtn"));
}

void TestUpdateInstaller::reportsForAnotherDownload()
{
    m_fx->setMode("file");
    m_fx->serveManifest(UpdateFixture::manifest("1.0.2", false, m_fx->installerSha256()));
    QCOMPARE(UpdateFixture::runCheck(), UpdateFixture::Need);
    // "stall" keeps this window's own download from progressing, so only the direct calls below
    // change its state.
    m_fx->setMode("stall");
    UpgradeProgress10Dlg dlg("notes");
    const int id = dlg.callbackId();
    QVERIFY(id > 0);
    // Any id other than this window's own.
    const int other = id + 1000;
    dlg.onDownloading(other, 1, -1, 1000, 0, 500, 0);
    dlg.onDownloading(id, 1, 0, 1000, 0, 700, 0);  // one thread's share only
    // Neither call moves the label: the first is for another id, and the second is the share noted
    // above.
    QCOMPARE(text(&dlg, "progressLabel"), QString("0%"));
    // A state report for another id must not mark this window as failed.
    dlg.onSDownloadOperateState(other, 64);
    QVERIFY(!dlg.failed());
    // Completion for another id must not start an install or change the button.
    dlg.onDownloadDone(other, -1);
    // Time for a wrongly started installer to leave its record.
    QTest::qWait(300);
    QVERIFY(!QFile::exists(m_fx->recordFile()));
    QCOMPARE(dlg.findChild<StdLabel*>("retryBtnLabel")->text(), QString("Run in Background"));
    // For its own id, 500 of 1000 shows as 50%.
    dlg.onDownloading(id, 1, -1, 1000, 0, 500, 0);
    QCOMPARE(text(&dlg, "progressLabel"), QString("50%"));
    // Cancels the stalled download before the dialog is destroyed.
    Fetchkit::instance()->cancel(id);
}

void TestUpdateInstaller::mandatoryWindowsStayOpen_data()
{
    QTest::addColumn<bool>("downloadWindow");
    // false covers the UpgradeForce10Dlg prompt; true covers the download window.
    QTest::newRow("prompt") << false;
    QTest::newRow("download window") << true;
}

// Escape, Alt+F4, the window manager's close and "NO" all leave it open.
void TestUpdateInstaller::mandatoryWindowsStayOpen()
{
    QFETCH(bool, downloadWindow);
    // "stall" keeps the download window's download running throughout the test.
    m_fx->setMode("stall");
    QScopedPointer<QDialog> dlg;
    if (downloadWindow)
        dlg.reset(new UpgradeProgressForce10Dlg("notes"));
    else
        dlg.reset(new UpgradeForce10Dlg);
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg.data()));
    // The window is activated so that the key clicks reach it.
    dlg->activateWindow();
    QTest::keyClick(dlg.data(), Qt::Key_Escape);
    QTest::keyClick(dlg.data(), Qt::Key_F4, Qt::AltModifier);
    // close() returns false when the close is refused.
    QVERIFY(!dlg->close());
    QApplication::processEvents();
    QVERIFY(dlg->isVisible());
    // A result of 0 shows that nothing accepted or rejected the dialog.
    QCOMPARE(dlg->result(), 0);

    bool answered = false;
    // closeBtn asks the exit question, and "firstBtn" is queued as the answer. The checks below
    // need the question to have been asked and the window to stay open.
    UpdateFixture::answerNext<StdMessageBox>("firstBtn", &answered);
    QTest::mouseClick(dlg->findChild<QPushButton*>("closeBtn"), Qt::LeftButton);
    QVERIFY(answered);
    QVERIFY(dlg->isVisible());
    // For the prompt qobject_cast gives null, so a download is cancelled only for the download
    // window.
    if (auto* p = qobject_cast<UpgradeProgress10Dlg*>(dlg.data()))
        Fetchkit::instance()->cancel(p->callbackId());
}

void TestUpdateInstaller::exitQuestionYesEndsTheProcess()
{
    // Answering yes ends the process, so the test starts this same binary as a child that runs
    // only exitQuestionYesChild.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without this variable, exitQuestionYesChild skips itself, as it does in the normal run.
    env.insert("PLUMORA_EXIT_QUESTION_CHILD", "1");
    child.setProcessEnvironment(env);
    // Merged channels let the check below see the child's printed line and QTest output together.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"exitQuestionYesChild"});
    QVERIFY(child.waitForFinished(120000));
    const QString out = QString::fromLocal8Bit(child.readAll());
    // The child prints this line just before it clicks the answer, which shows the question
    // appeared.
    QVERIFY2(out.contains("exit question shown"), qPrintable(out));
    // Ended by the answer, not by the end of the child's test run.
    QVERIFY2(!out.contains("Totals:"), qPrintable(out));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

void TestUpdateInstaller::exitQuestionYesChild()
{
    if (qEnvironmentVariableIsEmpty("PLUMORA_EXIT_QUESTION_CHILD"))
        QSKIP("runs only as the child of exitQuestionYesEndsTheProcess");
    UpgradeForce10Dlg dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // The exit question is modal, so the click on closeBtn below does not return while the
    // question is open. A timer polls every 50 ms for the active StdMessageBox and answers it from
    // inside that loop.
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [timer] {
        auto* box = qobject_cast<StdMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        timer->stop();
        std::puts("exit question shown");
        // The flush gets the line to the parent before the process ends.
        std::fflush(stdout);
        // "whiteBtn" is the answer that is expected to end the process.
        QTest::mouseClick(box->findChild<QPushButton*>("whiteBtn"), Qt::LeftButton);
    });
    timer->start(50);
    QTest::mouseClick(dlg.findChild<QPushButton*>("closeBtn"), Qt::LeftButton);
    // Reached only if the answer did not end the process.
    QFAIL("the process should have ended");
}

PLUMORA_TEST_MAIN_WITH_HOME(TestUpdateInstaller, QApplication)
#include "tst_update_installer.moc"
