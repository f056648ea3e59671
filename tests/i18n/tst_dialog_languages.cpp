// The dialogs in every shipped language: every text of the message dialogs,
// the about dialog and the update windows shows whole, and a dialog or tip
// on screen during a language switch says its own texts anew while texts
// the caller gave it stay as they are.
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "AppLook.h"
#include "RequireChild.h"
#include "TestHome.h"
#include "TextFit.h"
#include "TipProbe.h"
#include "UpdateFixture.h"
#include "base/AppInfo.h"
#include "i18n/VantorTranslatorManage.h"
#include "shell/AboutDialog.h"
#include "uikit/CancelProcessMessageBox.h"
#include "uikit/FailedMessageBox.h"
#include "uikit/FileNotExistsMessageBox.h"
#include "uikit/QuitProcessMessageBox.h"
#include "uikit/RemoveSuccessMessageBox.h"
#include "uikit/StdLabel.h"
#include "uikit/StdMessageBox.h"
#include "uikit/SuccessMessageBox.h"
#include "update/CheckUpdateDlg.h"
#include "update/Upgrade10Dlg.h"
#include "update/UpgradeChecking.h"
#include "update/UpgradeForce10Dlg.h"
#include "update/UpgradeLatestVersion.h"
#include "update/UpgradeProgressForce10Dlg.h"

namespace {
// Looks the text up in the given context of the installed translations; with none for it, the
// English source comes back, which the tests use to tell switched texts from unswitched ones.
QString translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

// Release notes of three lines, shown by the upgrade prompts and the download windows.
const char* const kNotes = "- Removes watermarks up to twice as fast\n- Text watermarks with more fonts\n"
                           "- Fixes a crash when a video has no sound";
// What ffmpeg says when a job fails, as the failure dialog shows it.
const char* const kReason =
    "Error while decoding stream #0:0: Invalid data found when processing input "
    "(/home/user/Videos/holiday-2026/beach walk with the family at sunset.mp4)";
}  // namespace

// Each row of textsFit builds one dialog in one language and checks that no text is clipped. The
// two switch tests keep windows open across a change to German and check which texts change and
// which do not.
class TestDialogLanguages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void textsFit_data();
    void textsFit();
    void openMessageDialogsSwitch();
    void openUpdateWindowsAndTipSwitch();

private:
    void switchTo(const QString& code);
    // The update service's last check found 1.0.2, with a digest to check
    // the download against or without one.
    void checkFinds(bool withDigest);
    QWidget* make(const QString& dialog);
    void dispose(QWidget* dialog);

    UpdateFixture* m_fx = nullptr;
    QWidget* m_host = nullptr;
};

void TestDialogLanguages::initTestCase()
{
    AppLook::install();
    m_fx = new UpdateFixture;
    QVERIFY(m_fx->loaded());
    // Dialogs centre on a window, as they do over the main window.
    m_host = new QWidget;
    m_host->resize(960, 640);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host));
    AutoCloseFloatTip::setMainWindow(m_host);
}

void TestDialogLanguages::cleanupTestCase()
{
    // The default language is restored before the host and the fixture are deleted.
    switchTo(QString());
    delete m_host;
    delete m_fx;
}

void TestDialogLanguages::init()
{
    // Each row starts from the default language, so its texts never depend on what the row before
    // it switched to.
    switchTo(QString());
}

void TestDialogLanguages::switchTo(const QString& code)
{
    // A failed QVERIFY here returns only from this helper; the calling test is marked failed but
    // goes on.
    QVERIFY(VantorTranslatorManage::instance()->setLanguage(code));
    // Qt delivers the change to the windows as posted events.
    QCoreApplication::processEvents();
}

void TestDialogLanguages::checkFinds(bool withDigest)
{
    // The fixture answers in file mode while the check runs, and the check must end in Need with a
    // stored digest exactly when one was served.
    m_fx->setMode("file");
    m_fx->serveManifest(UpdateFixture::manifest("1.0.2", false, withDigest ? m_fx->installerSha256() : QString(), 0,
                                                kNotes));
    QCOMPARE(UpdateFixture::runCheck(), UpdateFixture::Need);
    QCOMPARE(Upgrade::instance()->sha256().isEmpty(), !withDigest);
    // Downloads started now hang, so a download window keeps its view.
    m_fx->setMode("stall");
}

