/*
 * Shows the time left for a running job. Start resets the TimeLeftEstimate and records a zero
 * sample; after that, a one-second timer and each progress report feed it the elapsed seconds with
 * the latest percent. Between reports time grows while the percent stays, so a stall shows in the
 * estimate.
 */
#include "TimeLeftLabel.h"

#include <QEvent>

TimeLeftLabel::TimeLeftLabel(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("timeLeftLabel"));
    setStyleSheet(QStringLiteral("font-size: 12px; font-family: Open Sans; color: #5C5C66;"));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_tick.setInterval(1000);
    connect(&m_tick, &QTimer::timeout, this, [this] { refresh(); });
}

void TimeLeftLabel::start()
{
    m_estimate.reset();
    m_percent = 0;
    m_clock.start();
    m_estimate.sample(0, 0);
    m_tick.start();
    clear();
}

void TimeLeftLabel::setProgress(int percent)
{
    m_percent = percent;
    refresh();
}

void TimeLeftLabel::stop()
{
    m_tick.stop();
    clear();
}

void TimeLeftLabel::refresh()
{
    // Before the first start the clock is invalid, so ticks and reports are ignored.
    if (!m_clock.isValid())
        return;
    m_estimate.sample(m_clock.elapsed() / 1000.0, m_percent);
    setText(m_estimate.text());
}

// The estimate stays; only its words change.
void TimeLeftLabel::changeEvent(QEvent* event)
{
    // Only while the timer ticks, so a stopped label stays blank after a language change.
    if (event->type() == QEvent::LanguageChange && m_tick.isActive())
        setText(m_estimate.text());
    QLabel::changeEvent(event);
}
