#pragma once
#include <QFrame>

namespace Ui { class VideoHomePage; }

// The landing page of a workflow: a picture, a title and a line saying what
// the workflow does, and "+ Add file"; videos dropped anywhere on the page
// are taken as well. Of several files the first video opens; the others
// come along for a Start over all of them. A photo workflow's page takes
// photos instead, and only photos come along.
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
    // The first video (photo) of the list opens, the other files come along;
    // with none among them the user is told what the page takes.
    void openFiles(const QStringList& paths);
    // Whether the page takes photos rather than videos.
    bool takesPhotos() const { return m_look.photos; }

signals:
    // `more`: the other files chosen with it, in the order given.
    void sOpenFile(QString fileName, QStringList more);

public slots:
    void on_pushButton_clicked();

protected:
    VideoHomePage(const Look& look, QWidget* parent);
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void retranslate();
    // Whether the workflow works on this kind of file.
    bool takes(const QString& path) const;

    Look m_look;
    Ui::VideoHomePage* ui;
};
