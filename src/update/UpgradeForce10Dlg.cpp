/*
 * Builds the mandatory update prompt, which has no cancel button. Closing through the window is
 * ignored until "Update" has run the modal download dialog and set m_leaving. The close button
 * defers to ExitQuestion::ask, and key presses are swallowed.
 */
#include "UpgradeForce10Dlg.h"

#include "ExitQuestion.h"
#include "UpgradeProgressForce10Dlg.h"
#include "uikit/StdLabel.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

UpgradeForce10Dlg::UpgradeForce10Dlg(QWidget* parent) : UpdateWindow(parent)
{
    setObjectName(QStringLiteral("UpgradeForce10Dlg"));
    m_versionText = addText("versionText", 14, "#333333");
    m_notes = addNotes("releaseNotesText");
    m_update = addButton("updateBtnLabel", true);
    connect(closeButton(), &QPushButton::clicked, this, &UpgradeForce10Dlg::onCloseClicked);
    connect(m_update, &StdLabel::sClicked, this, &UpgradeForce10Dlg::onUpdateClicked);
    retranslate();
}

void UpgradeForce10Dlg::setVersion(const QString& version)
{
    m_version = version;
    retranslate();
}

void UpgradeForce10Dlg::setReleaseNotes(const QString& notes)
{
    m_notes->setPlainText(notes);
}

void UpgradeForce10Dlg::retranslate()
{
    titleLabel()->setText(tr("Update Required"));
    m_versionText->setText(tr("Version %1 is required to keep using %2. Please update now.")
                               .arg(m_version, QStringLiteral("Plumora")));
    m_update->setText(tr("Update"));
    finish(460);
}

void UpgradeForce10Dlg::onUpdateClicked()
{
    hide();
    // A modal dialog on the stack, so the following lines run only after it returns.
    UpgradeProgressForce10Dlg progress(m_notes->toPlainText(), parentWidget());
    progress.exec();
    // m_leaving is set only after the download dialog returns, so this close() is the one
    // closeEvent lets through.
    m_leaving = true;
    close();
}

void UpgradeForce10Dlg::onCloseClicked()
{
    // The window is not closed here; any close requested while m_leaving is false is ignored.
    ExitQuestion::ask(this);
}

void UpgradeForce10Dlg::closeEvent(QCloseEvent* event)
{
    if (!m_leaving) {
        // The close is ignored, so the prompt stays open until an update has been started.
        event->ignore();
        return;
    }
    UpdateWindow::closeEvent(event);
}

void UpgradeForce10Dlg::keyPressEvent(QKeyEvent* event)
{
    // Nothing typed may dismiss it (QDialog would reject on Escape).
    event->accept();
}