QWidget* TestDialogLanguages::make(const QString& dialog)
{
    // All windows are parented to the host except the download windows, which take only the notes.
    // Some names change the fixture's state first, and an unknown name aborts the run.
    QWidget* host = m_host;
    if (dialog == "RemoveSuccess")
        return new RemoveSuccessMessageBox("/tmp/out.mp4", host);
    if (dialog == "AddSuccess")
        return new SuccessMessageBox("/tmp/out.mp4", host);
    if (dialog == "Failed") {
        auto* d = new FailedMessageBox(host);
        d->setReason(kReason);
        return d;
    }
    if (dialog == "CancelProcess")
        return new CancelProcessMessageBox(host);
    if (dialog == "FileNotExists")
        return new FileNotExistsMessageBox(host);
    if (dialog == "QuitProcess")
        return new QuitProcessMessageBox(host);
    if (dialog == "ExitQuestion") {
        // As the mandatory download's close asks it.
        auto* d = new StdMessageBox(host);
        d->setMessage(translated("ExitQuestion", "Exit will close %1 and stop update. \nAre you sure you want to exit?")
                          .arg(QLatin1String(AppInfo::kName)));
        d->setFirstButtonText(translated("ExitQuestion", "NO"));
        d->setWhiteButtonText(translated("ExitQuestion", "YES"));
        return d;
    }
    if (dialog == "About")
        return new AboutDialog(host);
    if (dialog.startsWith("CheckUpdate")) {
        auto* d = new CheckUpdateDlg(host);
        if (dialog == "CheckUpdateTip") {
            // The tip state shows the latest-version text for 1.0.1; any other CheckUpdate name
            // shows progress at 40.
            d->setShowState(CheckUpdateDlg::Tip);
            d->setLatestVersion("1.0.1");
        } else {
            d->setProgress(40);
        }
        return d;
    }
    if (dialog == "Upgrade" || dialog == "UpgradeForce") {
        // Generic, so the same setup serves both prompt types.
        auto setUp = [](auto* d) {
            d->setVersion("1.0.2");
            d->setReleaseNotes(kNotes);
            return d;
        };
        if (dialog == "Upgrade")
            return setUp(new Upgrade10Dlg(host));
        return setUp(new UpgradeForce10Dlg(host));
    }
    if (dialog == "LatestVersion") {
        auto* d = new UpgradeLatestVersion(host);
        d->setVersion("1.0.1");
        return d;
    }
    if (dialog.startsWith("Checking")) {
        // The stall mode is set before the window exists. CheckingFailed then drives the failed
        // view directly.
        m_fx->setMode("stall");
        auto* d = new UpgradeChecking(host);
        if (dialog == "CheckingFailed")
            d->onCheckFailed();
        return d;
    }
    if (dialog == "DownloadWebOnly") {
        // Without a digest, to show the window's variant for a check that gave none.
        checkFinds(false);
        return new UpgradeProgress10Dlg(kNotes);
    }
    if (dialog.startsWith("Download") || dialog == "ForceDownloading") {
        checkFinds(true);
        UpgradeProgress10Dlg* d = dialog == "ForceDownloading" ? new UpgradeProgressForce10Dlg(kNotes)
                                                               : new UpgradeProgress10Dlg(kNotes);
        // Puts the window into its downloading view with a report addressed to its own callback
        // id.
        d->onDownloading(d->callbackId(), 1, -1, 1000, 0, 420, 0);
        if (dialog == "DownloadFailed")
            d->onSDownloadOperateState(d->callbackId(), 64);
        else if (dialog == "DownloadDamaged") {
            // ignoreMessage must come before the call, and the test fails if this warning is not
            // logged, so a damaged download must be reported this way.
            QTest::ignoreMessage(QtWarningMsg, "installer does not match the manifest's digest; deleted");
            d->onDownloadDone(d->callbackId(), -1);
        }
        return d;
    }
    qFatal("unknown dialog %s", qPrintable(dialog));
    return nullptr;
}

