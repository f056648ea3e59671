/*
 * Collects every report of the download library into one process-wide list behind a mutex, so
 * tests on the main thread can filter it by task id and poll it. install registers four callbacks.
 * Each callback builds an Event and passes it to add, which appends under the lock and then calls
 * the optional hook once the lock is released. The waiting helpers re-read the filtered list on
 * every poll of QTest::qWaitFor, so they see events that other threads add while the event loop
 * runs.
 */
#include "CallbackLog.h"

#include "fetchkit.h"

#include <QTest>

std::mutex CallbackLog::s_mutex;
QVector<CallbackLog::Event> CallbackLog::s_events;
CallbackLog::Hook CallbackLog::s_hook;

void CallbackLog::add(const Event& e)
{
    // The hook is copied under the lock and called after the lock is released. A hook that calls
    // events or setHook, which both take the non-recursive s_mutex, therefore does not deadlock.
    Hook hook;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        s_events.append(e);
        hook = s_hook;
    }
    if (hook)
        hook(e);
}

void CallbackLog::setHook(Hook hook)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    s_hook = std::move(hook);
}

void CallbackLog::install()
{
    setDownloadingCallback([](int id, int bits, int idx, long long total, long long block,
                              long long downloaded, int) {
        Event e{Progress, id};
        e.threadbits = bits;
        e.threadIdx = idx;
        e.total = total;
        e.block = block;
        e.downloaded = downloaded;
        add(e);
    });
    setDownloadBeginCallback([](int id, int code, long long total, int live) {
        Event e{Begin, id};
        e.code = code;
        e.total = total;
        e.live = live != 0;
        add(e);
    });
    setDownloadDoneCallback([](int id, int idx) {
        Event e{Done, id};
        e.threadIdx = idx;
        add(e);
    });
    setDownloadOperateStateCallback([](int id, int code) {
        Event e{State, id};
        e.code = code;
        add(e);
    });
}

// Returns a copy in recording order, so callers can walk it without holding the lock while other
// threads keep appending.
QVector<CallbackLog::Event> CallbackLog::events(int id)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    QVector<Event> out;
    for (const Event& e : s_events) {
        if (e.id == id)
            out.append(e);
    }
    return out;
}

int CallbackLog::count(int id)
{
    return events(id).size();
}

bool CallbackLog::has(const QVector<Event>& events, Kind kind, int value)
{
    for (const Event& e : events) {
        // For Done the value is matched against threadIdx, so -1 asks for the whole-task end. For
        // every other kind it is matched against code, e.g. has(ev, State, FETCHKIT_STATE_FAILED)
        // or has(ev, Begin, 200).
        if (e.kind == kind && ((kind == Done && e.threadIdx == value) || (kind != Done && e.code == value)))
            return true;
    }
    return false;
}

bool CallbackLog::waitFor(int id, const std::function<bool(const QVector<Event>&)>& pred, int timeoutMs)
{
    // qWaitFor processes events between calls of the predicate and returns false once timeoutMs
    // runs out first.
    return QTest::qWaitFor([&] { return pred(events(id)); }, timeoutMs);
}

bool CallbackLog::waitForDone(int id, int timeoutMs)
{
    return waitFor(id, [](const QVector<Event>& ev) { return has(ev, Done, -1); }, timeoutMs);
}

bool CallbackLog::waitForState(int id, int code, int timeoutMs)
{
    return waitFor(id, [code](const QVector<Event>& ev) { return has(ev, State, code); }, timeoutMs);
}
