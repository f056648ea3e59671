// The language file's first line, read as the application reads it.
#include "FuzzCheck.h"
#include "base/LanguageFile.h"

#include <QBuffer>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    const QByteArray line = file.readLine();
    const QString code = LanguageFile::codeForLine(line);
    FUZZ_CHECK(!code.contains(QStringLiteral("\r\n")));
    // A line break can only be the last character (a lone LF is kept).
    FUZZ_CHECK(code.indexOf(QLatin1Char('\n')) < 0 || code.indexOf(QLatin1Char('\n')) == code.size() - 1);
    // The same line in either form of the file names the same language.
    if (!line.endsWith('\n'))
        FUZZ_CHECK(LanguageFile::codeForLine(line + "\r\n") == code);
    return 0;
}
