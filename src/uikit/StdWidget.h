#pragma once
#include <QWidget>

// A plain widget that reports hover, focus loss and clicks as signals, so a
// whole row (check box plus label) can act as one control.
class StdWidget : public QWidget
{
    Q_OBJECT
public:
    explicit StdWidget(QWidget* parent = nullptr);

signals:
    void sEnter();
    void sLeave();
    void sFocusOut();
    void sClicked();

protected:
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};
