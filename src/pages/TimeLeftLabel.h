#pragma once
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

#include "base/TimeLeftEstimate.h"

// The processing bar's time-left text: fed with the job's progress, and
// ticking between reports so a stall shows.
class TimeLeftLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TimeLeftLabel(QWidget* parent = nullptr);

    // A job starts at 0 %.
    void start();
    void setProgress(int percent);
    void stop();

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    TimeLeftEstimate m_estimate;
    QElapsedTimer m_clock;
    QTimer m_tick;
    int m_percent = 0;
};
