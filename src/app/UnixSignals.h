#pragma once
#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGINT into a Qt signal on the GUI thread: the handler
// only writes a byte into a pipe, whose reading end a socket notifier
// watches. Without this the process would die mid-job and leave its
// partial output and lock files behind. Does nothing on Windows.
class UnixSignals : public QObject
{
    Q_OBJECT
public:
    // Once per process; parent owns the watcher.
    static UnixSignals* install(QObject* parent);

signals:
    void terminateRequested();

private:
    explicit UnixSignals(QObject* parent);
    void readSignal();

    QSocketNotifier* m_notifier = nullptr;
};
