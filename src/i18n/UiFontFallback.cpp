/*
 * Registers the Japanese faces as substitutes for the interface faces and the application's
 * default family.
 */
#include "UiFontFallback.h"

#include <QFont>
#include <QGuiApplication>

QStringList UiFontFallback::japaneseFamilies()
{
    // Debian's fonts-noto-cjk first, then the faces Windows ships.
    return {"Noto Sans CJK JP", "Source Han Sans JP", "Yu Gothic UI", "Meiryo UI", "Meiryo"};
}

void UiFontFallback::install()
{
    QStringList families{"Open Sans", "Open Sans Semibold", "Open Sans Light",
                         QGuiApplication::font().family()};
    // The default family may itself be one of the Open Sans faces.
    families.removeDuplicates();
    for (const QString& family : families)
        QFont::insertSubstitutions(family, japaneseFamilies());
}
