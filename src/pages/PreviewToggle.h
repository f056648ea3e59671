#pragma once
#include <QIcon>
#include <QPushButton>

// The marking page's "Preview result" switch: a checkable eye button.
class PreviewToggle : public QPushButton
{
    Q_OBJECT
public:
    explicit PreviewToggle(QWidget* parent = nullptr);
    void retranslate();

    // An eye drawn in the given colour; open while on.
    static QIcon eyeIcon(bool open, const QColor& colour);

protected:
    void changeEvent(QEvent* event) override;
};
