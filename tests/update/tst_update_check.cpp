// The update check against a loopback server: what each manifest leads to,
// on the silent path and on the manual one, and where its address comes from.
#include <QLabel>
#include <QProgressBar>
#include <QTextBrowser>

#include "TestHome.h"
#include "UpdateFixture.h"
#include "app/Config.h"
#include "update/CheckUpdateDlg.h"
#include "update/UpdateAddress.h"
#include "update/Upgrade10Dlg.h"
#include "update/UpgradeChecking.h"
#include "update/UpgradeForce10Dlg.h"
#include "update/UpgradeLatestVersion.h"

// Registers the fixture's Result enum so it can serve as a data column.
Q_DECLARE_METATYPE(UpdateFixture::Result)

class TestUpdateCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void baseAddress_data();
    void baseAddress();
    void manifest_data();
    void manifest();
    void checkProgress_data();
    void checkProgress();

private:
    // One fixture for all cases: it copies the library, starts the loopback server and installs
    // the recorder script once, in initTestCase.
    UpdateFixture* m_fx = nullptr;
};

void TestUpdateCheck::initTestCase()
{
    m_fx = new UpdateFixture;
    QVERIFY(m_fx->loaded());
}

// A case that stopped half-way leaves no check running for the next one.
void TestUpdateCheck::cleanup()
{
    Upgrade::instance()->onCancelChekcUpdate();
}

void TestUpdateCheck::baseAddress_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("used");
    const QString def = "https://www.plumora.app";
    QTest::newRow("unset") << "" << def;
    QTest::newRow("https elsewhere") << "https://mirror.example.org/" << "https://mirror.example.org";
    QTest::newRow("http to loopback") << "http://127.0.0.1:8080" << "http://127.0.0.1:8080";
    QTest::newRow("http to localhost") << "http://localhost:99" << "http://localhost:99";
    QTest::newRow("plain http elsewhere") << "http://www.plumora.app" << def;
    QTest::newRow("http to a name with localhost in it") << "http://localhost.evil.org" << def;
    QTest::newRow("other scheme") << "ftp://127.0.0.1" << def;
    QTest::newRow("with a query") << "https://h.org/?x=1" << def;
    QTest::newRow("not an address") << "www plumora app" << def;
}

void TestUpdateCheck::baseAddress()
{
    QFETCH(QString, stored);
    QFETCH(QString, used);
    // Each row stores its value in the setting, and all four addresses are then built from the
    // resulting base.
    SettingsDatabase::instance()->setValue("update_base_url", stored);
    QCOMPARE(UpdateAddress::base(), used);
    QCOMPARE(UpdateAddress::manifestUrl().toString(), used + "/download-software/updates/plumora-linux.json");
    QCOMPARE(UpdateAddress::installerUrl().toString(), used + "/download-software/plumora-linux.deb");
    QCOMPARE(UpdateAddress::downloadPageUrl().toString(), used + "/download-linux.html");
}

void TestUpdateCheck::manifest_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QByteArray>("json");  // empty: the server has no manifest (404)
    QTest::addColumn<UpdateFixture::Result>("result");
    QTest::addColumn<bool>("force");
    const QByteArray notes = "Faster removal.\nNew fonts.\nFixes.";
    using F = UpdateFixture;
    // The installed version is 1.0.1, as the up-to-date notice below shows: the same version is
    // not an update, 1.0.10 counts as newer, and a four-part version never does.
    QTest::newRow("same version") << "file" << F::manifest("1.0.1", false, "") << F::NotNeed << false;
    QTest::newRow("optional") << "file" << F::manifest("1.0.2", false, "", 0, notes) << F::Need << false;
    QTest::newRow("mandatory") << "file" << F::manifest("1.0.2", true, "", 0, notes) << F::Need << true;
    QTest::newRow("1.0.10 after 1.0.9") << "file" << F::manifest("1.0.10", false, "", 0, notes) << F::Need << false;
    QTest::newRow("four parts never newer") << "file" << F::manifest("1.0.2.0", false, "") << F::NotNeed << false;
    // The chunked mode serves the manifest without a known length.
    QTest::newRow("unknown length") << "chunked" << F::manifest("1.0.2", false, "", 0, notes) << F::Need << false;
    QTest::newRow("invalid json") << "file" << QByteArray("{\"version\": \"1.0.2\"") << F::Failed << false;
    QTest::newRow("not an object") << "file" << QByteArray("[\"1.0.2\"]") << F::Failed << false;
    QTest::newRow("404") << "file" << QByteArray() << F::Failed << false;
}