void TestDialogLanguages::dispose(QWidget* dialog)
{
    // What the window started is cancelled or stopped before it is deleted; a download window is
    // cancelled only when its callback id is not negative.
    if (auto* d = qobject_cast<UpgradeProgress10Dlg*>(dialog)) {
        if (d->callbackId() >= 0)
            Fetchkit::instance()->cancel(d->callbackId());
    }
    if (qobject_cast<UpgradeChecking*>(dialog))
        Upgrade::instance()->onCancelChekcUpdate();
    delete dialog;
}

void TestDialogLanguages::textsFit_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("dialog");
    // Twenty dialogs for each supported language; the empty code is the default and is tagged en
    // in the row name.
    const QStringList dialogs = {"RemoveSuccess", "AddSuccess", "Failed", "CancelProcess",
                                 "FileNotExists", "QuitProcess", "ExitQuestion", "About",
                                 "CheckUpdateProgress", "CheckUpdateTip", "Upgrade", "UpgradeForce",
                                 "LatestVersion", "Checking", "CheckingFailed", "Downloading",
                                 "DownloadFailed", "DownloadDamaged", "DownloadWebOnly", "ForceDownloading"};
    for (const QString& code : VantorTranslatorManage::instance()->supportedLanguages()) {
        for (const QString& dialog : dialogs)
            QTest::newRow(qPrintable((code.isEmpty() ? QStringLiteral("en") : code) + '/' + dialog))
                << code << dialog;
    }
}

void TestDialogLanguages::textsFit()
{
    QFETCH(QString, code);
    QFETCH(QString, dialog);
    switchTo(code);
    // If the window deletes itself, the QPointer turns null and dispose is handed null, which
    // qobject_cast and delete both accept.
    QPointer<QWidget> d = make(dialog);
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    // Layouts settle on later events; wait for them rather than a fixed time.
    QStringList clipped;
    // Retried until the list is empty or the default timeout passes, and clipped is refilled on
    // each try, so the failure message lists the texts of the last attempt.
    QTRY_VERIFY2((clipped = TextFit::clipped(d)).isEmpty(), qPrintable(clipped.join('\n')));
    const QString shots = qEnvironmentVariable("PLUMORA_SHOTS_DIR");
    // Screenshots are taken only when the variable is set, and only of the success box, one per
    // language.
    if (!shots.isEmpty() && dialog == "RemoveSuccess")
        d->grab().save(shots + "/success-" + (code.isEmpty() ? QStringLiteral("en") : code) + ".png");
    dispose(d);
}

