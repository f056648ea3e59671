#pragma once
#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;

// Reads Qt Linguist translation sources and lists what keeps one from being
// shipped: unfinished or empty entries, placeholders that differ from the
// source's, and a translated product name.
namespace TsCheck {

struct Message
{
    QString context;
    QString source;
    QString comment;
    QString type;  // "unfinished", "vanished", "obsolete" or empty
    bool numerus = false;
    QStringList translations;  // one, or one per plural form
    QString key() const { return context + '\x1f' + source + '\x1f' + comment; }
};

struct File
{
    QString language;
    QList<Message> messages;
    QString error;  // set when the XML does not parse
};

File read(QIODevice* device);
// The %1 / %L2 / %n markers of a text, sorted.
QStringList placeholders(const QString& text);
// One line per fault. The source language's file holds only plural forms.
QStringList problems(const File& file, bool sourceLanguage = false);

}  // namespace TsCheck
