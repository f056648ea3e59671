#include "uikit/StdMessageBox.h"

#include <QPushButton>

StdMessageBox::StdMessageBox(QWidget* parent)
    : MessageDialog(Question, parent)
{
}

void StdMessageBox::setFirstButtonText(const QString& text)
{
    button(QStringLiteral("firstBtn"))->setText(text);
}

void StdMessageBox::setWhiteButtonText(const QString& text)
{
    button(QStringLiteral("whiteBtn"))->setText(text);
}