void TestDialogLanguages::openMessageDialogsSwitch()
{
    // On the stack, so each dialog is destroyed at the end of the test, before the host.
    RemoveSuccessMessageBox success("/tmp/out.mp4", m_host);
    FailedMessageBox failed(m_host);
    failed.setReason(kReason);
    StdMessageBox question(m_host);
    question.setMessage("Keep the old file?");
    question.setFirstButtonText("Keep");
    for (QWidget* d : {static_cast<QWidget*>(&success), static_cast<QWidget*>(&failed),
                       static_cast<QWidget*>(&question)})
        d->show();
    // The English baseline, taken before any switch.
    QCOMPARE(success.message(), QStringLiteral("Congratulations! The watermark has been successfully removed."));

    switchTo("de");
    const QString message = translated("RemoveSuccessMessageBox", "Congratulations! The watermark has been successfully removed.");
    // Without this check, a missing German text would make the comparisons below pass with English
    // on both sides.
    QVERIFY(message != QLatin1String("Congratulations! The watermark has been successfully removed."));
    // QTRY because the switch reaches the windows through posted events.
    QTRY_COMPARE(success.message(), message);
    QCOMPARE(requireChild<QLabel>(&success, "titleLabel")->text(),
             translated("RemoveSuccessMessageBox", "Reminder"));
    QCOMPARE(success.button("folderBtn")->text(), translated("RemoveSuccessMessageBox", "Open folder"));
    QCOMPARE(success.button("fileBtn")->text(), translated("RemoveSuccessMessageBox", "Open file"));
    QVERIFY(success.button("folderBtn")->text() != QLatin1String("Open folder"));

    // The failure's own message switches; the job's cause stays word for word.
    QCOMPARE(failed.message(), translated("FailedMessageBox", "The process failed. Please re-upload the video."));
    QVERIFY(failed.message() != QLatin1String("The process failed. Please re-upload the video."));
    QCOMPARE(failed.reason(), QString(kReason));

    // The caller's texts are the caller's; the dialog's own ones switch.
    QCOMPARE(question.message(), QStringLiteral("Keep the old file?"));
    // The first button's text was set by the caller and stays; the white one was not, so it is the
    // dialog's default and switches.
    QCOMPARE(question.button("firstBtn")->text(), QStringLiteral("Keep"));
    QCOMPARE(requireChild<QLabel>(&question, "titleLabel")->text(), translated("StdMessageBox", "Reminder"));
    QVERIFY(translated("StdMessageBox", "Reminder") != QLatin1String("Reminder"));
    QCOMPARE(question.button("whiteBtn")->text(), translated("StdMessageBox", "YES"));

    // Still whole in the new language, the long cause included.
    for (QWidget* d : {static_cast<QWidget*>(&success), static_cast<QWidget*>(&failed),
                       static_cast<QWidget*>(&question)}) {
        QStringList clipped;
        QTRY_VERIFY2((clipped = TextFit::clipped(d)).isEmpty(), qPrintable(clipped.join('\n')));
    }
}

void TestDialogLanguages::openUpdateWindowsAndTipSwitch()
{
    Upgrade10Dlg prompt(m_host);
    prompt.setVersion("1.0.2");
    prompt.setReleaseNotes(kNotes);
    prompt.show();
    // The manual check's answer, left open while the user goes on.
    CheckUpdateDlg answer(m_host);
    answer.setShowState(CheckUpdateDlg::Tip);
    answer.setLatestVersion("1.0.1");
    answer.show();
    // Before the switch the tip reads the version inside an English sentence; afterwards the
    // sentence is translated and 1.0.1 is filled in again.
    QCOMPARE(answer.tipText(), QStringLiteral("You're on the latest version 1.0.1"));
    AutoCloseFloatTip::showAddVideoTip();
    QTRY_VERIFY(tipShowing("Please add a video!"));
    // Held open for as long as the test needs it.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* tip = qobject_cast<AutoCloseFloatTip*>(w))
            tip->closeTimer()->stop();
    }

    switchTo("de");
    const QString title = translated("Upgrade10Dlg", "Update Available");
    QVERIFY(title != QLatin1String("Update Available"));
    QTRY_COMPARE(prompt.titleLabel()->text(), title);
    QCOMPARE(requireChild<QLabel>(&prompt, "cancelBtnLabel")->text(), translated("Upgrade10Dlg", "Not Now"));
    // The tip's sentence comes from the Upgrade context, with the version put in after
    // translation.
    const QString latest = translated("Upgrade", "You're on the latest version %1").arg("1.0.1");
    QVERIFY(latest != QLatin1String("You're on the latest version 1.0.1"));
    QTRY_COMPARE(answer.tipText(), latest);
    const QString tipText = translated("AutoCloseFloatTip", "Please add a video!");
    QVERIFY(tipText != QLatin1String("Please add a video!"));
    QTRY_VERIFY(tipShowing(tipText));
    // Each tip is checked for fit and then closed here, since nothing in this test owns it.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* tip = qobject_cast<AutoCloseFloatTip*>(w)) {
            QStringList clipped;
            QTRY_VERIFY2((clipped = TextFit::clipped(tip)).isEmpty(), qPrintable(clipped.join('\n')));
            tip->close();
        }
    }
}

PLUMORA_TEST_MAIN_WITH_HOME(TestDialogLanguages, QApplication)
#include "tst_dialog_languages.moc"
