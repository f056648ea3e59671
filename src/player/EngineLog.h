#pragma once

// The engine's log, kept free of Qt: lines go to one process-wide sink that
// the application installs (the UI routes them to its logging category).
// Without a sink nothing is written.
namespace EngineLog {

enum Level { Debug = 0, Info = 1, Warning = 2 };
using Sink = void (*)(Level level, const char* text);

// Any thread; the sink is called on the thread that logs.
void setSink(Sink sink);
void write(Level level, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;

} // namespace EngineLog
