#pragma once
#include <QWidget>

namespace Ui { class HomePage; }

// The start page: one tile per feature. The two video tiles also take a
// dropped video and open it on their workflow's page; the two image tiles
// open the photo workflows.
class HomePage : public QWidget
{
    Q_OBJECT
public:
    explicit HomePage(QWidget* parent = nullptr);
    ~HomePage() override;

signals:
    void sVideoRemoveMark();
    void sVideoAddMark();
    void sImageRemoveMark();
    void sImageAddMark();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Ui::HomePage* ui;
};
