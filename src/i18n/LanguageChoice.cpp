/*
 * Settles the interface language at startup and switches it on request, checking codes against the
 * translator manager's list. English has two spellings: translatorCode turns "en" into the empty
 * code the translator takes, while isSupported, choose and nativeName turn empty into "en" for
 * lookups and the stored setting. startupCode reads the stored setting, the language file's first
 * line and the system language, and resolve picks one.
 */
#include "LanguageChoice.h"

#include "VantorTranslatorManage.h"
#include "app/SettingsDatabase.h"
#include "app/StoragePath.h"
#include "base/LanguageFile.h"

#include <QFile>

namespace {
// The codes as the translator takes them: English is the empty code.
QString translatorCode(const QString& code)
{
    return code == QLatin1String("en") ? QString() : code;
}
}  // namespace

bool LanguageChoice::isSupported(const QString& code)
{
    return VantorTranslatorManage::instance()->supportedLanguages().contains(
        code.isEmpty() ? QStringLiteral("en") : code);
}

QString LanguageChoice::resolve(const QString& stored, const std::optional<QByteArray>& fileLine,
                                QLocale::Language system)
{
    // A stored code not in the supported list is skipped, so the file or system language decides.
    if (!stored.isEmpty() && isSupported(stored))
        return translatorCode(stored);
    // The file's code is returned without an isSupported check.
    if (fileLine)
        return LanguageFile::codeForLine(*fileLine);
    // "nl_NL" -> "nl"; a language we do not ship falls back to English.
    const QString code = QLocale(system).name().section('_', 0, 0);
    return isSupported(code) ? translatorCode(code) : QString();
}

QString LanguageChoice::startupCode()
{
    const QString stored = SettingsDatabase::instance()->getValue(kSettingsKey);
    std::optional<QByteArray> line;
    QFile file(StoragePath::languageFile());
    // A missing or unreadable file leaves line empty, so resolve goes on to the system language.
    if (file.open(QIODevice::ReadOnly))
        line = file.readLine();
    return resolve(stored, line, QLocale().language());
}

bool LanguageChoice::choose(const QString& code)
{
    if (!isSupported(code))
        return false;
    // The setting is written only after the translation loads, so a failed switch stores nothing.
    if (!VantorTranslatorManage::instance()->setLanguage(translatorCode(code)))
        return false;
    SettingsDatabase::instance()->setValue(kSettingsKey,
                                           code.isEmpty() ? QStringLiteral("en") : code);
    return true;
}

bool LanguageChoice::isCurrent(const QString& code)
{
    return translatorCode(VantorTranslatorManage::instance()->currentLanguage())
           == translatorCode(code);
}

QString LanguageChoice::nativeName(const QString& code)
{
    struct Name { const char* code; const char* name; };
    static const Name kNames[] = {
        {"en", "English"}, {"it", "Italiano"}, {"de", "Deutsch"}, {"fr", "Français"},
        {"pt", "Português"}, {"pl", "Polski"}, {"sv", "Svenska"}, {"es", "Español"},
        {"nl", "Nederlands"}, {"ja", "日本語"},
    };
    const QString key = code.isEmpty() ? QStringLiteral("en") : code;
    for (const Name& n : kNames) {
        if (key == QLatin1String(n.code))
            return QString::fromUtf8(n.name);
    }
    return QString();
}
