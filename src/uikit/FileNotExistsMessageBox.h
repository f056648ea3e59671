#pragma once
#include "uikit/MessageDialog.h"

// Shown when the source video vanished before a job could start.
class FileNotExistsMessageBox : public MessageDialog
{
    Q_OBJECT
public:
    explicit FileNotExistsMessageBox(QWidget* parent = nullptr)
        : MessageDialog(FileNotExists, parent)
    {
    }
};
