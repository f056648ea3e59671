#pragma once
#include "BaseDialog.h"

namespace Ui { class StdMessageBox; }

// The standard two-button question: a filled first button that accepts and
// an outlined white button that rejects. Run with exec(); Accepted means the
// first button.
class StdMessageBox : public BaseDialog
{
    Q_OBJECT
public:
    explicit StdMessageBox(QWidget* parent = nullptr);
    ~StdMessageBox() override;

    void setFirstButtonText(const QString& text);
    void setMessage(const QString& text);
    void setWhiteButtonText(const QString& text);

private:
    Ui::StdMessageBox* ui;
};
