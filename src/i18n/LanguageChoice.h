#pragma once
#include <QByteArray>
#include <QLocale>
#include <QString>

#include <optional>

// Which language the interface starts in and how the user's own choice is
// kept. The choice made in the menu is stored under "ui_language" in the
// settings and wins over the language file, which wins over the system
// locale. Codes are those of VantorTranslatorManage; English is the empty
// code everywhere except in the stored value, where empty means "no choice".
class LanguageChoice
{
public:
    static constexpr const char* kSettingsKey = "ui_language";

    // Pure: the stored choice when it names a supported language, else the
    // code of the language file's first line when there is a file, else the
    // code of the system language (empty when it is not one we ship).
    static QString resolve(const QString& stored, const std::optional<QByteArray>& fileLine,
                           QLocale::Language system);

    // The code to start in, from the settings, the language file and the
    // default locale.
    static QString startupCode();

    // Switches to the language at once and stores it as the user's choice.
    // Returns false (and stores nothing) when the translation does not load.
    static bool choose(const QString& code);

    // The language's name in its own language ("Deutsch", "日本語"); empty
    // for an unknown code.
    static QString nativeName(const QString& code);
    static bool isSupported(const QString& code);

    // Whether the code is the language installed now ("" and "en" are both
    // English).
    static bool isCurrent(const QString& code);
};
