#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// Running the scripts of scripts/cluster and reading what they print.
namespace ClusterRun {
struct Run
{
    int code = -1;
    QString out;
    QString err;
};

// A script of scripts/cluster as a user on a machine without a display runs
// it, with the command line built here; `env` adds variables (NAME=value).
Run script(const QString& name, const QStringList& args, const QStringList& env = {},
           const QString& workDir = QString());
// The script's path.
QString path(const QString& name);

// Each line parsed as a JSON object.
QVector<QJsonObject> jsonLines(const QString& text);
// The `--json` events of one kind, input -> the event.
QMap<QString, QJsonObject> events(const QString& out, const QString& kind);
// A removal job of `source` into `output`, one line of a jobs file.
QByteArray jobLine(const QString& source, const QString& output);

bool writeFile(const QString& path, const QByteArray& data);
// The files of a folder, hidden ones too, by name.
QStringList fileNames(const QString& dir);
}  // namespace ClusterRun
