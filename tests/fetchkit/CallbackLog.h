#pragma once
#include <mutex>
#include <QVector>
#include <functional>

// Records every report of the download library, from whichever thread it
// comes, for the tests to read on the main thread.
class CallbackLog
{
public:
    enum Kind { Progress, Begin, Done, State };
    struct Event
    {
        Kind kind;
        int id;
        int threadbits = 0;
        int threadIdx = 0;    // Progress, Done
        qint64 total = 0;     // Progress, Begin
        qint64 block = 0;
        qint64 downloaded = 0;
        int code = 0;         // Begin: HTTP status; State: operate code
        bool live = false;
    };

    // Registers the recording callbacks with the library.
    static void install();
    static QVector<Event> events(int id);
    static int count(int id);
    // Waits (serving the event loop) until the task's events satisfy pred.
    static bool waitFor(int id, const std::function<bool(const QVector<Event>&)>& pred,
                        int timeoutMs = 60000);
    static bool waitForDone(int id, int timeoutMs = 60000);
    static bool waitForState(int id, int code, int timeoutMs = 60000);

    static bool has(const QVector<Event>& events, Kind kind, int value);

    // Runs on the reporting thread after each event is recorded, so a test
    // can act from inside a report; an empty function removes it.
    using Hook = std::function<void(const Event&)>;
    static void setHook(Hook hook);

private:
    static void add(const Event& e);
    static std::mutex s_mutex;  // std::mutex, so ThreadSanitizer sees it
    static QVector<Event> s_events;  // under s_mutex
    static Hook s_hook;  // under s_mutex; called outside it
};
