#pragma once
#include <QFrame>

namespace Ui { class VideoHomePage; }

// The landing page of a workflow: a picture, a title and a line saying what
// the workflow does, and "+ Add file"; a video dropped anywhere on the page
// is taken as well. A photo workflow's page takes photos instead, one or
// many at a time.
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
        bool photos = false;
    };

    ~VideoHomePage() override;

    // Remembers the video's folder for the next file dialog and announces
    // the video.
    void openFile(QString path);
    void openFiles(const QStringList& paths);

signals:
    void sOpenFile(QString fileName);
    void sOpenFiles(QStringList paths);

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
