#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class LanguageNotify;
class QTranslator;

// Holds the application's one installed translation, compiled into the
// resources as ":/ts/<code>.qm", and tells the registered listeners when it
// changes. Widgets also get QEvent::LanguageChange from Qt itself.
// GUI thread only.
class VantorTranslatorManage : public QObject
{
    Q_OBJECT
public:
    static VantorTranslatorManage* instance();

    // Loads and installs the translation for the code (empty means English)
    // and calls every listener in registration order. A translation that
    // does not load changes nothing and returns false.
    bool setLanguage(const QString& code);

    void addListener(LanguageNotify* listener);
    void removeListener(LanguageNotify* listener);

    // Code of the last translation that loaded, as it was asked for.
    QString currentLanguage() const { return m_currentLanguage; }
    QStringList supportedLanguages() const { return m_supportedLanguages; }
    // Resource path of the installed translation; empty before the first.
    QString loadedFile() const;
    // File of Qt's own texts (file and colour dialogs, edit menus) installed
    // beside it; empty for English or when the system has none.
    QString qtFile() const;

private:
    VantorTranslatorManage();
    void installQtTexts(const QString& code);

    QTranslator* m_translator = nullptr;
    QTranslator* m_qtTranslator = nullptr;
    QList<LanguageNotify*> m_listeners;
    QString m_currentLanguage;
    const QStringList m_supportedLanguages{"en", "it", "de", "fr", "pt",
                                           "pl", "sv", "es", "nl", "ja"};
};
