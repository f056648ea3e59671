#pragma once
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A minimal HTTP collector on 127.0.0.1: records every request as it arrived
// and answers each with the next status the test queued (204 when none).
class LoopbackCollector : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray raw;                  // request line, headers and body as received
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers; // names lower-cased
        QByteArray body;

        QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
        // The body's items in order, percent-decoded.
        QList<QPair<QString, QString>> items() const;
        QStringList keys() const;
        QString value(const QString& key) const;
    };

    explicit LoopbackCollector(QObject* parent = nullptr);

    QUrl url() const;
    void queueStatus(int status) { m_statuses.enqueue(status); }
    // While held, requests are recorded but not answered until release().
    void hold() { m_held = true; }
    void release();
    const QList<Request>& requests() const { return m_requests; }

signals:
    void received();

private:
    void onConnection();
    void serve(QTcpSocket* socket);

    void answer(QTcpSocket* socket);

    QTcpServer m_server;
    bool m_held = false;
    QList<QTcpSocket*> m_waiting;
    QQueue<int> m_statuses;
    QList<Request> m_requests;
    QMap<QTcpSocket*, QByteArray> m_buffers;
};
