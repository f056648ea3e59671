/*
 * Helpers for tests that drive the cluster scripts: script() starts one from the source tree's
 * scripts/cluster folder with no display, no array task id and PLUMORA_CLI set to the built
 * program. jsonLines() and events() then read its standard output, while jobLine(), writeFile()
 * and fileNames() prepare inputs and check the folder.
 */
#include "ClusterRun.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>

#include "jobs/JobSpec.h"

namespace ClusterRun {

QString path(const QString& name)
{
    return QStringLiteral(PLUMORA_SOURCE_DIR "/scripts/cluster/") + name;
}

Run script(const QString& name, const QStringList& args, const QStringList& env, const QString& workDir)
{
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.remove("DISPLAY");
    e.remove("WAYLAND_DISPLAY");
    e.remove("SLURM_ARRAY_TASK_ID");
    e.insert("PLUMORA_CLI", PLUMORA_CLI_PATH);
    for (const QString& pair : env)
        e.insert(pair.section('=', 0, 0), pair.section('=', 1));
    p.setProcessEnvironment(e);
    if (!workDir.isEmpty())
        p.setWorkingDirectory(workDir);
    p.start(path(name), args);
    Run r;
    // After four minutes the script is killed and err names it.
    if (!p.waitForFinished(240000)) {
        p.kill();
        p.waitForFinished();
        r.err = name + " did not finish";
        return r;
    }
    // A crash gives -1, not its raw exit code.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QVector<QJsonObject> jsonLines(const QString& text)
{
    QVector<QJsonObject> lines;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8(), &error);
        if (!doc.isObject())
            qWarning("not a JSON object: %s", qPrintable(line));
        // A non-object line still adds an empty object, so indexes keep matching output lines.
        lines << doc.object();
    }
    return lines;
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QMap<QString, QJsonObject> events(const QString& out, const QString& kind)
{
    QMap<QString, QJsonObject> found;
    for (const QJsonObject& o : jsonLines(out)) {
        if (o.value("event").toString() == kind)
            found.insert(o.value("input").toString(), o);
    }
    return found;
}

QByteArray jobLine(const QString& source, const QString& output)
{
    JobSpec spec;
    spec.sourcePath = source;
    spec.outputPath = output;
    // One fixed 24x16 area at 4,4.
    spec.areas = {DelogoArea(QRect(4, 4, 24, 16))};
    return QJsonDocument(spec.toJson()).toJson(QJsonDocument::Compact) + '\n';
}

QStringList fileNames(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace ClusterRun
