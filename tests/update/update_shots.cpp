// Screenshots of the update windows, for looking at them as a user would.
// Not part of the suite; runs only when PLUMORA_SHOTS_DIR names a folder:
//   PLUMORA_SHOTS_DIR=/tmp/shots xvfb-run -a -s "-screen 0 1280x800x24" ./build/tests/update_shots
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "AppLook.h"
#include "ScreenShot.h"
#include "TestHome.h"
#include "app/Config.h"
#include "UpdateFixture.h"
#include "shell/AboutDialog.h"
#include "shell/MainWindow.h"
#include "uikit/StdLabel.h"
#include "update/Upgrade10Dlg.h"
#include "update/UpgradeChecking.h"
#include "update/UpgradeForce10Dlg.h"
#include "update/UpgradeLatestVersion.h"
#include "update/UpgradeProgress10Dlg.h"

namespace {
// Time for a dialog to finish showing before its picture.
constexpr int kSettleMs = 500;
// The release notes, given both to the prompts and to the served manifest.
const char* const kNotes = "- Removes watermarks up to twice as fast\n- Text watermarks with more fonts\n"
                           "- Fixes a crash when a video has no sound";
}  // namespace

class UpdateShots : public QObject
{
    Q_OBJECT
private slots:
    // One slot takes every shot in turn, against a single fixture and a single main window.
    void run()
    {
        if (ScreenShot::dir().isEmpty())
            QSKIP("set PLUMORA_SHOTS_DIR to take screenshots");
        AppLook::install();
        UpdateFixture fx;
        fx.setMode("slow");
        fx.serveManifest(UpdateFixture::manifest("1.0.2", false, fx.installerSha256(), 0, kNotes));
        // The window's own silent check would open a prompt of its own.
        Config::instance()->isUpdateChecked = true;
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // A fixed 1.5 s pause before the window's signals are cut off.
        QTest::qWait(1500);
        // The prompts are shown directly below, not through the window.
        QObject::disconnect(Upgrade::instance(), nullptr, &w, nullptr);

        // The timer is queued before the click, so it fires while the option menu is open; it
        // saves the shot and then closes the popup.
        QTimer::singleShot(600, [] {
            ScreenShot::save("update-option-menu", kSettleMs);
            if (QWidget* m = QApplication::activePopupWidget())
                m->close();
        });
        QTest::mouseClick(w.findChild<QPushButton*>("optionBtn"), Qt::LeftButton);

        {
            // Each dialog lives in its own block, so it is destroyed before the next shot.
            Upgrade10Dlg d(&w);
            d.setVersion("1.0.2");
            d.setReleaseNotes(kNotes);
            d.show();
            ScreenShot::save("update-optional-prompt", kSettleMs);
        }
        {
            UpgradeForce10Dlg d(&w);
            d.setVersion("1.0.2");
            d.setReleaseNotes(kNotes);
            d.show();
            ScreenShot::save("update-mandatory-prompt", kSettleMs);
            // done(0) ends this prompt directly, because it refuses the usual ways of closing.
            d.done(0);
        }
        {
            UpgradeLatestVersion d(&w);
            d.setVersion("1.0.1");
            d.show();
            ScreenShot::save("update-up-to-date", kSettleMs);
        }
        {
            AboutDialog d(&w);
            d.show();
            ScreenShot::save("update-about", kSettleMs);
        }
        {
            // "stall" keeps the check pending, so the checking window stays in that state for the
            // shot.
            fx.setMode("stall");
            UpgradeChecking d(&w);
            d.show();
            QTest::qWait(2200);
            ScreenShot::save("update-checking", kSettleMs);
            d.onCheckFailed();
            ScreenShot::save("update-check-failed", kSettleMs);
            // Cancels the stalled check before the next steps.
            Upgrade::instance()->onCancelChekcUpdate();
        }
        fx.setMode("file");
        // The download windows need a successful check first, so it runs in "file" mode.
        QCOMPARE(UpdateFixture::runCheck(), UpdateFixture::Need);
        {
            fx.setMode("stall");
            UpgradeProgress10Dlg d(kNotes);
            d.show();
            // 420 of 1000 shows the bar at 42%.
            d.onDownloading(d.callbackId(), 1, -1, 1000, 0, 420, 0);
            ScreenShot::save("update-downloading", kSettleMs);
            // Reports a failed state for this window's own id, so the failure view can be
            // captured.
            d.onSDownloadOperateState(d.callbackId(), 64);
            ScreenShot::save("update-download-failed", kSettleMs);
            Fetchkit::instance()->cancel(d.callbackId());
        }
        {
            fx.setMode("file");
            UpgradeProgress10Dlg d(kNotes);
            d.show();
            auto* retry = d.findChild<StdLabel*>("retryBtnLabel");
            // The shot waits until the download has finished and "Install" is offered.
            QTRY_COMPARE_WITH_TIMEOUT(retry->text(), QString("Install"), 30000);
            ScreenShot::save("update-ready-to-install", kSettleMs);
        }
        // An empty digest makes the next window offer the web page only.
        fx.serveManifest(UpdateFixture::manifest("1.0.2", false, "", 0, kNotes));
        QCOMPARE(UpdateFixture::runCheck(), UpdateFixture::Need);
        {
            UpgradeProgress10Dlg d(kNotes);
            d.show();
            ScreenShot::save("update-web-page-only", kSettleMs);
        }
        // A 64-character digest that does not match the file makes the next download end as
        // damaged.
        fx.serveManifest(UpdateFixture::manifest("1.0.2", false, QString(64, 'b'), 0, kNotes));
        QCOMPARE(UpdateFixture::runCheck(), UpdateFixture::Need);
        {
            UpgradeProgress10Dlg d(kNotes);
            d.show();
            QTRY_VERIFY_WITH_TIMEOUT(d.failed(), 30000);
            ScreenShot::save("update-damaged", kSettleMs);
        }
    }
};

PLUMORA_TEST_MAIN_WITH_HOME(UpdateShots, QApplication)
#include "update_shots.moc"
