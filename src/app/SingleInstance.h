#pragma once
#include "StartRequest.h"

#include <QList>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// Keeps one instance running per user. The first start listens on a local
// socket in the user's private runtime folder; a later start connects, hands
// over its request (page and file), waits until it is taken and exits. The
// running instance queues the requests and announces each with
// requestArrived; the main window serves them.
// The running side belongs to the GUI thread; a later start's side blocks
// and may run on any thread.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString& name = defaultName(), QObject* parent = nullptr);

    // $XDG_RUNTIME_DIR/plumora.socket (a private per-user folder; Qt falls
    // back to /tmp/runtime-USER when the variable is unset). On Windows a
    // pipe name with the user's name.
    static QString defaultName();

    // True when this process is the first instance and now listens for later
    // starts. False when another instance runs (the request was handed to
    // it) or no socket could be made; the caller should then exit.
    bool tryRun(const StartRequest& request = StartRequest());
    // In the running instance: takes the oldest request of a later start.
    bool takeRequest(StartRequest* request = nullptr);
    bool isListening() const;
    // Stops listening and removes the socket file, so the next start finds
    // no leftover. For the end of the process, which skips destructors.
    void close();
    QString name() const { return m_name; }

signals:
    // A later start's request has been queued for takeRequest.
    void requestArrived();

private:
    bool handOver(const StartRequest& request);
    void onNewConnection();
    void readRequest(QLocalSocket* socket);

    QString m_name;
    QLocalServer* m_server = nullptr;
    QList<StartRequest> m_pending;
};
