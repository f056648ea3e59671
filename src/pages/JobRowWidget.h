#pragma once
#include <QPointer>
#include <QWidget>

#include "jobs/JobResult.h"

class JobQueue;
class QLabel;
class QProgressBar;
class QPushButton;
class TimeLeftLabel;

// One job of the queue panel: its file, how far it is, the time left and
// what can be done with it now (cancel while it waits or runs; retry and
// remove once it failed or was cancelled; open, show in folder and remove
// once it succeeded). Follows the queue's row of its id.
class JobRowWidget : public QWidget
{
    Q_OBJECT
public:
    JobRowWidget(JobQueue* queue, int id, QWidget* parent = nullptr);

    int id() const { return m_id; }
    // Reads the row again from the queue.
    void refresh();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* addButton(const char* name);
    void retranslate();
    void openResult();
    QString outputPath() const;
    void showName();

    QPointer<JobQueue> m_queue;
    int m_id;
    JobState m_shownState = JobState::Waiting;
    QString m_fullName;
    bool m_clockRunning = false;
    QLabel* m_name = nullptr;
    QLabel* m_state = nullptr;
    QProgressBar* m_bar = nullptr;
    TimeLeftLabel* m_timeLeft = nullptr;
    QWidget* m_actions = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_retry = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_folder = nullptr;
    QPushButton* m_remove = nullptr;
};
