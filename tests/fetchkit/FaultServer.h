#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// An HTTP server on 127.0.0.1 that misbehaves on demand. The first path
// segment picks the behaviour, the last names the payload (setFile):
//   /file/NAME      length, ranges accepted (206 with Content-Range)
//   /slow/NAME      as /file, sent in small pieces over time
//   /drop/NAME      a request without Range gets 40 % of the file, then the
//                   connection closes; ranged requests are served as /file
//   /stall/NAME     headers with the length, then nothing
//   /norange/NAME   always the whole file with 200, ranges ignored
//   /chunked/NAME   chunked, no length
//   /status/CODE    that status with a short body
// A request in absolute form ("GET http://host/...") is served as a proxy
// would, by the path of its URL. Every request is recorded.
class FaultServer : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray line;    // request line as received
        QByteArray path;    // path without the query
        QByteArray range;   // Range header, empty when absent
        QByteArray proxyAuthorization;
        qint64 rangeStart = -1;  // first byte asked for, -1 without Range
    };

    explicit FaultServer(QObject* parent = nullptr);

    QUrl url(const QString& path) const;
    quint16 port() const { return m_server.serverPort(); }
    void setFile(const QByteArray& name, const QByteArray& data) { m_files.insert(name, data); }
    const QList<Request>& requests() const { return m_requests; }
    QList<Request> requestsFor(const QByteArray& pathPrefix) const;

    // Reproducible bytes, so data at a wrong offset never matches.
    static QByteArray payload(int size, quint32 seed);

private:
    void onConnection();
    void onReadyRead(QTcpSocket* socket);
    void serve(QTcpSocket* socket, const Request& request);
    void sendSlowly(QTcpSocket* socket, QByteArray data);

    QTcpServer m_server;
    QHash<QByteArray, QByteArray> m_files;
    QList<Request> m_requests;
};
