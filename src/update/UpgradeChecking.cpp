/*
 * Runs the manual check window. The constructor connects to the three outcome signals of the
 * shared Upgrade object, then starts a silent check, and a one-second timer fills the bar. A
 * positive or up-to-date answer hides this window, runs the matching modal dialog and closes once
 * that returns. A failure keeps the window but turns it into a message with an "OK" button.
 */
#include "UpgradeChecking.h"

#include "Upgrade.h"
#include "Upgrade10Dlg.h"
#include "UpgradeForce10Dlg.h"
#include "UpgradeLatestVersion.h"
#include "uikit/StdLabel.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

UpgradeChecking::UpgradeChecking(QWidget* parent) : UpdateWindow(parent), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("UpgradeChecking"));
    m_label = addText("label", 14, "#333333");
    m_bar = makeProgressBar("progressBar");
    body()->addWidget(m_bar);
    m_cancel = addButton("cancelBtn", false);
    retranslate();

    connect(closeButton(), &QPushButton::clicked, this, &UpgradeChecking::onCloseClicked);
    connect(m_cancel, &StdLabel::sClicked, this, &UpgradeChecking::onCloseClicked);
    Upgrade* upgrade = Upgrade::instance();
    connect(upgrade, &Upgrade::sNotNeedUpgrade, this, &UpgradeChecking::onNotNeedUpgrade);
    connect(upgrade, &Upgrade::sNeedUpgrade, this, &UpgradeChecking::onNeedUpgrade);
    connect(upgrade, &Upgrade::sCheckFailed, this, &UpgradeChecking::onCheckFailed);
    // The check starts after the connections, so an outcome signalled at once is not missed.
    upgrade->check(false);
    connect(m_timer, &QTimer::timeout, this, &UpgradeChecking::onTimeout);
    m_timer->start(1000);
}

QString UpgradeChecking::text() const
{
    return m_label->text();
}

void UpgradeChecking::retranslate()
{
    setWindowTitle(tr("Check for Updates"));
    titleLabel()->setText(tr("Check for Updates"));
    m_label->setText(m_failed ? tr("Could not check for updates. Please try again later.")
                              : tr("Checking for updates..."));
    m_cancel->setText(m_failed ? tr("OK") : tr("Cancel"));
    finish(400);
}

void UpgradeChecking::onCloseClicked()
{
    close();
}

void UpgradeChecking::onTimeout()
{
    // The count stops at 10, so the bar reaches 100 after ten seconds and stays there; after three
    // ticks it shows 30.
    m_ticks = qMin(m_ticks + 1, 10);
    m_bar->setValue(m_ticks * 10);
}

void UpgradeChecking::onNeedUpgrade()
{
    hide();
    Upgrade* upgrade = Upgrade::instance();
    if (upgrade->forceUpdate()) {
        // The manifest's forceUpdate flag picks the dialog that cannot be dismissed; otherwise the
        // optional prompt is shown.
        UpgradeForce10Dlg dlg(parentWidget());
        dlg.setVersion(upgrade->version());
        dlg.setReleaseNotes(upgrade->remark());
        dlg.exec();
    } else {
        Upgrade10Dlg dlg(parentWidget());
        dlg.setVersion(upgrade->version());
        dlg.setReleaseNotes(upgrade->remark());
        dlg.exec();
    }
    // Closed only after the modal dialog returns.
    close();
}

void UpgradeChecking::onNotNeedUpgrade()
{
    hide();
    UpgradeLatestVersion dlg(parentWidget());
    dlg.setVersion(Upgrade::currentVersion());
    dlg.exec();
    close();
}

void UpgradeChecking::onCheckFailed()
{
    // A full bar that never ends would look like a hang; say what happened.
    m_timer->stop();
    // The m_failed flag switches the texts that retranslate() sets, and it also holds across later
    // language changes.
    m_failed = true;
    m_bar->hide();
    retranslate();
}
