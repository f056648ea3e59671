#pragma once
#include <QFrame>

namespace Ui { class VideoHomePage; }

// The landing page of a workflow: a picture, a title and a line saying what
// the workflow does, and "+ Add file"; a video dropped anywhere on the page
// is taken as well.
class VideoHomePage : public QFrame
{
    Q_OBJECT
public:
    // What tells the landing pages apart. The texts are source texts of the
    // given translation context, looked up again on a language change.
    struct Look {
        const char* picture;
        const char* context;
        const char* title;
        const char* intro;
    };

    ~VideoHomePage() override;

    // Remembers the video's folder for the next file dialog and announces
    // the video.
    void openFile(QString path);

signals:
    void sOpenFile(QString fileName);

public slots:
    void on_pushButton_clicked();

protected:
    VideoHomePage(const Look& look, QWidget* parent);
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void retranslate();

    Look m_look;
    Ui::VideoHomePage* ui;
};
