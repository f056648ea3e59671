/*
 * Runs WatermarkDetector::detect on a one-shot QThread: the search writes m_result and posts
 * whole-percent progress through the event loop, and the thread's finished signal hands the result
 * out through sFinished and frees the finder for another start().
 */
#include "WatermarkFinder.h"

#include <QThread>

#include <cmath>

WatermarkFinder::WatermarkFinder(QObject* parent) : QObject(parent) {}

WatermarkFinder::~WatermarkFinder()
{
    if (m_thread) {
        m_cancel = true;
        m_thread->wait();
        delete m_thread;
    }
}

void WatermarkFinder::start(const QString& path)
{
    // A second start() while a search runs is ignored.
    if (m_thread)
        return;
    m_cancel = false;
    m_thread = QThread::create([this, path] {
        // Starting at -1 lets the first report through, even 0%; after that a report is sent only
        // when the rounded percent changes.
        int shown = -1;
        m_result = WatermarkDetector::detect(path, &m_cancel, [this, &shown](double fraction) {
            const int percent = int(std::lround(fraction * 100));
            if (percent == shown)
                return;
            shown = percent;
            // Queued: the receiver lives on the GUI thread; a finder deleted
            // meanwhile takes its pending calls with it.
            QMetaObject::invokeMethod(this, [this, percent] { emit sProgress(percent); },
                                      Qt::QueuedConnection);
        });
    });
    connect(m_thread, &QThread::finished, this, &WatermarkFinder::onThreadFinished);
    m_thread->start(QThread::LowPriority);
}

void WatermarkFinder::cancel()
{
    m_cancel = true;
}

void WatermarkFinder::onThreadFinished()
{
    m_thread->deleteLater();
    m_thread = nullptr;
    const WatermarkDetector::Result result = m_result;
    m_result = {};
    emit sFinished(result);
}
