/*
 * Builds the optional update prompt: version text, release notes and "Not Now" / "Update" buttons.
 * The close button and "Not Now" both just close it. "Update" hands the notes to a new parentless
 * download window.
 */
#include "Upgrade10Dlg.h"

#include "UpgradeProgress10Dlg.h"
#include "uikit/StdLabel.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

Upgrade10Dlg::Upgrade10Dlg(QWidget* parent) : UpdateWindow(parent)
{
    setObjectName(QStringLiteral("Upgrade10Dlg"));
    m_versionText = addText("versionText", 14, "#333333");
    m_notes = addNotes("releaseNotesText");
    m_cancel = addButton("cancelBtnLabel", false);
    m_update = addButton("updateBtnLabel", true);
    connect(closeButton(), &QPushButton::clicked, this, &Upgrade10Dlg::onCloseClicked);
    connect(m_cancel, &StdLabel::sClicked, this, &Upgrade10Dlg::onCloseClicked);
    connect(m_update, &StdLabel::sClicked, this, &Upgrade10Dlg::onUpdateClicked);
    // The version is still empty here; setVersion() reruns retranslate() with the real value.
    retranslate();
}

void Upgrade10Dlg::setVersion(const QString& version)
{
    m_version = version;
    retranslate();
}

void Upgrade10Dlg::setReleaseNotes(const QString& notes)
{
    m_notes->setPlainText(notes);
}

void Upgrade10Dlg::retranslate()
{
    titleLabel()->setText(tr("Update Available"));
    m_versionText->setText(tr("A new version %1 is available. Would you like to update now?").arg(m_version));
    m_update->setText(tr("Update"));
    m_cancel->setText(tr("Not Now"));
    // Rerunning finish() here resizes the window for the current language and version text.
    finish(460);
}

void Upgrade10Dlg::onCloseClicked()
{
    close();
}

void Upgrade10Dlg::onUpdateClicked()
{
    // Hidden first, so the prompt is out of sight while the download window comes up.
    hide();
    // No parent: the download goes on in a window of its own.
    auto* progress = new UpgradeProgress10Dlg(m_notes->toPlainText());
    // The window is shown minimized, then restored and raised, ending as a normal window on top.
    progress->showMinimized();
    progress->showNormal();
    progress->raise();
    close();
}