// Each manifest through the manual check as the user sees it: the prompt,
// the up-to-date notice, or the message that the check failed.
void TestUpdateCheck::manifest()
{
    QFETCH(QString, mode);
    QFETCH(QByteArray, json);
    QFETCH(UpdateFixture::Result, result);
    QFETCH(bool, force);
    // For the 404 row the settings point at a second server that holds no files, so the manifest
    // request fails.
    FaultServer empty;
    if (json.isEmpty()) {
        m_fx->setMode(mode, &empty);
    } else {
        m_fx->setMode(mode);
        m_fx->serveManifest(json);
    }
    // APP_VERSION is cleared so the NotNeed row can show that the check writes the reported
    // version back into it.
    SettingsDatabase::instance()->setValue("APP_VERSION", "");
    QSignalSpy need(Upgrade::instance(), &Upgrade::sNeedUpgrade);
    QSignalSpy notNeed(Upgrade::instance(), &Upgrade::sNotNeedUpgrade);
    QSignalSpy failed(Upgrade::instance(), &Upgrade::sCheckFailed);

    // What the check led to, read and dismissed from the event loop: the
    // prompts and the notice run modally inside the checking window.
    QString seen;
    // Only the handler matching the expected result is armed; the Failed row arms none, since its
    // message appears in the checking window itself.
    if (result == UpdateFixture::Need && force) {
        UpdateFixture::onWindow<UpgradeForce10Dlg>([&](UpgradeForce10Dlg* d) {
            seen = d->findChild<QTextBrowser*>("releaseNotesText")->toPlainText();
            d->done(QDialog::Rejected);
        });
    } else if (result == UpdateFixture::Need) {
        UpdateFixture::onWindow<Upgrade10Dlg>([&](Upgrade10Dlg* d) {
            seen = d->findChild<QLabel*>("versionText")->text() + "|"
                   + d->findChild<QTextBrowser*>("releaseNotesText")->toPlainText();
            d->reject();
        });
    } else if (result == UpdateFixture::NotNeed) {
        UpdateFixture::onWindow<UpgradeLatestVersion>([&](UpgradeLatestVersion* d) {
            seen = d->titleLabel()->text() + "|" + d->findChild<QLabel*>("versionLabel")->text();
            d->reject();
        });
    }
    // The check is started by showing this window, not by a direct call; WA_DeleteOnClose together
    // with the QPointer lets the end of the case confirm the window closed and was freed.
    auto* checking = new UpgradeChecking;
    checking->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<UpgradeChecking> alive(checking);
    checking->show();
    // The first outcome signal of any kind ends the wait, and the counts below confirm that
    // exactly the expected one arrived.
    QVERIFY(QTest::qWaitFor([&] { return need.size() + notNeed.size() + failed.size() > 0; }, 60000));
    QCOMPARE(need.size(), int(result == UpdateFixture::Need));
    QCOMPARE(notNeed.size(), int(result == UpdateFixture::NotNeed));
    QCOMPARE(failed.size(), int(result == UpdateFixture::Failed));
    // forceUpdate follows the manifest's forceUpdate key, which only the mandatory row sets.
    QCOMPARE(Upgrade::instance()->forceUpdate(), force);

    const QString notes = "Faster removal.\nNew fonts.\nFixes.";
    if (result == UpdateFixture::Need && force) {
        QTRY_COMPARE(seen, notes);
    } else if (result == UpdateFixture::Need) {
        // The prompt names the version from the manifest, read back through Upgrade::version().
        QTRY_COMPARE(seen, "A new version " + Upgrade::instance()->version()
                               + " is available. Would you like to update now?|" + notes);
    } else if (result == UpdateFixture::NotNeed) {
        // Nothing was updated, and the title does not claim so.
        QTRY_COMPARE(seen, QString("Check for Updates|You're on the latest version 1.0.1"));
        // The up-to-date path stores the version it reported into APP_VERSION, which was cleared
        // above.
        QCOMPARE(SettingsDatabase::instance()->getValue("APP_VERSION"), Upgrade::instance()->version());
    } else {
        // On failure the window stays open with the message and no progress bar, and is closed
        // here so that alive can become null.
        QTRY_COMPARE(checking->text(), QString("Could not check for updates. Please try again later."));
        QVERIFY(checking->isVisible());
        QVERIFY(!checking->findChild<QProgressBar*>("progressBar")->isVisible());
        checking->close();
    }
    // In every row the checking window must end up closed and deleted, either by the dismissed
    // dialog or by the close above.
    QTRY_VERIFY(!alive);
}

