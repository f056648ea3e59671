#pragma once
#include <QLabel>

// A label that can be clicked like a button (text links, image buttons).
class StdLabel : public QLabel
{
    Q_OBJECT
public:
    explicit StdLabel(QWidget* parent = nullptr);

signals:
    void sClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};
