#pragma once
#include <QString>

// What the workflow's bottom bar needs from the editing page beside it: the
// video it shows, its boxes and its player.
class WorkflowEditor
{
public:
    virtual ~WorkflowEditor() = default;

    virtual void openFile(QString path) = 0;
    // The video loaded in the player panel.
    virtual QString fileName() = 0;
    // The picture stream the preview shows, so the job works on that one.
    virtual int videoStreamIndex() const = 0;
    virtual void clearWidgets() = 0;
    virtual void pausePlayer() = 0;
    virtual void focusPlayer() = 0;
};
