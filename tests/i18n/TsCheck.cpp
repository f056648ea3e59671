/*
 * Reads a Qt Linguist TS file into a File of Messages and checks each message for faults that
 * block shipping. read walks the XML once: a context's name applies to the messages that follow
 * it, and each message's source, comment, type and translations fill the Message last appended.
 * placeholders reduces a text to its sorted list of markers. problems compares each message's
 * translations against its source using those lists.
 */
#include "TsCheck.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace TsCheck {

File read(QIODevice* device)
{
    File file;
    QXmlStreamReader xml(device);
    QString context;
    Message* msg = nullptr;  // QList keeps large items in place on append
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        // Start elements only; readElementText consumes an element's text, so the loop never sees
        // its end tag.
        if (name == QLatin1String("TS")) {
            file.language = xml.attributes().value("language").toString();
        } else if (name == QLatin1String("context")) {
            msg = nullptr;
        } else if (name == QLatin1String("name") && !msg) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            file.messages.append(Message());
            msg = &file.messages.last();
            msg->context = context;
            msg->numerus = xml.attributes().value("numerus") == QLatin1String("yes");
        } else if (msg && name == QLatin1String("source")) {
            msg->source = xml.readElementText();
        } else if (msg && name == QLatin1String("comment")) {
            msg->comment = xml.readElementText();
        } else if (msg && name == QLatin1String("translation")) {
            msg->type = xml.attributes().value("type").toString();
            // A plural message's texts come from its numerusform children, not from this element.
            if (!msg->numerus)
                msg->translations << xml.readElementText();
        } else if (msg && name == QLatin1String("numerusform")) {
            msg->translations << xml.readElementText();
        }
    }
    // On a parse error the messages read so far are kept and the error is recorded.
    if (xml.hasError())
        file.error = xml.errorString();
    return file;
}

QStringList placeholders(const QString& text)
{
    // Matches %1, %10, %L2, %n and %Ln whole, so %L1 is not the same marker as %1; duplicates
    // stay, so "%1 %1" needs two %1 in the translation.
    static const QRegularExpression marker(QStringLiteral("%L?(\\d+|n)"));
    QStringList out;
    auto it = marker.globalMatch(text);
    while (it.hasNext())
        out << it.next().captured(0);
    // Sorting lets a translation reorder markers: "%1 of %2" and "%2 von %1" both give "%1 %2".
    out.sort();
    return out;
}

QStringList problems(const File& file, bool sourceLanguage)
{
    QStringList out;
    if (!file.error.isEmpty())
        out << QStringLiteral("unreadable: ") + file.error;
    for (const Message& m : file.messages) {
        const QString where = m.context + " \"" + m.source + "\": ";
        // In the source language's file, plain messages are reported and not checked further.
        if (sourceLanguage && !m.numerus) {
            out << where + "a plain text in the source language's file";
            continue;
        }
        // Unfinished or obsolete entries are reported by type alone, skipping the text checks.
        if (!m.type.isEmpty()) {
            out << where + m.type;
            continue;
        }
        if (m.translations.isEmpty())
            out << where + "no translation";
        const QStringList want = placeholders(m.source);
        // The translation must hold the product name exactly as often as the source does.
        const int productNames = m.source.count(QLatin1String("Plumora"));
        for (const QString& t : m.translations) {
            // A blank form is reported once and skips the marker and name checks for that form.
            if (t.trimmed().isEmpty() && !m.source.trimmed().isEmpty()) {
                out << where + "empty translation";
                continue;
            }
            if (placeholders(t) != want)
                out << where + "placeholders " + placeholders(t).join(' ') + " instead of "
                           + want.join(' ');
            if (t.count(QLatin1String("Plumora")) != productNames)
                out << where + "product name changed in \"" + t + "\"";
        }
    }
    return out;
}

}  // namespace TsCheck
