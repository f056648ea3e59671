#pragma once
#include "uikit/MessageDialog.h"

// Shown when a job ended with an error (not when it was cancelled); the
// cause can go on the reason line (setReason).
class FailedMessageBox : public MessageDialog
{
    Q_OBJECT
public:
    explicit FailedMessageBox(QWidget* parent = nullptr)
        : MessageDialog(Failed, parent)
    {
    }
};
