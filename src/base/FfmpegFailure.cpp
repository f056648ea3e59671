#include "FfmpegFailure.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// ffmpeg's own follow-up messages, printed after the line with the cause.
const char* const kConsequences[] = {
    "Conversion failed!",
    "Error reinitializing filters!",
    "Failed to inject frame into filter network",
    "Error while processing the decoded data for stream",
    "Error while filtering",
    "Error initializing complex filters",
    "Error initializing filter",
    "Error configuring filters",
    "Failed to configure input pad on",
    "Failed to configure output pad on",
    "Error marking filters as finished",
    "Error opening output files",
    "Error initializing output stream",
};

// Texts of the system errors (strerror) that only writing can cause.
const char* const kWriteErrors[] = {
    "No space left on device",
    "Disk quota exceeded",
    "Read-only file system",
    "File too large",
};

bool isConsequence(const QString& message)
{
    for (const char* c : kConsequences)
        if (message.startsWith(QLatin1String(c)))
            return true;
    return false;
}

}  // namespace

QString FfmpegFailure::reasonFrom(const QString& log)
{
    static const QRegularExpression line(
        QStringLiteral("^(?:\\[[^\\]]*\\] )?\\[(?:error|fatal|panic)\\] (.+)$"));
    QString cause, consequence;
    for (const QString& raw : log.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = line.match(raw);
        if (!m.hasMatch())
            continue;
        const QString message = m.captured(1).trimmed();
        if (message.isEmpty())
            continue;
        if (isConsequence(message))
            consequence = message;
        else
            cause = message;
    }
    return cause.isEmpty() ? consequence : cause;
}

FfmpegFailure::Cause FfmpegFailure::causeOf(const QString& reason, const QString& outputPath, const Folder& folder)
{
    if (!folder.exists || !folder.writable)
        return Cause::OutputFolder;
    if (folder.freeBytes >= 0 && folder.freeBytes < kFullDiskBytes)
        return Cause::OutputFolder;
    for (const char* e : kWriteErrors)
        if (reason.contains(QLatin1String(e), Qt::CaseInsensitive))
            return Cause::OutputFolder;
    // ffmpeg names the file it failed to open or write ("<path>: ..."); the
    // folder alone says nothing, as the source may share it.
    if (!outputPath.isEmpty() && reason.contains(outputPath))
        return Cause::OutputFolder;
    return Cause::Other;
}
