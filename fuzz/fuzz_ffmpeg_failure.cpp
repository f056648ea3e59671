// ffmpeg's diagnostic output ("-loglevel level+info") as a failed job leaves
// it: the reason shown to the user.
#include "FuzzCheck.h"
#include "base/FfmpegFailure.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString log = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    const QString reason = FfmpegFailure::reasonFrom(log);
    if (reason.isEmpty())
        return 0;
    // One line of the log, trimmed, only ever taken from an error line.
    FUZZ_CHECK(log.contains(reason));
    FUZZ_CHECK(reason == reason.trimmed());
    FUZZ_CHECK(!reason.contains(QLatin1Char('\n')) && !reason.contains(QLatin1Char('\r')));
    FUZZ_CHECK(log.contains(QLatin1String("[error] ")) || log.contains(QLatin1String("[fatal] "))
        || log.contains(QLatin1String("[panic] ")));
    // It ends one of the log's lines.
    const QStringList lines = log.split(QRegularExpression(QStringLiteral("[\r\n]")));
    FUZZ_CHECK(std::any_of(
        lines.begin(), lines.end(), [&](const QString& l) { return l.trimmed().endsWith(reason); }));
    // Plain text read again as an error line is its own reason.
    if (!reason.startsWith(QLatin1Char('[')))
        FUZZ_CHECK(FfmpegFailure::reasonFrom(QStringLiteral("[error] ") + reason) == reason);
    return 0;
}
