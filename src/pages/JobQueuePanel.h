#pragma once
#include <QPointer>
#include <QWidget>

class JobQueue;
class JobRowWidget;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The queue's jobs, one row each (JobRowWidget), under a title line with
// how many have ended and a button that hides the panel. Knows jobs, not
// what kind of file they work on, so any workflow's jobs can be listed.
class JobQueuePanel : public QWidget
{
    Q_OBJECT
public:
    explicit JobQueuePanel(JobQueue* queue, QWidget* parent = nullptr);

    // The row widget of a job; null when the queue has no such row.
    JobRowWidget* rowOf(int id) const;

signals:
    // The user closed the panel.
    void sHide();

protected:
    void changeEvent(QEvent* event) override;

private:
    void rebuild();
    void refreshRows(int first, int last);
    void retranslate();

    QPointer<JobQueue> m_queue;
    QLabel* m_title = nullptr;
    QLabel* m_summary = nullptr;
    QPushButton* m_hide = nullptr;
    QVBoxLayout* m_rows = nullptr;
    QList<JobRowWidget*> m_rowWidgets;
};
