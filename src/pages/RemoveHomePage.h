#pragma once
#include <QFrame>

namespace Ui { class RemoveHomePage; }

// Landing page of the removal workflow: "+ Add file" or a dropped video.
class RemoveHomePage : public QFrame
{
    Q_OBJECT
public:
    explicit RemoveHomePage(QWidget* parent = nullptr);
    ~RemoveHomePage() override;

    // The removal landing page of the application (the last one built).
    static RemoveHomePage* instance();

    // Remembers the video's folder for the next file dialog and announces
    // the video.
    void openFile(QString path);

signals:
    void sOpenFile(QString fileName);

private slots:
    void on_pushButton_clicked();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    Ui::RemoveHomePage* ui;
};
