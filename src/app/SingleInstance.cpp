#include "SingleInstance.h"

#include <QDir>
#include <QtEndian>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTimer>

Q_LOGGING_CATEGORY(lcInstance, "plumora.instance", QtWarningMsg)

namespace {
// A request: "PLM1", the page (one byte), the file's UTF-8 length (four
// bytes, big-endian) and the file. The answer is one byte.
const char kMagic[4] = {'P', 'L', 'M', '1'};
const int kHeaderBytes = 9;
const char kAck = 'k';
// One path; anything longer is not a request of ours.
const quint32 kMaxFileBytes = 64 * 1024;
const int kWaitMs = 5000;

QString lockPathFor(const QString& name)
{
#ifdef Q_OS_WIN
    return QDir::temp().absoluteFilePath(name + ".lock");
#else
    return name + ".lock";
#endif
}
}  // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent), m_name(name)
{
}

QString SingleInstance::defaultName()
{
#ifdef Q_OS_WIN
    return "Plumora-" + qEnvironmentVariable("USERNAME");
#else
    // Qt checks that the folder belongs to the user and is private (0700).
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return dir.isEmpty() ? QString() : dir + "/plumora.socket";
#endif
}

bool SingleInstance::tryRun(const StartRequest& request)
{
    // Two starts at the same moment must not both find no server and both
    // listen; the lock orders them. A lock left by a killed process is taken
    // over (its owner no longer runs).
    if (m_name.isEmpty())
        return false;  // no private folder for the socket
    QLockFile guard(lockPathFor(m_name));
    if (!guard.tryLock(kWaitMs)) {
        qCWarning(lcInstance) << "start-up lock not taken:" << guard.error();
        return false;
    }
    if (handOver(request))
        return false;
    // Nobody answered: a socket file still there was left by an instance
    // that did not end cleanly.
    QLocalServer::removeServer(m_name);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    if (!m_server->listen(m_name)) {
        qCWarning(lcInstance) << "cannot listen on" << m_name << m_server->errorString();
        delete m_server;
        m_server = nullptr;
        return false;
    }
    return true;
}

bool SingleInstance::handOver(const StartRequest& request)
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kWaitMs))
        return false;
    const QByteArray file = request.file.toUtf8();
    QByteArray data(kMagic, sizeof kMagic);
    data.append(char(request.page));
    char length[4];
    qToBigEndian(quint32(file.size()), length);
    data.append(length, sizeof length);
    data.append(file);
    socket.write(data);
    socket.flush();
    // Exiting before the running instance has read the request could lose
    // it; a running instance that does not answer still means we exit.
    if (!socket.waitForReadyRead(kWaitMs) || socket.read(1) != QByteArray(1, kAck))
        qCWarning(lcInstance) << "the running instance did not take the request";
    socket.disconnectFromServer();
    return true;
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A peer that connects and never writes is dropped.
        QTimer::singleShot(kWaitMs, socket, [socket] { socket->abort(); });
    }
}

void SingleInstance::readRequest(QLocalSocket* socket)
{
    if (socket->bytesAvailable() < kHeaderBytes)
        return;  // more to come
    const QByteArray header = socket->peek(kHeaderBytes);
    const int page = header.at(4);
    const quint32 length = qFromBigEndian<quint32>(header.constData() + 5);
    if (!header.startsWith(QByteArray(kMagic, sizeof kMagic)) || page < int(StartPage::Home)
        || page > int(StartPage::Add) || length > kMaxFileBytes) {
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < kHeaderBytes + qint64(length))
        return;
    socket->skip(kHeaderBytes);
    const QString file = QString::fromUtf8(socket->read(length));
    m_pending.append(StartRequest{StartPage(page), file});
    socket->write(&kAck, 1);
    socket->flush();
    socket->disconnectFromServer();
    emit requestArrived();
}

bool SingleInstance::takeRequest(StartRequest* request)
{
    if (m_pending.isEmpty())
        return false;
    const StartRequest r = m_pending.takeFirst();
    if (request)
        *request = r;
    return true;
}

bool SingleInstance::isListening() const
{
    return m_server && m_server->isListening();
}

void SingleInstance::close()
{
    // QLocalServer::close removes the socket file it made.
    if (m_server)
        m_server->close();
}
