#pragma once
#include <QWidget>

namespace Ui { class HomePage; }

// The start page: one tile per feature. The removal tile also takes a
// dropped video and opens it on the removal page.
class HomePage : public QWidget
{
    Q_OBJECT
public:
    explicit HomePage(QWidget* parent = nullptr);
    ~HomePage() override;

signals:
    void sVideoRemoveMark();

private slots:
    void onImageRemoveMark();
    void onImageAddMark();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Ui::HomePage* ui;
};
