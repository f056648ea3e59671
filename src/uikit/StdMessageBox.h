#pragma once
#include "uikit/MessageDialog.h"

// The standard two-button question: a filled first button that accepts and
// an outlined white button that rejects. Run with exec(); Accepted means the
// first button.
class StdMessageBox : public MessageDialog
{
    Q_OBJECT
public:
    explicit StdMessageBox(QWidget* parent = nullptr);

    void setFirstButtonText(const QString& text);
    void setWhiteButtonText(const QString& text);
};
