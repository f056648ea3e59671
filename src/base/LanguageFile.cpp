/*
 * Maps a language's English name, or a system locale, to a translation code through one table, in
 * which English has the empty code.
 */
#include "base/LanguageFile.h"

namespace {
struct LanguageName
{
    const char* name;
    const char* code;
    QLocale::Language locale;
};
const LanguageName kLanguages[] = {
    {"English", "", QLocale::English},       {"Italian", "it", QLocale::Italian},
    {"German", "de", QLocale::German},       {"French", "fr", QLocale::French},
    {"Polish", "pl", QLocale::Polish},       {"Portuguese", "pt", QLocale::Portuguese},
    {"Swedish", "sv", QLocale::Swedish},     {"Spanish", "es", QLocale::Spanish},
    {"Netherlands", "nl", QLocale::Dutch},   {"Japanese", "ja", QLocale::Japanese},
};
}  // namespace

QString LanguageFile::codeForLine(const QByteArray& line)
{
    QString text = QString::fromUtf8(line);
    // Every CR LF pair in the text is removed; a bare line feed stays, and the text then matches
    // no name.
    text.remove(QStringLiteral("\r\n"));
    for (const LanguageName& l : kLanguages) {
        if (text == QLatin1String(l.name))
            return QString::fromLatin1(l.code);
    }
    return text;
}

QString LanguageFile::codeForLocale(QLocale::Language language)
{
    for (const LanguageName& l : kLanguages) {
        if (l.locale == language)
            return QString::fromLatin1(l.code);
    }
    // A language missing from the table gives the empty code, the same as English.
    return QString();
}
