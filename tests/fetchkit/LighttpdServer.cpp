/*
 * Runs lighttpd in the foreground against a configuration generated in a temporary folder, and
 * waits until its port accepts connections. start finds the program, picks a free port, writes the
 * configuration and launches the process. If the server does not come up, start kills it and
 * retries with a new port, up to three times. The destructor stops a running process, first with
 * terminate and then with kill. url builds addresses on the port that was chosen.
 */
#include "LighttpdServer.h"

#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace {
quint16 freePort()
{
    // The system picks the port. The probe closes when it goes out of scope, so the port is free
    // again when lighttpd binds it.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}
}  // namespace

LighttpdServer::LighttpdServer() = default;

LighttpdServer::~LighttpdServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        // Gives the process 5 s to exit after terminate, then kills it and waits once more.
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
}

bool LighttpdServer::start(const QString& root)
{
    QString program = QStandardPaths::findExecutable("lighttpd");
    if (program.isEmpty())
        program = QStandardPaths::findExecutable("lighttpd", {"/usr/sbin", "/sbin"});
    if (program.isEmpty()) {
        m_error = "lighttpd is not installed";
        return false;
    }
    // The port is free when asked; another process may take it before
    // lighttpd binds, so a few ports are tried.
    for (int attempt = 0; attempt < 3; ++attempt) {
        m_port = freePort();
        const QString conf = m_confDir.filePath("lighttpd.conf");
        QFile f(conf);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            m_error = "cannot write the configuration";
            return false;
        }
        f.write(QString("server.document-root = \"%1\"\n"
                        "server.bind = \"127.0.0.1\"\n"
                        "server.port = %2\n"
                        "server.errorlog = \"%3/error.log\"\n"
                        "server.modules = (\"mod_redirect\")\n"
                        "url.redirect = (\"^/moved/(.*)$\" => \"/$1\")\n"
                        "url.redirect-code = 302\n"
                        "mimetype.assign = (\"\" => \"application/octet-stream\")\n")
                    .arg(root)
                    .arg(m_port)
                    .arg(m_confDir.path())
                    .toUtf8());
        f.close();
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // -D keeps lighttpd in the foreground, so QProcess tracks the server itself and can stop
        // it later.
        m_process.start(program, {"-D", "-f", conf});
        if (m_process.waitForStarted(10000) && waitUntilListening(10000))
            return true;
        // The failed attempt is stopped before the next one reuses m_process.
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    m_error = "lighttpd did not start listening";
    return false;
}

bool LighttpdServer::waitUntilListening(int timeoutMs)
{
    // lighttpd gives no sign when it listens; a connect attempt is the test.
    const int step = 100;
    for (int waited = 0; waited < timeoutMs; waited += step) {
        // A process that already exited, e.g. because the port was taken, ends the wait at once
        // instead of running out the timeout.
        if (m_process.state() != QProcess::Running)
            return false;
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_port);
        if (socket.waitForConnected(step))
            return true;
        // waited counts one step per round, but a round can spend up to two steps, so the real
        // wait may reach about twice timeoutMs.
        QThread::msleep(step);
    }
    return false;
}

QUrl LighttpdServer::url(const QString& path) const
{
    return QUrl(QString("http://127.0.0.1:%1%2").arg(m_port).arg(path));
}
