#pragma once
#include <QFrame>
#include <QString>
#include <QStringList>
#include <functional>

struct JobSpec;

// The editing page of a workflow, as the bottom bar beside it sees it: the
// video it shows, its part of the job, its boxes and its player.
class WorkflowEditor : public QFrame
{
    Q_OBJECT
public:
    virtual void openFile(QString path) = 0;
    // The video loaded in the player panel.
    virtual QString fileName() = 0;
    // The picture stream the preview shows, so the job works on that one.
    virtual int videoStreamIndex() const = 0;
    virtual void clearWidgets() = 0;
    virtual void pausePlayer() = 0;
    virtual void focusPlayer() = 0;

    // Whether Start has anything to do; a page that says no tells the user
    // why.
    virtual bool hasWork() { return true; }
    // Work that must end before the jobs are described (learning what the
    // files of a batch share, the one on screen first); calls `ready` on
    // the GUI thread when done, or never after cancelPrepare().
    virtual void prepareJobs(const QStringList& files, std::function<void()> ready)
    {
        Q_UNUSED(files);
        ready();
    }
    virtual void cancelPrepare() {}
    // The page's own part of the job Start makes (the areas or the boxes,
    // the stream); the paths are set by the bar.
    virtual void describeJob(JobSpec& spec) = 0;

signals:
    // Back to the landing page.
    void sReturn();
    // Whether there is something to start.
    void sCanStart(bool);

protected:
    explicit WorkflowEditor(QWidget* parent) : QFrame(parent) {}
};
