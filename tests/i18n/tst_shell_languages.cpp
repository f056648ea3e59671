// The interface in every shipped language: the option menu's language
// choice switches the open window at once and is kept, every text of the
// main window and home page shows whole, and Japanese draws real glyphs.
#include <QAbstractButton>
#include <QGlyphRun>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRawFont>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>

#include "AppLook.h"
#include "RequireChild.h"
#include "TestHome.h"
#include "TextFit.h"
#include "app/SettingsDatabase.h"
#include "i18n/LanguageChoice.h"
#include "i18n/UiFontFallback.h"
#include "i18n/VantorTranslatorManage.h"
#include "shell/LanguageMenu.h"
#include "shell/MainWindow.h"

namespace {
// Problems drawing the text in the font: glyphs missing from every face
// (drawn as boxes), or non-Latin script taken from a face that is neither
// the widget's own nor a Japanese one.
QStringList glyphProblems(const QString& text, const QFont& font)
{
    QStringList out;
    const QStringList japanese = UiFontFallback::japaneseFamilies();
    for (const QString& line : text.split('\n')) {
        QTextLayout layout(line, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        bool japaneseFace = false;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QString family = run.rawFont().familyName();
            japaneseFace = japaneseFace || japanese.contains(family);
            if (run.glyphIndexes().contains(0))
                out << QStringLiteral("\"%1\": missing glyphs in %2").arg(line, family);
        }
        const bool latinOnly = std::all_of(line.begin(), line.end(),
                                           [](QChar c) { return c.unicode() < 0x2000; });
        if (!latinOnly && !japaneseFace)
            out << QStringLiteral("\"%1\": no Japanese face among the runs").arg(line);
    }
    return out;
}

// The option menu's "Language" submenu while the option menu is open.
LanguageMenu* openLanguageMenu()
{
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? popup->findChild<LanguageMenu*>("language_menu") : nullptr;
}
}  // namespace

class TestShellLanguages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void optionMenuSwitchesTheOpenWindow();
    void textsFit_data();
    void textsFit();
    void japaneseDrawsRealGlyphs();

private:
    template <typename T> T* child(const char* name) { return requireChild<T>(window, name); }
    void switchTo(const QString& code);

    MainWindow* window = nullptr;
};

void TestShellLanguages::initTestCase()
{
    AppLook::install();
    QVERIFY(VantorTranslatorManage::instance()->setLanguage(QString()));
    window = new MainWindow;
    // The smallest window the user can make is where texts are tightest.
    window->resize(window->minimumSize());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestShellLanguages::cleanupTestCase()
{
    delete window;
}

void TestShellLanguages::switchTo(const QString& code)
{
    QVERIFY(VantorTranslatorManage::instance()->setLanguage(code));
    const QString home = QCoreApplication::translate("MainWindow", "Home");
    // Qt delivers the change to the window as a posted event; deliver it
    // now, as "Home" reads the same in some languages.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QTRY_COMPARE(child<QPushButton>("menuHomeBtn")->text(), home);
}

void TestShellLanguages::optionMenuSwitchesTheOpenWindow()
{
    switchTo(QString());
    auto* tileTitle = window->findChild<QLabel*>("label_1");
    QVERIFY(tileTitle);
    QCOMPARE(tileTitle->text(), QStringLiteral("Remove Video Watermark"));

    // Choose Deutsch through the real option menu, as a user would.
    bool chosen = false;
    QTimer::singleShot(300, this, [&] {
        LanguageMenu* menu = openLanguageMenu();
        if (!menu)
            return;
        for (QAction* a : menu->actions()) {
            if (a->text() == QLatin1String("Deutsch")) {
                a->trigger();
                chosen = true;
            }
        }
        QApplication::activePopupWidget()->close();
    });
    QTest::mouseClick(child<QPushButton>("optionBtn"), Qt::LeftButton);
    QVERIFY(chosen);

    QCOMPARE(VantorTranslatorManage::instance()->currentLanguage(), QStringLiteral("de"));
    const QString german = QCoreApplication::translate("HomePage", "Remove Video Watermark");
    QVERIFY(german != QLatin1String("Remove Video Watermark"));
    // The navigation, the home tiles and the code-set tooltips, without a restart.
    QTRY_COMPARE(tileTitle->text(), german);
    QCOMPARE(child<QPushButton>("menuHomeBtn")->text(),
             QCoreApplication::translate("MainWindow", "Home"));
    QCOMPARE(child<QPushButton>("menuRemoveBtn")->text(),
             QCoreApplication::translate("MainWindow", "Remove Video\nWatermark"));
    QVERIFY(child<QPushButton>("minBtn")->toolTip().contains(
        QCoreApplication::translate("MainWindow", "Minimize")));
    // Kept for the next start, and shown as the current one next time.
    QCOMPARE(SettingsDatabase::instance()->getValue(LanguageChoice::kSettingsKey),
             QStringLiteral("de"));
    QCOMPARE(LanguageChoice::startupCode(), QStringLiteral("de"));
    LanguageMenu again;
    for (QAction* a : again.actions())
        QCOMPARE(a->isChecked(), a->text() == QLatin1String("Deutsch"));
    QCOMPARE(again.title(), QCoreApplication::translate("LanguageMenu", "Language"));
}

void TestShellLanguages::textsFit_data()
{
    QTest::addColumn<QString>("code");
    for (const QString& code : VantorTranslatorManage::instance()->supportedLanguages())
        QTest::newRow(qPrintable(code)) << code;
}

void TestShellLanguages::textsFit()
{
    QFETCH(QString, code);
    switchTo(code);
    // Layouts settle on later events; wait for them rather than a fixed time.
    QStringList clipped;
    QTRY_VERIFY2((clipped = TextFit::clipped(window)).isEmpty(), qPrintable(clipped.join('\n')));
    const QString shots = qEnvironmentVariable("PLUMORA_SHOTS_DIR");
    if (!shots.isEmpty())
        window->grab().save(shots + "/home-" + code + ".png");
}

void TestShellLanguages::japaneseDrawsRealGlyphs()
{
    switchTo("ja");
    QStringList problems;
    int japaneseTexts = 0;
    const auto widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            text = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w))
            text = l->text();
        if (!w->isVisible() || text.isEmpty())
            continue;
        w->ensurePolished();
        japaneseTexts += text.contains(QChar(0x30DB)) || text.contains(QChar(0x900F));  // ホ, 透
        problems << glyphProblems(text, w->font());
    }
    // The home button and the tile titles at least.
    QVERIFY(japaneseTexts >= 2);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

PLUMORA_TEST_MAIN_WITH_HOME(TestShellLanguages, QApplication)
#include "tst_shell_languages.moc"
