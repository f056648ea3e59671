#pragma once
#include "uikit/MessageDialog.h"

// Shown when an addition job has finished: the output can be opened or shown
// in its folder; the dialog stays open until closed.
class SuccessMessageBox : public MessageDialog
{
    Q_OBJECT
public:
    explicit SuccessMessageBox(const QString& destPath, QWidget* parent = nullptr)
        : MessageDialog(AddSuccess, parent, destPath)
    {
    }
};
