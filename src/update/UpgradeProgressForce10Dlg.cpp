/*
 * Keeps the download window of a mandatory update open. The close button and Cancel ask the exit
 * question instead of deleting the window, a close from the window manager is ignored, and every
 * key press is swallowed.
 */
#include "UpgradeProgressForce10Dlg.h"

#include "ExitQuestion.h"

#include <QCloseEvent>
#include <QKeyEvent>

UpgradeProgressForce10Dlg::UpgradeProgressForce10Dlg(const QString& notes, QWidget* parent)
    : UpgradeProgress10Dlg(notes, parent)
{
    setObjectName(QStringLiteral("UpgradeProgressForce10Dlg"));
}

void UpgradeProgressForce10Dlg::onCloseClicked()
{
    ExitQuestion::ask(this);
}

void UpgradeProgressForce10Dlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

void UpgradeProgressForce10Dlg::keyPressEvent(QKeyEvent* event)
{
    event->accept();
}
