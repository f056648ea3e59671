/*
 * Formats each line with printf rules into a 512-byte buffer, cutting longer text, and passes it
 * to the most recently installed sink. Without a sink nothing is formatted.
 */
#include "EngineLog.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace {
std::atomic<EngineLog::Sink> gSink{nullptr}; // written by setSink, read by every logging thread
}

void EngineLog::setSink(Sink sink)
{
    gSink.store(sink);
}

void EngineLog::write(Level level, const char* format, ...)
{
    const Sink sink = gSink.load();
    if (!sink)
        return;
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    sink(level, text);
}
