// The shipped translation sources: complete, with the source's placeholders
// and the product name kept, and all covering the same texts.
#include <QBuffer>
#include <QFile>
#include <QtTest>

#include "TsCheck.h"

namespace {
// The translated languages; English is absent because englishHoldsOnlyPluralForms checks its file
// on its own.
const char* const kTranslated[] = {"it", "de", "fr", "pt", "pl", "sv", "es", "nl", "ja"};

// The path comes from the build-time macro PLUMORA_TRANSLATIONS_DIR. A file that cannot be opened
// yields a File carrying only an error that names the file and the reason, so callers check error
// the same way as after a read.
TsCheck::File readShipped(const QString& code)
{
    QFile f(QStringLiteral(PLUMORA_TRANSLATIONS_DIR "/plumora_%1.ts").arg(code));
    if (!f.open(QIODevice::ReadOnly)) {
        TsCheck::File missing;
        missing.error = f.fileName() + ": " + f.errorString();
        return missing;
    }
    return TsCheck::read(&f);
}

// Sorted so two files compare equal whatever order their messages come in; duplicate keys are
// kept, so a repeated message also shows as a difference.
QStringList keys(const TsCheck::File& file)
{
    QStringList out;
    for (const TsCheck::Message& m : file.messages)
        out << m.key();
    out.sort();
    return out;
}

// Feeds inline XML to the same reader the shipped files go through.
TsCheck::File readText(const QByteArray& xml)
{
    QBuffer b;
    b.setData(xml);
    b.open(QIODevice::ReadOnly);
    return TsCheck::read(&b);
}
}  // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void shippedFileIsComplete_data();
    void shippedFileIsComplete();
    void englishHoldsOnlyPluralForms();
    void checkerFindsFaults_data();
    void checkerFindsFaults();
};

void TestTranslations::shippedFileIsComplete_data()
{
    QTest::addColumn<QString>("code");
    for (const char* code : kTranslated)
        QTest::newRow(code) << code;
}

void TestTranslations::shippedFileIsComplete()
{
    QFETCH(QString, code);
    const TsCheck::File file = readShipped(code);
    QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
    QCOMPARE(file.language, code);
    QVERIFY(!file.messages.isEmpty());
    const QStringList faults = TsCheck::problems(file);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    // A file left out of the last refresh lacks the newest texts.
    const TsCheck::File german = readShipped("de");
    QCOMPARE(keys(file), keys(german));
}

// Read like the others, but checked with true as the second argument of problems and not compared
// with the German keys.
void TestTranslations::englishHoldsOnlyPluralForms()
{
    const TsCheck::File file = readShipped("en");
    QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
    QCOMPARE(file.language, QStringLiteral("en"));
    const QStringList faults = TsCheck::problems(file, true);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// Each row is one message element; fault is a word expected in the one problem reported for it.
void TestTranslations::checkerFindsFaults_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("fault");  // empty: no fault expected

    // The placeholders swap places here and still pass, so they are matched by name, not by
    // position.
    QTest::newRow("finished") << QByteArray(
        "<message><source>%1 of %2</source><translation>%2 von %1</translation></message>")
                              << "";
    QTest::newRow("plural forms") << QByteArray(
        "<message numerus=\"yes\"><source>%n file(s)</source><translation>"
        "<numerusform>%n Datei</numerusform><numerusform>%n Dateien</numerusform>"
        "</translation></message>") << "";
    QTest::newRow("unfinished") << QByteArray(
        "<message><source>Start</source><translation type=\"unfinished\"></translation></message>")
                                << "unfinished";
    // Flagged even though it carries text.
    QTest::newRow("vanished") << QByteArray(
        "<message><source>Old</source><translation type=\"vanished\">Alt</translation></message>")
                              << "vanished";
    QTest::newRow("empty") << QByteArray(
        "<message><source>Start</source><translation></translation></message>")
                           << "empty translation";
    QTest::newRow("lost %1") << QByteArray(
        "<message><source>Saved to %1</source><translation>Gespeichert</translation></message>")
                             << "placeholders";
    // There is one placeholder on each side, yet it is still a fault: %1 and %2 count as different
    // names.
    QTest::newRow("%1 became %2") << QByteArray(
        "<message><source>%1 left</source><translation>noch %2</translation></message>")
                                  << "placeholders";
    // The other form keeps %n, so each plural form is checked on its own.
    QTest::newRow("one plural form lost %n") << QByteArray(
        "<message numerus=\"yes\"><source>%n file(s)</source><translation>"
        "<numerusform>eine Datei</numerusform><numerusform>%n Dateien</numerusform>"
        "</translation></message>") << "placeholders";
    // One accent on the name is enough to be reported.
    QTest::newRow("product name translated") << QByteArray(
        "<message><source>About Plumora</source><translation>Über Plumorá</translation></message>")
                                             << "product name";
}

void TestTranslations::checkerFindsFaults()
{
    QFETCH(QByteArray, message);
    QFETCH(QString, fault);
    // The message is wrapped in a minimal German TS document with one context, "Page". The parse
    // is checked for exactly one message in that context before faults are counted, so a fault
    // cannot come from a broken document.
    const TsCheck::File file = readText("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                                        "<TS version=\"2.1\" language=\"de\"><context>"
                                        "<name>Page</name>" + message + "</context></TS>");
    QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
    QCOMPARE(file.messages.size(), 1);
    QCOMPARE(file.messages.first().context, QStringLiteral("Page"));
    const QStringList faults = TsCheck::problems(file);
    if (fault.isEmpty()) {
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    } else {
        // A faulty message must give exactly one problem, not several for the same fault.
        QCOMPARE(faults.size(), 1);
        QVERIFY2(faults.first().contains(fault), qPrintable(faults.first()));
    }
}

// Runs with a QCoreApplication; nothing here shows a widget.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
