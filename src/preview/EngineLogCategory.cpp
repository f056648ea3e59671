/*
 * Puts the engine's log lines into the lcEngine category by level, with only warnings shown by
 * default; installEngineLog sets the engine's sink.
 */
#include "EngineLogCategory.h"

#include "player/EngineLog.h"

#include <mutex>

Q_LOGGING_CATEGORY(lcEngine, "plumora.engine", QtWarningMsg)

namespace {

void toCategory(EngineLog::Level level, const char* text)
{
    switch (level) {
    case EngineLog::Debug:
        // Passing the text through "%s" keeps any percent sign in it from being read as a format.
        qCDebug(lcEngine, "%s", text);
        break;
    case EngineLog::Info:
        qCInfo(lcEngine, "%s", text);
        break;
    case EngineLog::Warning:
        qCWarning(lcEngine, "%s", text);
        break;
    }
}

} // namespace

void installEngineLog()
{
    // call_once makes repeated or concurrent calls set the sink only once.
    static std::once_flag once;
    std::call_once(once, [] { EngineLog::setSink(&toCategory); });
}
