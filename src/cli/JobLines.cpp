/*
 * Reads a jobs file line by line and numbers every line, blank ones included, so errors point at
 * the file's own lines. Each non-blank line becomes a Line holding either a JobSpec or the reason
 * it is not one. Source and output paths are made absolute against the working folder before
 * JobSpec reads the object.
 */
#include "JobLines.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include "BatchNaming.h"

bool JobLines::read(const QString& path, QVector<Line>* lines, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    int number = 0;
    while (!file.atEnd()) {
        const QByteArray text = file.readLine().trimmed();
        ++number;
        // The text is trimmed first, so a line holding only spaces counts as blank.
        if (!text.isEmpty())
            lines->append(parse(text, number));
    }
    return true;
}

JobLines::Line JobLines::parse(const QByteArray& text, int number)
{
    Line line;
    line.number = number;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &parseError);
    if (!doc.isObject()) {
        // Valid JSON that is not an object, such as an array or a number, parses without error,
        // which is why there is a second message.
        line.error = parseError.error != QJsonParseError::NoError
            ? QStringLiteral("not JSON: %1").arg(parseError.errorString())
            : QStringLiteral("not a JSON object");
        return line;
    }
    QJsonObject object = doc.object();
    line.input = object.value("source").toString();
    if (line.input.isEmpty()) {
        line.error = QStringLiteral("the job has no \"source\"");
        return line;
    }
    const QString source = QFileInfo(line.input).absoluteFilePath();
    object.insert("source", source);
    const QString output = object.value("output").toString();
    // A line without "output" gets its name from BatchNaming beside the source, which avoids names
    // already taken. So only an output the line names itself is checked for an existing file
    // below.
    object.insert(
        "output", output.isEmpty() ? BatchNaming::outputFor(source) : QFileInfo(output).absoluteFilePath());
    if (!JobSpec::fromJson(object, &line.spec)) {
        line.error
            = QStringLiteral("not a job: \"kind\" must be removal or overlay, areas need a known method");
        return line;
    }
    // The check uses the spec's path after fromJson, which is the absolute form inserted above.
    if (!output.isEmpty() && QFileInfo::exists(line.spec.outputPath)) {
        line.error = QStringLiteral("the output exists: %1").arg(line.spec.outputPath);
        return line;
    }
    if (!QFileInfo(source).isFile()) {
        line.error = QStringLiteral("no such file");
        return line;
    }
    // The command line marks no folders as in use; a line must not make it
    // create files elsewhere either.
    line.spec.sourceLockPath.clear();
    line.spec.outputLockPath.clear();
    return line;
}
