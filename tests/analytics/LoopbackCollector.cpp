/*
 * Runs a small HTTP server for tests on a local port the system picks. Each connection's bytes
 * collect in a per-socket buffer, and serve cuts out complete requests by header end and
 * Content-Length. It records each request and answers with the next queued status, or 204 when
 * none is queued. While held, answers wait in m_waiting until release sends them, skipping sockets
 * already gone. Request decodes its form body on demand.
 */
#include "LoopbackCollector.h"

#include <QTcpSocket>

QList<QPair<QString, QString>> LoopbackCollector::Request::items() const
{
    QList<QPair<QString, QString>> out;
    if (body.isEmpty())
        return out;
    // A part with no '=' becomes a key with an empty value: "a=1&b" gives (a, 1) and (b, empty).
    for (const QByteArray& part : body.split('&')) {
        const int eq = part.indexOf('=');
        const QByteArray key = eq < 0 ? part : part.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : part.mid(eq + 1);
        // Keys and values are percent-decoded, but '+' is left as it is.
        out.append({QString::fromUtf8(QByteArray::fromPercentEncoding(key)),
                    QString::fromUtf8(QByteArray::fromPercentEncoding(value))});
    }
    return out;
}

QStringList LoopbackCollector::Request::keys() const
{
    QStringList out;
    for (const auto& item : items())
        out << item.first;
    return out;
}

QString LoopbackCollector::Request::value(const QString& key) const
{
    // Returns the first match. An absent key and an empty value both give an empty string.
    for (const auto& item : items()) {
        if (item.first == key)
            return item.second;
    }
    return QString();
}

LoopbackCollector::LoopbackCollector(QObject* parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackCollector::onConnection);
    // Port 0 lets the system choose a free port, and url() reads it back.
    m_server.listen(QHostAddress::LocalHost, 0);
}

QUrl LoopbackCollector::url() const
{
    return QUrl(QString("http://127.0.0.1:%1/collect").arg(m_server.serverPort()));
}

void LoopbackCollector::onConnection()
{
    // Takes every pending connection and parents it to the collector, so all sockets go when the
    // collector is deleted.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Dropping the buffer also tells release() that this socket is gone.
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void LoopbackCollector::serve(QTcpSocket* socket)
{
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    // A kept-alive connection can carry several requests one after another.
    for (;;) {
        // Returns to wait for more data until the whole header block and the announced body are in
        // the buffer.
        const int headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        Request req;
        const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        req.method = first.value(0);
        req.path = first.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            if (colon > 0)
                req.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
        }
        // A missing Content-Length gives 0, so the request ends at the blank line. With the header
        // end at 100 and a length of 20, 124 bytes are needed.
        const int length = req.header("Content-Length").toInt();
        if (buffer.size() < headEnd + 4 + length)
            return;
        req.body = buffer.mid(headEnd + 4, length);
        req.raw = buffer.left(headEnd + 4 + length);
        // Only the consumed request is removed; bytes already received for the next one stay for
        // the next turn of the loop.
        buffer.remove(0, headEnd + 4 + length);
        m_requests.append(req);
        // Emitted before the reply is written, so a connected slot can change the test's state
        // before the client sees the answer.
        emit received();
        if (m_held)
            m_waiting.append(socket);
        else
            answer(socket);
    }
}

void LoopbackCollector::answer(QTcpSocket* socket)
{
    const int status = m_statuses.isEmpty() ? 204 : m_statuses.dequeue();
    QByteArray text = "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n";
    // A 204 carries no body and so no length. Other statuses announce an empty body, so a
    // kept-alive client knows where the reply ends.
    if (status != 204)
        text += "Content-Length: 0\r\n";
    text += "\r\n";
    socket->write(text);
}

void LoopbackCollector::release()
{
    m_held = false;
    for (QTcpSocket* socket : qAsConst(m_waiting)) {
        if (m_buffers.contains(socket))
            answer(socket);
    }
    m_waiting.clear();
}
