#pragma once
#include "uikit/MessageDialog.h"

// Asks before a running job is abandoned. Accepted means YES: cancel.
class CancelProcessMessageBox : public MessageDialog
{
    Q_OBJECT
public:
    explicit CancelProcessMessageBox(QWidget* parent = nullptr)
        : MessageDialog(CancelProcess, parent)
    {
    }
};
