// The translator manager and the language choice: which translation is
// installed, who hears about it and when, and which language a start picks.
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

#include "TestHome.h"
#include "app/SettingsDatabase.h"
#include "app/StoragePath.h"
#include "i18n/LanguageChoice.h"
#include "i18n/LanguageNotify.h"
#include "i18n/VantorTranslatorManage.h"

namespace {
// A text every shipped translation changes.
QString closeText()
{
    // Looked up anew on each call, so it gives the text of whatever translation is installed at
    // that moment.
    return QCoreApplication::translate("MainWindow", "Close");
}

// Writes down, per call, its name and the text the lookup gives at that
// moment; it may also destroy another listener while it is called.
class Listener : public LanguageNotify
{
public:
    // The log belongs to the test and must outlive the listener.
    Listener(QStringList* log, const QString& name) : m_log(log), m_name(name) {}
    // Logging the looked-up text shows whether the new translation was already installed when the
    // listener was called. Resetting the held listener afterwards destroys it in the middle of the
    // manager's round of calls.
    void onLanguageChanged() override
    {
        *m_log << m_name + ':' + closeText();
        m_victim.reset();
    }
    // Takes ownership; the other listener lives until this one is first called.
    void destroyWhenCalled(std::unique_ptr<Listener> other) { m_victim = std::move(other); }

private:
    QStringList* m_log;
    QString m_name;
    std::unique_ptr<Listener> m_victim;
};

VantorTranslatorManage* manager()
{
    return VantorTranslatorManage::instance();
}
}  // namespace

class TestTranslator : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void emptyCodeLoadsEnglish();
    void everyShippedLanguageLoads_data();
    void everyShippedLanguageLoads();
    void germanInstallsThenCallsListenersInOrder();
    void missingTranslationChangesNothing();
    void listenerDestroyedDuringTheCallIsSkipped();
    void resolveOrder_data();
    void resolveOrder();
    void startupCodeAndStoredChoice();
};

// Runs before each test function, so each one starts from English whatever the last one left.
void TestTranslator::init()
{
    QVERIFY(manager()->setLanguage(QString()));
}

void TestTranslator::emptyCodeLoadsEnglish()
{
    QVERIFY(manager()->setLanguage("de"));
    QVERIFY(manager()->setLanguage(QString()));
    // English is reported as the empty code but still loads a file of its own, en.qm.
    QCOMPARE(manager()->loadedFile(), QStringLiteral(":/ts/en.qm"));
    QCOMPARE(manager()->currentLanguage(), QString());
    // Without the English file the switch back would keep German texts.
    QCOMPARE(closeText(), QStringLiteral("Close"));
}

void TestTranslator::everyShippedLanguageLoads_data()
{
    QTest::addColumn<QString>("code");
    for (const QString& code : manager()->supportedLanguages())
        QTest::newRow(qPrintable(code)) << code;
}

void TestTranslator::everyShippedLanguageLoads()
{
    QFETCH(QString, code);
    QVERIFY(manager()->setLanguage(code));
    QCOMPARE(manager()->loadedFile(), ":/ts/" + code + ".qm");
    QCOMPARE(manager()->currentLanguage(), code);
    // Only English leaves "Close" as written.
    QCOMPARE(closeText() == QLatin1String("Close"), code == QLatin1String("en"));
    // Qt's own dialogs (open file, pick a colour) speak the same language.
    const QString filesOfType = QCoreApplication::translate("QFileDialog", "Files of type:");
    // On failure, the message names the Qt translation file that was loaded, if any.
    QVERIFY2((filesOfType == QLatin1String("Files of type:")) == (code == QLatin1String("en")),
             qPrintable(code + ": " + filesOfType + " from " + manager()->qtFile()));
    // No Qt translation file is loaded for English, and one is loaded for every other language.
    QCOMPARE(manager()->qtFile().isEmpty(), code == QLatin1String("en"));
}

void TestTranslator::germanInstallsThenCallsListenersInOrder()
{
    QStringList log;
    Listener first(&log, "first");
    auto gone = std::make_unique<Listener>(&log, "gone");
    Listener second(&log, "second");
    // Destroyed before the switch, so the expected log holds only first and second; a listener
    // that has gone is not called.
    gone.reset();

    QVERIFY(manager()->setLanguage("de"));
    const QString german = closeText();
    QVERIFY(german != QLatin1String("Close"));
    // Each once, in registration order, with the translation already in place.
    QCOMPARE(log, QStringList({"first:" + german, "second:" + german}));
}

void TestTranslator::missingTranslationChangesNothing()
{
    QVERIFY(manager()->setLanguage("de"));
    const QString german = closeText();
    QStringList log;
    Listener listener(&log, "l");

    // "xx" is not shipped, so setLanguage returns false, and the language, the loaded file, the
    // texts and the listeners are all left as they were.
    QVERIFY(!manager()->setLanguage("xx"));
    QCOMPARE(manager()->currentLanguage(), QStringLiteral("de"));
    QCOMPARE(manager()->loadedFile(), QStringLiteral(":/ts/de.qm"));
    QCOMPARE(closeText(), german);
    QVERIFY(log.isEmpty());
}

