#pragma once
#include <QByteArray>
#include <QLocale>
#include <QString>

// The language choice: the first line of the language file names a
// language, else the system locale decides. An empty code means English
// (no translation).
class LanguageFile
{
public:
    // The code for the first line of a language file, as read (with its line
    // break). Only CR LF pairs are dropped; a name not in the table comes
    // back as the text itself.
    static QString codeForLine(const QByteArray& line);
    // The code for a system language; empty for English and for languages
    // without a translation.
    static QString codeForLocale(QLocale::Language language);
};
