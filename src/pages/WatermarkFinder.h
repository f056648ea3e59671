#pragma once
#include <QObject>
#include <QString>
#include <QVector>

#include <atomic>

#include "detect/WatermarkDetector.h"

class QThread;

// Runs one watermark search at a time on its own thread and reports on the
// GUI thread. Deleting it cancels the search and waits for the thread,
// which stops at the next sample.
class WatermarkFinder : public QObject
{
    Q_OBJECT
public:
    explicit WatermarkFinder(QObject* parent = nullptr);
    ~WatermarkFinder() override;

    void start(const QString& path);
    void cancel();
    bool running() const { return m_thread != nullptr; }

signals:
    void sProgress(int percent);
    // Also for a cancelled search (result.cancelled), with no boxes.
    void sFinished(const WatermarkDetector::Result& result);

private:
    void onThreadFinished();

    QThread* m_thread = nullptr;
    // Set on the GUI thread, read by the search between samples.
    std::atomic_bool m_cancel{false};
    // Written by the search thread before it ends; read on the GUI thread
    // once the thread's finished signal has arrived.
    WatermarkDetector::Result m_result;
};
