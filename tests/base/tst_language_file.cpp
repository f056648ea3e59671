/*
 * Checks LanguageFile's two lookups: codeForLine maps the raw bytes of a language name to a code,
 * and codeForLocale maps a QLocale language to one, with English giving an empty code in both.
 */
#include <QtTest>

#include "base/LanguageFile.h"

class TestLanguageFile : public QObject
{
    Q_OBJECT
private slots:
    void codeForLine_data();
    void codeForLine();
    void codeForLocale_data();
    void codeForLocale();
};

void TestLanguageFile::codeForLine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("code");
    // Only a trailing CR LF is dropped; unknown names, lower-case spellings and a bare LF come
    // back unchanged, and bytes are decoded as UTF-8.
    QTest::newRow("German CR LF") << QByteArray("German\r\n") << "de";
    QTest::newRow("English") << QByteArray("English") << "";
    QTest::newRow("Netherlands") << QByteArray("Netherlands\r\n") << "nl";
    QTest::newRow("unknown name") << QByteArray("xx") << "xx";
    QTest::newRow("lone LF kept") << QByteArray("German\n") << "German\n";
    QTest::newRow("case matters") << QByteArray("german") << "german";
    QTest::newRow("empty") << QByteArray() << "";
    QTest::newRow("UTF-8 text comes back") << QByteArray("Fran\xc3\xa7" "ais") << QString::fromUtf8("Fran\xc3\xa7" "ais");
}

void TestLanguageFile::codeForLine()
{
    QFETCH(QByteArray, line);
    QTEST(LanguageFile::codeForLine(line), "code");
}

void TestLanguageFile::codeForLocale_data()
{
    // Languages travel as int and are cast back to QLocale::Language in codeForLocale().
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("code");
    QTest::newRow("Dutch") << int(QLocale::Dutch) << "nl";
    QTest::newRow("Italian") << int(QLocale::Italian) << "it";
    QTest::newRow("Swedish") << int(QLocale::Swedish) << "sv";
    QTest::newRow("English") << int(QLocale::English) << "";
    QTest::newRow("Chinese") << int(QLocale::Chinese) << "";
}

void TestLanguageFile::codeForLocale()
{
    QFETCH(int, language);
    QTEST(LanguageFile::codeForLocale(QLocale::Language(language)), "code");
}

QTEST_GUILESS_MAIN(TestLanguageFile)
#include "tst_language_file.moc"
