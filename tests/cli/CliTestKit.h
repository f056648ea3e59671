#pragma once
// Runs plumora-cli as a user's shell would, with no display: DISPLAY,
// WAYLAND_DISPLAY and any platform choice taken out of its environment.
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include "MagentaCount.h"

namespace CliTestKit {

inline QProcessEnvironment headless()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_LOGGING_RULES"})
        env.remove(QLatin1String(name));
    return env;
}

struct Result
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    // Standard output's lines, each parsed as JSON; a line that is not an
    // object fails the test that asks for it.
    QVector<QJsonObject> json() const
    {
        QVector<QJsonObject> lines;
        for (const QByteArray& line : out.split('\n')) {
            if (line.isEmpty())
                continue;
            QJsonParseError error;
            const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
            if (!doc.isObject())
                qWarning("not a JSON object: %s", line.constData());
            lines.append(doc.isObject() ? doc.object() : QJsonObject {{"event", "not json"}});
        }
        return lines;
    }
    // The events of one kind, in order.
    QVector<QJsonObject> events(const QString& kind) const
    {
        QVector<QJsonObject> found;
        for (const QJsonObject& o : json())
            if (o.value("event").toString() == kind)
                found.append(o);
        return found;
    }
};

inline void start(QProcess* p, const QStringList& args, const QString& workingDir = QString())
{
    p->setProcessEnvironment(headless());
    if (!workingDir.isEmpty())
        p->setWorkingDirectory(workingDir);
    p->start(QStringLiteral(PLUMORA_CLI), args);
}

inline Result run(const QStringList& args, const QString& workingDir = QString())
{
    QProcess p;
    start(&p, args, workingDir);
    Result r;
    if (!p.waitForFinished(240000) || p.exitStatus() != QProcess::NormalExit) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exitCode = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// Names in a folder, hidden ones included (unfinished outputs are hidden).
inline QStringList filesIn(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

}  // namespace CliTestKit