void TestTranslator::listenerDestroyedDuringTheCallIsSkipped()
{
    QStringList log;
    Listener first(&log, "first");
    auto* victim = new Listener(&log, "victim");
    // The victim is registered after first, so first destroys it before its turn; the expected log
    // goes straight from first to last.
    first.destroyWhenCalled(std::unique_ptr<Listener>(victim));
    Listener last(&log, "last");

    QVERIFY(manager()->setLanguage("fr"));
    QCOMPARE(log, QStringList({"first:" + closeText(), "last:" + closeText()}));
}

// Columns are the stored setting, whether the language file exists, its one line, the system
// language and the expected code. The rows show a valid stored value winning over the file and the
// file winning over the locale, with English resolving to the empty code in each case.
void TestTranslator::resolveOrder_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("hasFile");
    QTest::addColumn<QByteArray>("fileLine");
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("code");

    QTest::newRow("stored beats file and locale")
        << "de" << true << QByteArray("Italian\r\n") << int(QLocale::Dutch) << "de";
    QTest::newRow("stored English beats file")
        << "en" << true << QByteArray("German\r\n") << int(QLocale::Japanese) << "";
    QTest::newRow("unknown stored value ignored")
        << "xx" << true << QByteArray("French\r\n") << int(QLocale::English) << "fr";
    QTest::newRow("file beats locale")
        << "" << true << QByteArray("Japanese\r\n") << int(QLocale::German) << "ja";
    // Without "\r\n" the line is still read as English.
    QTest::newRow("file's English beats locale")
        << "" << true << QByteArray("English") << int(QLocale::Swedish) << "";
    // Unlike an unknown stored value, an unknown line from the file is returned unchanged.
    QTest::newRow("file's unknown line kept as read")
        << "" << true << QByteArray("xx") << int(QLocale::German) << "xx";
    QTest::newRow("Dutch locale")
        << "" << false << QByteArray() << int(QLocale::Dutch) << "nl";
    QTest::newRow("Portuguese locale")
        << "" << false << QByteArray() << int(QLocale::Portuguese) << "pt";
    QTest::newRow("Japanese locale")
        << "" << false << QByteArray() << int(QLocale::Japanese) << "ja";
    QTest::newRow("English locale")
        << "" << false << QByteArray() << int(QLocale::English) << "";
    // A locale without a shipped translation gives English.
    QTest::newRow("Chinese locale falls back to English")
        << "" << false << QByteArray() << int(QLocale::Chinese) << "";
}

void TestTranslator::resolveOrder()
{
    QFETCH(QString, stored);
    QFETCH(bool, hasFile);
    QFETCH(QByteArray, fileLine);
    QFETCH(int, system);
    QFETCH(QString, code);
    // A missing file is passed as nullopt rather than as an empty line.
    const std::optional<QByteArray> line = hasFile ? std::optional<QByteArray>(fileLine)
                                                   : std::nullopt;
    QCOMPARE(LanguageChoice::resolve(stored, line, QLocale::Language(system)), code);
}

void TestTranslator::startupCodeAndStoredChoice()
{
    // A default-constructed QLocale is the current default, kept here to be restored at the end.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    QFile file(StoragePath::languageFile());
    // With the file removed, the Dutch default locale decides, giving nl.
    file.remove();
    QCOMPARE(LanguageChoice::startupCode(), QStringLiteral("nl"));

    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file's line now wins over the locale: "Polish" gives pl.
    file.write("Polish\r\n");
    file.close();
    QCOMPARE(LanguageChoice::startupCode(), QStringLiteral("pl"));

    // The menu's choice applies at once and outlives the run.
    QVERIFY(LanguageChoice::choose("sv"));
    QCOMPARE(manager()->currentLanguage(), QStringLiteral("sv"));
    QCOMPARE(SettingsDatabase::instance()->getValue(LanguageChoice::kSettingsKey),
             QStringLiteral("sv"));
    QCOMPARE(LanguageChoice::startupCode(), QStringLiteral("sv"));
    QVERIFY(LanguageChoice::isCurrent("sv"));

    // An unknown code fails and leaves the stored choice as it was.
    QVERIFY(!LanguageChoice::choose("zz"));
    QCOMPARE(SettingsDatabase::instance()->getValue(LanguageChoice::kSettingsKey),
             QStringLiteral("sv"));

    // English is stored as a choice of its own, not as "nothing chosen".
    QVERIFY(LanguageChoice::choose(QString()));
    QCOMPARE(manager()->currentLanguage(), QString());
    QVERIFY(LanguageChoice::isCurrent("en"));
    // startupCode gives the empty English code although the file still says Polish, so the stored
    // English choice counts.
    QCOMPARE(LanguageChoice::startupCode(), QString());

    // Removes the file, clears the stored value and restores the default locale for the tests that
    // follow.
    QVERIFY(file.remove());
    SettingsDatabase::instance()->setValue(LanguageChoice::kSettingsKey, QString());
    QLocale::setDefault(saved);
}

// Runs with a QCoreApplication; the translator needs no widgets here.
PLUMORA_TEST_MAIN_WITH_HOME(TestTranslator, QCoreApplication)
#include "tst_translator.moc"
