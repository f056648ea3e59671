/*
 * Asks whether to leave the update and ends the application unless the question is accepted.
 */
#include "ExitQuestion.h"

#include "app/AppExit.h"
#include "base/AppInfo.h"
#include "uikit/StdMessageBox.h"

#include <QCoreApplication>

void ExitQuestion::ask(QWidget* parent)
{
    StdMessageBox box(parent);
    box.setMessage(QCoreApplication::translate(
                       "ExitQuestion", "Exit will close %1 and stop update. \nAre you sure you want to exit?")
                       .arg(QLatin1String(AppInfo::kName)));
    box.setFirstButtonText(QCoreApplication::translate("ExitQuestion", "NO"));
    box.setWhiteButtonText(QCoreApplication::translate("ExitQuestion", "YES"));
    // The first button is labelled NO and accepts, so accepting keeps the application; any other
    // result reaches exitApplication.
    if (box.exec() == QDialog::Accepted)
        return;
    exitApplication();
}
