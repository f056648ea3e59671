#pragma once
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

// Debian's lighttpd serving a folder on a free port of 127.0.0.1, started
// with a generated configuration and stopped with the object. "/moved/NAME"
// answers 302 to "/NAME".
class LighttpdServer
{
public:
    LighttpdServer();
    ~LighttpdServer();

    // Starts serving `root`; false (see error()) when lighttpd is missing or
    // does not come up.
    bool start(const QString& root);
    QUrl url(const QString& path) const;
    QString error() const { return m_error; }

private:
    bool waitUntilListening(int timeoutMs);

    QTemporaryDir m_confDir;
    QProcess m_process;
    quint16 m_port = 0;
    QString m_error;
};
