#pragma once
#include "uikit/MessageDialog.h"

// Asks before the application closes during a job. Accepted means YES: quit.
class QuitProcessMessageBox : public MessageDialog
{
    Q_OBJECT
public:
    explicit QuitProcessMessageBox(QWidget* parent = nullptr)
        : MessageDialog(QuitProcess, parent)
    {
    }
};
