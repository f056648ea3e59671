#pragma once
#include <QLoggingCategory>

// "plumora.engine": the playback engine's lines, debug and info off unless
// enabled (QT_LOGGING_RULES="plumora.engine.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcEngine)

// Routes the engine's plain log into the category; once is enough.
void installEngineLog();
