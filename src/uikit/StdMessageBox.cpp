/*
 * A Question-kind message dialog whose two buttons are labelled through their object names,
 * firstBtn and whiteBtn.
 */
#include "uikit/StdMessageBox.h"

StdMessageBox::StdMessageBox(QWidget* parent)
    : MessageDialog(Question, parent)
{
}

void StdMessageBox::setFirstButtonText(const QString& text)
{
    setButtonText(QStringLiteral("firstBtn"), text);
}

void StdMessageBox::setWhiteButtonText(const QString& text)
{
    setButtonText(QStringLiteral("whiteBtn"), text);
}
