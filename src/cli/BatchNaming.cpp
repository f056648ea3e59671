/*
 * A non-empty folder is passed as chosen, and OutputNaming then picks the name.
 */
#include "BatchNaming.h"

#include <QFileInfo>

#include "base/OutputNaming.h"

QString BatchNaming::outputFor(const QString& sourcePath, const QString& folder)
{
    return OutputNaming::destPath(
        OutputNaming::outputFolder(!folder.isEmpty(), folder, sourcePath), sourcePath);
}
