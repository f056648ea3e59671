#include "FaultServer.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <random>

FaultServer::FaultServer(QObject* parent) : QObject(parent)
{
    // Port 0 lets the system choose a free port; url and port report the one chosen.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, &FaultServer::onConnection);
}

QUrl FaultServer::url(const QString& path) const
{
    return QUrl(QString("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
}

QList<FaultServer::Request> FaultServer::requestsFor(const QByteArray& pathPrefix) const
{
    QList<Request> out;
    for (const Request& r : m_requests) {
        if (r.path.startsWith(pathPrefix))
            out.append(r);
    }
    return out;
}

QByteArray FaultServer::payload(int size, quint32 seed)
{
    QByteArray data(size, Qt::Uninitialized);
    std::mt19937 gen(seed);
    for (int i = 0; i < size; ++i)
        data[i] = static_cast<char>(gen() & 0xFF);
    return data;
}

void FaultServer::onConnection()
{
    // Loops because several connections may be pending for one newConnection signal.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        // The socket is freed once the peer disconnects; nothing else deletes it.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void FaultServer::onReadyRead(QTcpSocket* socket)
{
    // Bytes that came before the end of the header are kept in a dynamic property on the socket,
    // so a header split over several readyRead signals is joined up.
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        socket->setProperty("buffer", buffer);
        return;
    }
    // Only the header is consumed; anything after the blank line stays buffered, and a request
    // body is never read.
    socket->setProperty("buffer", buffer.mid(end + 4));
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    Request request;
    request.line = lines.value(0).trimmed();
    // The target is the second word of the request line, e.g. "GET /file/small HTTP/1.1" gives
    // "/file/small".
    QByteArray target = request.line.split(' ').value(1);
    if (target.startsWith("http://"))
        target = QUrl::fromEncoded(target).path(QUrl::FullyEncoded).toLatin1();
    request.path = target.split('?').value(0);
    for (const QByteArray& raw : lines.mid(1)) {
        const int colon = raw.indexOf(':');
        const QByteArray name = raw.left(colon).trimmed().toLower();
        const QByteArray value = raw.mid(colon + 1).trimmed();
        if (name == "range") {
            request.range = value;
            // mid(6) skips "bytes=", so "bytes=1258340-" gives 1258340. Only the first number of
            // the header is kept.
            request.rangeStart = value.mid(6).split('-').value(0).toLongLong();
        } else if (name == "proxy-authorization") {
            request.proxyAuthorization = value;
        }
    }
    m_requests.append(request);
    serve(socket, request);
}

void FaultServer::serve(QTcpSocket* socket, const Request& request)
{
    // "/file/small" splits into "", "file", "small", so parts[1] is the mode and the last part the
    // payload name; "/status/404" gives the name "404".
    const QList<QByteArray> parts = request.path.split('/');
    const QByteArray mode = parts.value(1);
    const QByteArray name = parts.value(parts.size() - 1);
    if (mode == "status") {
        const QByteArray body = "<html>error " + name + "</html>";
        socket->write("HTTP/1.1 " + name + " Failure\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
        return;
    }
    // An unknown payload name gets 404 whatever the mode.
    if (!m_files.contains(name)) {
        socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    const QByteArray data = m_files.value(name);
    const qint64 size = data.size();
    if (mode == "chunked") {
        socket->write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n");
        // The body goes out in 100000-byte pieces, each with its length in hex. For example,
        // 3145851 bytes give 31 full chunks and one of 45851, followed by the zero-length
        // terminator.
        for (qint64 at = 0; at < size; at += 100000) {
            const QByteArray piece = data.mid(at, 100000);
            socket->write(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
        }
        socket->write("0\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    // With /norange/ a Range header is ignored and the whole file comes back with 200.
    const bool ranged = !request.range.isEmpty() && mode != "norange";
    if (mode == "drop" && !ranged) {
        socket->write("HTTP/1.1 200 OK\r\nAccept-Ranges: bytes\r\nContent-Length: "
                      + QByteArray::number(size) + "\r\nConnection: close\r\n\r\n");
        // The header promises the full length, but only 40 % follows before the close. For 3145851
        // bytes that is 1258340 bytes. Ranged requests skip this branch and are served as /file.
        socket->write(data.left(size * 40 / 100));
        socket->disconnectFromHost();
        return;
    }
    QByteArray head;
    QByteArray body = data;
    if (ranged) {
        const QList<QByteArray> bounds = request.range.mid(6).split('-');
        const qint64 first = bounds.value(0).toLongLong();
        // An open-ended "bytes=N-" runs to the last byte. mid clips a range that reaches past the
        // end of the data.
        const qint64 last = bounds.value(1).isEmpty() ? size - 1 : bounds.value(1).toLongLong();
        body = data.mid(first, last - first + 1);
        head = "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes " + QByteArray::number(first)
               + "-" + QByteArray::number(last) + "/" + QByteArray::number(size) + "\r\n";
    } else {
        head = "HTTP/1.1 200 OK\r\n";
    }
    if (mode != "norange")
        head += "Accept-Ranges: bytes\r\n";
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
    socket->write(head);
    // The headers are already written; the socket is never closed from this side, so only the
    // client's own timeout ends the transfer.
    if (mode == "stall")
        return;  // the connection stays open and silent
    if (mode == "slow") {
        sendSlowly(socket, body);
        return;
    }
    socket->write(body);
    socket->disconnectFromHost();
}

void FaultServer::sendSlowly(QTcpSocket* socket, QByteArray data)
{
    // The timer is a child of the socket, so it goes away with the socket. The offset lives in a
    // shared pointer because the lambda is not mutable and cannot change a captured value.
    auto* timer = new QTimer(socket);
    QPointer<QTcpSocket> guard(socket);
    auto offset = std::make_shared<qint64>(0);
    connect(timer, &QTimer::timeout, socket, [guard, timer, data, offset] {
        // Stops quietly once the client has gone, e.g. after a pause or a cancel.
        if (!guard || guard->state() != QAbstractSocket::ConnectedState) {
            timer->stop();
            return;
        }
        // Each 20 ms tick writes up to 8 KiB, about 400 KiB/s. For example, 3145851 bytes take 385
        // ticks, roughly 7.7 s, which leaves the tests time to pause or cancel in between.
        guard->write(data.mid(*offset, 8 * 1024));
        *offset += 8 * 1024;
        if (*offset >= data.size()) {
            timer->stop();
            guard->disconnectFromHost();
        }
    });
    timer->start(20);
}
