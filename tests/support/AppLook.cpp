/*
 * Applies the bundled style sheet, sets the application font from the bundled Open Sans files and
 * installs the UI font fallback.
 */
#include "AppLook.h"

#include <QApplication>
#include <QFile>
#include <QFont>

#include "app/DesktopUtils.h"
#include "i18n/UiFontFallback.h"

void AppLook::install()
{
    QFile qss(":/qss/tessaly.qss");
    if (qss.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(qss.readAll()));
    // Each pass replaces the application font, so the regular face, loaded last, is the one left
    // set.
    for (const char* file : {":/font/OpenSans-Semibold.ttf", ":/font/OpenSans-Light.ttf",
                             ":/font/OpenSans-Regular.ttf"})
        QApplication::setFont(QFont(loadFontFamily(file), -1, -1, false));
    UiFontFallback::install();
}
