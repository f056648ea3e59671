/*
 * Shows a dialog saying the running version is current. The constructor builds a heading, a
 * version line and an OK button, wiring OK to accept and the close button to reject. setVersion
 * stores the version and reruns retranslate, which rewrites every text.
 */
#include "UpgradeLatestVersion.h"

#include "uikit/StdLabel.h"

#include <QLabel>
#include <QPushButton>

UpgradeLatestVersion::UpgradeLatestVersion(QWidget* parent) : UpdateWindow(parent)
{
    setObjectName(QStringLiteral("UpgradeLatestVersion"));
    m_upToDate = addText("upToDateLabel", 16, "#000000");
    m_versionLabel = addText("versionLabel", 14, "#585858");
    m_ok = addButton("okBtn", true);
    connect(m_ok, &StdLabel::sClicked, this, &QDialog::accept);
    connect(closeButton(), &QPushButton::clicked, this, &QDialog::reject);
    retranslate();
}

void UpgradeLatestVersion::setVersion(const QString& version)
{
    m_version = version;
    retranslate();
}

void UpgradeLatestVersion::retranslate()
{
    // Nothing was updated: the window answers a check.
    titleLabel()->setText(tr("Check for Updates"));
    m_upToDate->setText(tr("You're up to date!"));
    m_versionLabel->setText(tr("You're on the latest version %1").arg(m_version));
    m_ok->setText(tr("OK"));
    finish(400);
}
