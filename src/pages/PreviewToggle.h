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
    // How far the analysis for rebuilt areas got; negative: none under way.
    void setPreparing(int percent);

    // An eye drawn in the given colour; open while on.
    static QIcon eyeIcon(bool open, const QColor& colour);

protected:
    void changeEvent(QEvent* event) override;

private:
    int m_preparing = -1;
};
