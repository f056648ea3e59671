// Screenshots of the update windows, for looking at them as a user would.
// Not part of the suite; runs only when PLUMORA_SHOTS_DIR names a folder:
//   PLUMORA_SHOTS_DIR=/tmp/shots xvfb-run -a -s "-screen 0 1280x800x24" ./build/tests/update_shots
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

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
void shot(const QString& name)
{
    QTest::qWait(500);
    QGuiApplication::primaryScreen()->grabWindow(0).save(qEnvironmentVariable("PLUMORA_SHOTS_DIR") + "/update-"
                                                          + name + ".png");
}
const char* const kNotes = "- Removes watermarks up to twice as fast\n- Text watermarks with more fonts\n"
                           "- Fixes a crash when a video has no sound";
}  // namespace

class UpdateShots : public QObject
{
    Q_OBJECT
private slots:
    void run()
    {
        if (qEnvironmentVariableIsEmpty("PLUMORA_SHOTS_DIR"))
            QSKIP("set PLUMORA_SHOTS_DIR to take screenshots");
        QFile qss(":/qss/tessaly.qss");
        qss.open(QIODevice::ReadOnly);
        qApp->setStyleSheet(QString::fromUtf8(qss.readAll()));
        UpdateFixture fx;
        fx.setMode("slow");
        fx.serveManifest(UpdateFixture::manifest("1.0.2", false, fx.installerSha256(), 0, kNotes));
        // The window's own silent check would open a prompt of its own.
        Config::instance()->isUpdateChecked = true;
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(1500);
        // The prompts are shown directly below, not through the window.
        QObject::disconnect(Upgrade::instance(), nullptr, &w, nullptr);

        QTimer::singleShot(600, [] {
            shot("option-menu");
            if (QWidget* m = QApplication::activePopupWidget())
                m->close();
        });
        QTest::mouseClick(w.findChild<QPushButton*>("optionBtn"), Qt::LeftButton);

        {
            Upgrade10Dlg d(&w);
            d.setVersion("1.0.2");
            d.setReleaseNotes(kNotes);
            d.show();
            shot("optional-prompt");
        }
        {
            UpgradeForce10Dlg d(&w);
            d.setVersion("1.0.2");
            d.setReleaseNotes(kNotes);
            d.show();
            shot("mandatory-prompt");
            d.done(0);
        }
        {
            UpgradeLatestVersion d(&w);
            d.setVersion("1.0.1");
            d.show();
            shot("up-to-date");
        }
        {
            AboutDialog d(&w);
            d.show();
            shot("about");
        }
        {
            fx.setMode("stall");
            UpgradeChecking d(&w);
            d.show();
            QTest::qWait(2200);
            shot("checking");
            d.onCheckFailed();
            shot("check-failed");
            Upgrade::instance()->onCancelChekcUpdate();
        }
        fx.setMode("file");
        QCOMPARE(UpdateFixture::runCheck(), UpdateFixture::Need);
        {
            fx.setMode("stall");
            UpgradeProgress10Dlg d(kNotes);
            d.show();
            d.onDownloading(d.callbackId(), 1, -1, 1000, 0, 420, 0);
            shot("downloading");
            d.onSDownloadOperateState(d.callbackId(), 64);
            shot("download-failed");
            Fetchkit::instance()->cancel(d.callbackId());
        }
        {
            fx.setMode("file");
            UpgradeProgress10Dlg d(kNotes);
            d.show();
            auto* retry = d.findChild<StdLabel*>("retryBtnLabel");
            QTRY_COMPARE_WITH_TIMEOUT(retry->text(), QString("Install"), 30000);
            shot("ready-to-install");
        }
        fx.serveManifest(UpdateFixture::manifest("1.0.2", false, "", 0, kNotes));
        QCOMPARE(UpdateFixture::runCheck(), UpdateFixture::Need);
        {
            UpgradeProgress10Dlg d(kNotes);
            d.show();
            shot("web-page-only");
        }
        fx.serveManifest(UpdateFixture::manifest("1.0.2", false, QString(64, 'b'), 0, kNotes));
        QCOMPARE(UpdateFixture::runCheck(), UpdateFixture::Need);
        {
            UpgradeProgress10Dlg d(kNotes);
            d.show();
            QTRY_VERIFY_WITH_TIMEOUT(d.failed(), 30000);
            shot("damaged");
        }
    }
};

PLUMORA_TEST_MAIN_WITH_HOME(UpdateShots, QApplication)
#include "update_shots.moc"
