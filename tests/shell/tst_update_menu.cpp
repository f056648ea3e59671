// The main window's side of updates: the silent check once per run, the
// option menu's "Check for Updates" and "About Us", and the about dialog.
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "TestHome.h"
#include "UpdateFixture.h"
#include "app/Config.h"
#include "shell/AboutDialog.h"
#include "shell/MainWindow.h"
#include "update/UpgradeChecking.h"
#include "update/UpgradeLatestVersion.h"
#include "update/UpgradeProgress10Dlg.h"

class TestUpdateMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void silentCheckOncePerRun();
    void optionMenuEntries();
    void aboutDialog_data();
    void aboutDialog();
    void checkWhileDownloadingRaisesTheDownload();

private:
    int manifestRequests() { return m_fx->server().requestsFor("/file/download-software/updates/").size(); }

    UpdateFixture* m_fx = nullptr;
    MainWindow* m_window = nullptr;
};

void TestUpdateMenu::initTestCase()
{
    m_fx = new UpdateFixture;
    QVERIFY(m_fx->loaded());
    m_fx->setMode("file");
    m_fx->serveManifest(UpdateFixture::manifest("1.0.1", false, ""));
}

void TestUpdateMenu::cleanupTestCase()
{
    delete m_window;
}

void TestUpdateMenu::silentCheckOncePerRun()
{
    // onInit runs a second after construction and starts the silent check.
    auto* first = new MainWindow;
    first->show();
    QVERIFY(!Config::instance()->isUpdateChecked);
    QTRY_COMPARE_WITH_TIMEOUT(manifestRequests(), 1, 30000);
    QVERIFY(Config::instance()->isUpdateChecked);
    QTRY_COMPARE(SettingsDatabase::instance()->getValue("APP_VERSION"), QString("1.0.1"));
    // No notice was pending, so nothing showed.
    QVERIFY(!UpdateFixture::waitForWindow<UpgradeLatestVersion>(300));
    delete first;
    // A later window of the same run does not check again.
    m_window = new MainWindow;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Past this window's onInit, a second after construction, where a
    // second check would start.
    QTest::qWait(1800);
    QCOMPARE(manifestRequests(), 1);
}

void TestUpdateMenu::optionMenuEntries()
{
    QStringList entries;
    QTimer::singleShot(300, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            QCOMPARE(menu->objectName(), QString("option_menu"));
            for (QAction* a : menu->actions()) {
                if (!a->isSeparator())
                    entries << a->text();
            }
            menu->close();
        }
    });
    QTest::mouseClick(m_window->findChild<QPushButton*>("optionBtn"), Qt::LeftButton);
    QCOMPARE(entries.mid(0, 3), QStringList({"Help Center", "Check for Updates", "About Us"}));
}

void TestUpdateMenu::aboutDialog_data()
{
    QTest::addColumn<QString>("leaveBy");
    QTest::newRow("close button") << "closeBtn";
    QTest::newRow("Check for Updates >") << "checkUpdateBtn";
}

void TestUpdateMenu::aboutDialog()
{
    QFETCH(QString, leaveBy);
    const bool checks = leaveBy == "checkUpdateBtn";
    const int before = manifestRequests();
    bool escapeKept = false;
    QString version;
    QTimer::singleShot(300, [&] {
        auto* about = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
        if (!about)
            return;
        version = about->findChild<QLabel*>("label_5")->text();
        QTest::keyClick(about, Qt::Key_Escape);
        escapeKept = about->isVisible();
        QTest::mouseClick(about->findChild<QPushButton*>(qPrintable(leaveBy)), Qt::LeftButton);
    });
    // The check starts after the about dialog is gone; its answer (up to
    // date) is dismissed from the event loop.
    bool checkingShown = false;
    if (checks) {
        UpdateFixture::onWindow<UpgradeLatestVersion>([&](UpgradeLatestVersion* d) {
            checkingShown = true;
            d->reject();
        });
    }
    QMetaObject::invokeMethod(m_window, "on_option_About");
    QVERIFY(escapeKept);
    QCOMPARE(version, QString("1.0.1"));
    if (checks) {
        QVERIFY(checkingShown);  // the check ran modally, answered and closed
        QCOMPARE(manifestRequests(), before + 1);
    } else {
        // Time for a check that should not run to reach the server.
        QTest::qWait(300);
        QCOMPARE(manifestRequests(), before);
    }
}

void TestUpdateMenu::checkWhileDownloadingRaisesTheDownload()
{
    m_fx->serveManifest(UpdateFixture::manifest("1.0.2", false, m_fx->installerSha256()));
    QCOMPARE(UpdateFixture::runCheck(), UpdateFixture::Need);
    m_fx->setMode("stall");
    auto* download = new UpgradeProgress10Dlg("notes");
    download->show();
    download->showMinimized();
    const int before = manifestRequests();
    QMetaObject::invokeMethod(m_window, "on_option_checkUpdate");
    QVERIFY(download->isVisible());
    QVERIFY(!download->isMinimized());
    QVERIFY(!UpdateFixture::waitForWindow<UpgradeChecking>(300));
    QCOMPARE(manifestRequests(), before);
    Fetchkit::instance()->cancel(download->callbackId());
    delete download;
    QVERIFY(!Upgrade::installerDownloading());
}

PLUMORA_TEST_MAIN_WITH_HOME(TestUpdateMenu, QApplication)
#include "tst_update_menu.moc"