void TestUpdateCheck::checkProgress_data()
{
    QTest::addColumn<bool>("ownId");
    QTest::addColumn<int>("threadIdx");
    QTest::addColumn<qlonglong>("total");
    QTest::addColumn<qlonglong>("done");
    QTest::addColumn<int>("progress");
    // The whole-task report gives done * 100 / total: 100 of 400 is 25; a total of 0 or less is
    // taken as 102400, so 51200 gives 50 and 25600 gives 25; a report for one thread or for
    // another task leaves the 35 reached when the transfer began.
    QTest::newRow("known total") << true << -1 << 400LL << 100LL << 25;
    QTest::newRow("total 0 counts as 102400") << true << -1 << 0LL << 51200LL << 50;
    QTest::newRow("negative total too") << true << -1 << -1LL << 25600LL << 25;
    QTest::newRow("one thread's report") << true << 0 << 400LL << 100LL << 35;
    QTest::newRow("another download") << false << -1 << 400LL << 100LL << 35;
}

// Progress of a check still in flight (the server sends headers, then
// nothing): 35 once the transfer began, then the whole task's share.
void TestUpdateCheck::checkProgress()
{
    QFETCH(bool, ownId);
    QFETCH(int, threadIdx);
    QFETCH(qlonglong, total);
    QFETCH(qlonglong, done);
    QFETCH(int, progress);
    m_fx->serveManifest(UpdateFixture::manifest("1.0.2", false, ""));
    m_fx->setMode("stall");
    // Holds the callback id of the check's own download, taken from a begin report whose code is
    // 200.
    int id = -1;
    QObject guard;
    connect(Fetchkit::instance(), &Fetchkit::sDownloadBegin, &guard,
            [&](int callbackId, int code, qlonglong, bool) {
                if (code == 200)
                    id = callbackId;
            });
    // The manual check (true) opens the progress dialog, which the silent check in runCheck does
    // not.
    Upgrade::instance()->check(true);
    CheckUpdateDlg* dlg = Upgrade::instance()->progressDialog();
    QVERIFY(dlg && dlg->isVisible());
    // A loaded machine may take a while to start the transfer.
    QTRY_VERIFY_WITH_TIMEOUT(id > 0, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(dlg->progress(), 35, 30000);
    // onDownloading is called directly with the row's numbers; id + 1000 is the id of some task
    // other than the check.
    Upgrade::instance()->onDownloading(ownId ? id : id + 1000, 1, threadIdx, total, 0, done, 0);
    QCOMPARE(dlg->progress(), progress);
    // Cancelling ends the stalled check and hides its dialog, leaving nothing running for the next
    // row.
    Upgrade::instance()->onCancelChekcUpdate();
    QVERIFY(!dlg->isVisible());
}

PLUMORA_TEST_MAIN_WITH_HOME(TestUpdateCheck, QApplication)
#include "tst_update_check.moc"
