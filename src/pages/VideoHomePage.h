#pragma once
#include <QFrame>

// What the landing pages of both workflows do: "+ Add file" opens the file
// dialog, and a video dropped anywhere on the page is taken as well.
class VideoHomePage : public QFrame
{
    Q_OBJECT
public:
    // Remembers the video's folder for the next file dialog and announces
    // the video.
    void openFile(QString path);

signals:
    void sOpenFile(QString fileName);

public slots:
    void on_pushButton_clicked();

protected:
    explicit VideoHomePage(QWidget* parent);
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
