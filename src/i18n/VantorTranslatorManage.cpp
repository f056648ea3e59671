#include "VantorTranslatorManage.h"

#include "LanguageNotify.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QTranslator>

#include <memory>

Q_LOGGING_CATEGORY(lcTranslator, "plumora.i18n", QtWarningMsg)

VantorTranslatorManage* VantorTranslatorManage::instance()
{
    static VantorTranslatorManage* s = new VantorTranslatorManage;
    return s;
}

VantorTranslatorManage::VantorTranslatorManage() : QObject(nullptr) {}

bool VantorTranslatorManage::setLanguage(const QString& code)
{
    const QString file =
        QStringLiteral(":/ts/%1.qm").arg(code.isEmpty() ? QStringLiteral("en") : code);
    // QTranslator::load empties the translator before it reads, so a failed
    // load into the installed one would drop the current language; load into
    // a new one and swap only on success.
    auto next = std::make_unique<QTranslator>();
    if (!next->load(file)) {
        qCDebug(lcTranslator) << "no translation" << file;
        return false;
    }
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
    }
    m_translator = next.release();
    installQtTexts(code);
    QCoreApplication::installTranslator(m_translator);
    m_currentLanguage = code;
    qCDebug(lcTranslator) << "language" << file;

    // A listener may destroy another (or itself) while it re-applies texts.
    const QList<LanguageNotify*> listeners = m_listeners;
    for (LanguageNotify* l : listeners) {
        if (m_listeners.contains(l))
            l->onLanguageChanged();
    }
    return true;
}

void VantorTranslatorManage::addListener(LanguageNotify* listener)
{
    m_listeners.append(listener);
}

void VantorTranslatorManage::removeListener(LanguageNotify* listener)
{
    m_listeners.removeOne(listener);
}

QString VantorTranslatorManage::loadedFile() const
{
    return m_translator ? m_translator->filePath() : QString();
}

void VantorTranslatorManage::installQtTexts(const QString& code)
{
    if (m_qtTranslator) {
        QCoreApplication::removeTranslator(m_qtTranslator);
        delete m_qtTranslator;
        m_qtTranslator = nullptr;
    }
    if (code.isEmpty() || code == QLatin1String("en"))
        return;
    // A package beside the program first, then the system's Qt; the full
    // locale name finds regional files (pt -> pt_BR) and falls back to the
    // language, and older systems only ship the combined qt_<code> file.
    const QString locale = QLocale(code).name();
    const QStringList folders{QCoreApplication::applicationDirPath() + "/translations",
                              QLibraryInfo::location(QLibraryInfo::TranslationsPath)};
    auto next = std::make_unique<QTranslator>();
    for (const QString& base : {QStringLiteral("qtbase_"), QStringLiteral("qt_")}) {
        for (const QString& folder : folders) {
            if (next->load(base + locale, folder)) {
                m_qtTranslator = next.release();
                QCoreApplication::installTranslator(m_qtTranslator);
                qCDebug(lcTranslator) << "Qt texts" << m_qtTranslator->filePath();
                return;
            }
        }
    }
    qCDebug(lcTranslator) << "no Qt texts for" << code;
}

QString VantorTranslatorManage::qtFile() const
{
    return m_qtTranslator ? m_qtTranslator->filePath() : QString();
}
