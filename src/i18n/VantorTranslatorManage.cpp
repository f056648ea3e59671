#include "VantorTranslatorManage.h"

#include "LanguageNotify.h"

#include <QCoreApplication>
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
