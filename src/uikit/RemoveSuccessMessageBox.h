#pragma once
#include "uikit/MessageDialog.h"

// Shown when a removal job has finished: the output can be opened or shown
// in its folder; the dialog stays open until closed.
class RemoveSuccessMessageBox : public MessageDialog
{
    Q_OBJECT
public:
    explicit RemoveSuccessMessageBox(const QString& destPath, QWidget* parent = nullptr)
        : MessageDialog(RemoveSuccess, parent, destPath)
    {
    }
};
