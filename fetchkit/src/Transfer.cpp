/*
 * Runs one pass of a task's download on its worker thread. prepareFile keeps the part file only if
 * its trailing tag matches the plan; otherwise it starts the plan over. run then adds either one
 * probe connection or one per unfinished range to the task's multi handle, and loops through
 * performing, handling finished connections, adding ranges queued by decidePlan, reporting, and
 * saving the record. The curl callbacks check each answer once, then write its bytes at their file
 * offsets. fail keeps the first failure, and finalize strips the tag and renames the part file to
 * the destination.
 */
#include "Transfer.h"

#include "ResponseHeaders.h"
#include "Task.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>

namespace fetchkit {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Its address is curl's write, header and private data, so it must not move; m_connections holds
// it through unique_ptr for that reason.
struct Transfer::Connection
{
    Transfer* owner = nullptr;
    CURL* easy = nullptr;
    int range = 0;
    bool probe = false;       // fresh task: asks for everything, no Range
    int64_t requested = 0;    // first file offset asked for
    int64_t pos = 0;          // next file offset to write
    int64_t skip = 0;         // bytes of the answer before `requested`
    bool checked = false;     // the answer's status and range were accepted
    bool filled = false;      // the range is full; the rest is cut off on purpose
    bool active = true;
    ResponseHeaders headers;  // of the latest answer (a redirect starts a new one)
};

Transfer::Transfer(Task& task, const TransferSettings& settings)
    : m_task(task), m_plan(task.plan()), m_settings(settings)
{
}

Transfer::~Transfer()
{
    // The multi handle belongs to the task and outlives the run; only the easy handles are
    // released here.
    for (auto& c : m_connections) {
        curl_multi_remove_handle(m_task.multi(), c->easy);
        curl_easy_cleanup(c->easy);
    }
}

Transfer::Outcome Transfer::run()
{
    if (!prepareFile())
        return m_failed ? m_failure : Outcome::Failed;
    if (!m_plan.known) {
        // A fresh plan sends one probe as range 0. The other ranges are added only after its
        // answer gives the length.
        addConnection(0, true);
    } else {
        for (size_t i = 0; i < m_plan.ranges.size(); ++i) {
            if (!m_plan.ranges[i].complete())
                addConnection(static_cast<int>(i), false);
        }
    }
    m_lastReport = m_lastSave = Clock::now();
    CURLM* multi = m_task.multi();
    while (!m_failed && m_task.stopRequested() == Task::Stop::None) {
        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg != CURLMSG_DONE)
                continue;
            Connection* c = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &c);
            // CURLINFO_PRIVATE returns the Connection that addConnection stored.
            finishConnection(*c, msg->data.result);
        }
        // Ranges queued by decidePlan inside a callback are added here, after the messages have
        // been read.
        for (int range : m_pendingRanges)
            addConnection(range, false);
        m_pendingRanges.clear();
        if (m_failed)
            break;
        if (m_task.stopRequested() != Task::Stop::None)
            break;
        if (std::none_of(m_connections.begin(), m_connections.end(),
                         [](const auto& c) { return c->active; }))
            return finalize();
        report(false);
        // Saved at most once a second, and only with a known length, since a length-less download
        // is never resumed.
        if (m_plan.known && m_plan.total >= 0 && Clock::now() - m_lastSave > std::chrono::seconds(1)) {
            m_task.saveRecord();
            m_lastSave = Clock::now();
        }
        // Woken at once by curl_multi_wakeup when a caller asks to stop.
        curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
    return m_failed ? m_failure : Outcome::Stopped;
}

bool Transfer::prepareFile()
{
    std::error_code ec;
    if (fs::is_directory(m_task.destination(), ec)) {
        // A directory at the destination gives Changed, which tells the caller the download can
        // never finish.
        fail(Outcome::Changed);  // can never be completed; nothing is kept
        return false;
    }
    // A length-less answer cannot be continued; such a task starts over. So
    // does one whose part file is not the one the plan was made with: the
    // ranges it calls done would be someone else's bytes, or holes.
    bool fresh = !m_plan.known || m_plan.total < 0;
    if (!fresh) {
        std::string tag(TaskPlan::kTagSize, '\0');
        // The part file must be exactly total + kTagSize bytes, with the plan's tag right after
        // the data. For total 1000 that means size 1032 and the tag read at offset 1000.
        fresh = !m_file.open(m_task.partPath(), PartFile::Mode::Existing)
            || m_file.size() != m_plan.total + static_cast<int64_t>(tag.size())
            || !m_file.readAt(&tag[0], tag.size(), m_plan.total) || tag != m_plan.tag;
    }
    if (fresh) {
        m_plan = TaskPlan();
        // Only the url survives; known is false again, so run sends a probe.
        m_plan.url = m_task.url();
        return m_file.open(m_task.partPath(), PartFile::Mode::Fresh);
    }
    return true;
}

bool Transfer::addConnection(int range, bool probe)
{
    auto c = std::make_unique<Connection>();
    c->owner = this;
    c->range = range;
    c->probe = probe;
    CURL* e = curl_easy_init();
    if (!e) {
        // Failing to create an easy handle fails the whole run, not just this range.
        fail(Outcome::Failed);
        return false;
    }
    c->easy = e;
    // The probe uses the caller's url; ranges use fetchUrl, where the probe's redirects ended.
    curl_easy_setopt(e, CURLOPT_URL, (probe ? m_plan.url : m_plan.fetchUrl).c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
#ifdef _WIN32
    curl_easy_setopt(e, CURLOPT_SSL_OPTIONS, static_cast<long>(CURLSSLOPT_NATIVE_CA));
#endif
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, m_settings.connectSeconds);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, m_settings.stallSeconds);
    curl_easy_setopt(e, CURLOPT_BUFFERSIZE, 256L * 1024);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "fetchkit/1.0");
    // Always set, so proxy variables of the environment never apply.
    curl_easy_setopt(e, CURLOPT_PROXY, m_settings.proxy.c_str());
    if (!m_settings.proxyCredentials.empty())
        curl_easy_setopt(e, CURLOPT_PROXYUSERPWD, m_settings.proxyCredentials.c_str());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::onWrite);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, c.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, c.get());
    curl_easy_setopt(e, CURLOPT_PRIVATE, c.get());
    if (!probe) {
        const Range& r = m_plan.ranges[range];
        // Resumes after the bytes already written. Range [0, 1000) with done 300 asks for
        // "300-999"; an open end asks for "300-".
        c->requested = c->pos = r.start + r.done;
        std::string spec = std::to_string(c->requested) + "-";
        if (r.end >= 0)
            spec += std::to_string(r.end - 1);
        curl_easy_setopt(e, CURLOPT_RANGE, spec.c_str());
    }
    curl_multi_add_handle(m_task.multi(), e);
    m_connections.push_back(std::move(c));
    return true;
}

size_t Transfer::onHeader(char* data, size_t size, size_t count, void* user)
{
    auto& c = *static_cast<Connection*>(user);
    const size_t n = size * count;
    // Each header line is fed in. At the end of an answer's headers, a rejection returns 0, so
    // curl aborts with a write error, and fail() has already set the outcome.
    if (c.headers.feed(data, n) == ResponseHeaders::Line::End) {
        // End of an answer's headers. Redirects that will be followed and
        // interim or proxy answers (no status yet) are not the answer.
        long status = 0;
        curl_easy_getinfo(c.easy, CURLINFO_RESPONSE_CODE, &status);
        const bool redirect = status >= 300 && status < 400 && c.headers.hasLocation;
        if (status >= 200 && !redirect && !c.checked && !c.owner->check(c))
            return 0;
    }
    return n;
}

size_t Transfer::onWrite(char* data, size_t size, size_t count, void* user)
{
    auto& c = *static_cast<Connection*>(user);
    Transfer& t = *c.owner;
    const size_t n = size * count;
    // Returning 0 aborts this answer at once when the run has failed or a stop was asked.
    if (t.m_failed || t.m_task.stopRequested() != Task::Stop::None)
        return 0;
    // check runs once per answer, at whichever comes first: the end of headers or the first body
    // bytes.
    if (!c.checked && !t.check(c))
        return 0;
    Range& r = t.m_plan.ranges[c.range];
    size_t used = 0;
    // Drops the bytes before the requested offset. A 200 answer to a request for "300-" skips its
    // first 300 bytes.
    if (c.skip > 0) {
        used = static_cast<size_t>(std::min<int64_t>(c.skip, static_cast<int64_t>(n)));
        c.skip -= static_cast<int64_t>(used);
        if (used == n)
            return n;
    }
    const int64_t room = r.end < 0 ? std::numeric_limits<int64_t>::max() : r.end - c.pos;
    // Returning fewer bytes than given ends the answer; finishConnection accepts that write error
    // because filled is set.
    if (room <= 0) {
        c.filled = true;
        return used;  // short: ends this answer, the range is full
    }
    // Never writes past the range. With end 1000, pos 990 and a 50-byte chunk, 10 bytes are
    // written and the range is filled.
    const size_t write = static_cast<size_t>(std::min<int64_t>(room, static_cast<int64_t>(n - used)));
    if (!t.m_file.writeAt(data + used, write, c.pos)) {
        t.fail(Outcome::Failed);
        return 0;
    }
    c.pos += static_cast<int64_t>(write);
    // done comes from the absolute position, so it stays right across skips and resumed runs.
    r.done = c.pos - r.start;
    if (r.end >= 0 && c.pos >= r.end)
        c.filled = true;
    return used + write;
}

bool Transfer::check(Connection& c)
{
    long status = 0;
    curl_easy_getinfo(c.easy, CURLINFO_RESPONSE_CODE, &status);
    if (c.probe) {
        // A probe asked for everything, so any status but 200, 206 included, is an error.
        if (status != 200) {
            httpError(status);
            return false;
        }
        decidePlan(c);
        c.checked = true;
        return !m_failed;
    }
    if (status == 206) {
        const ResponseHeaders& h = c.headers;
        // The answer must start at or before the requested offset and cover it. Asked for 300, an
        // answer of 200-999 gives skip 100.
        if (h.rangeFirst < 0 || h.rangeFirst > c.requested || h.rangeLast < c.requested) {
            fail(Outcome::Failed);  // not the bytes asked for
            return false;
        }
        if (m_plan.total >= 0 && h.rangeTotal >= 0 && h.rangeTotal != m_plan.total) {
            fail(Outcome::Changed);
            return false;
        }
        c.skip = c.requested - h.rangeFirst;
    } else if (status == 200) {
        // Ranges refused: the whole file comes again; the part before ours is skipped.
        curl_off_t length = -1;
        curl_easy_getinfo(c.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (m_plan.total >= 0 && length >= 0 && length != m_plan.total) {
            fail(Outcome::Changed);
            return false;
        }
        c.skip = c.requested;
    } else {
        httpError(status);
        return false;
    }
    const std::string& v = c.headers.validator();
    // A mismatch counts only when both the plan and the answer carry a validator.
    if (!m_plan.validator.empty() && !v.empty() && v != m_plan.validator) {
        fail(Outcome::Changed);
        return false;
    }
    // The started report goes out once per run, at the first accepted answer.
    if (!m_begun) {
        m_begun = true;
        if (m_task.mayReport())
            Reports::started(m_task.id(), static_cast<int>(status), m_plan.total);
    }
    c.checked = true;
    return true;
}

void Transfer::decidePlan(Connection& c)
{
    char* effective = nullptr;
    curl_easy_getinfo(c.easy, CURLINFO_EFFECTIVE_URL, &effective);
    curl_off_t length = -1;
    curl_easy_getinfo(c.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // Lengths beyond kMaxTotal are refused, the same cap that parse applies to records.
    if (length > TaskPlan::kMaxTotal) {
        fail(Outcome::Failed);
        return;
    }
    m_plan.fetchUrl = effective ? effective : m_plan.url;
    m_plan.total = length;
    m_plan.validator = c.headers.validator();
    // A threadbits of 0 or less means four connections.
    const int wanted = m_task.threadbits() > 0 ? m_task.threadbits() : 4;
    // Only a positive length with accepted ranges is split; anything else is a single range served
    // by the probe.
    m_plan.split(length > 0 && c.headers.acceptRanges ? wanted : 1, kMinRange);
    m_plan.known = true;
    // The probe becomes range 0. Its requested and pos are 0, so it writes from the file's start
    // like any other range.
    c.range = 0;
    if (length >= 0) {
        // The tag after the data names this part file; it goes at the end.
        m_plan.tag = TaskPlan::newTag();
        // The file gets its full size plus the tag at once, so each range writes at its own offset
        // and prepareFile can later check the tag.
        if (!m_file.resize(length + static_cast<int64_t>(m_plan.tag.size()))
            || !m_file.writeAt(m_plan.tag.data(), m_plan.tag.size(), length)) {
            fail(Outcome::Failed);
            return;
        }
    }
    m_begun = true;
    if (m_task.mayReport())
        Reports::started(m_task.id(), 200, length);
    // The other ranges wait in m_pendingRanges until run adds them after this callback returns.
    for (size_t i = 1; i < m_plan.ranges.size(); ++i)
        m_pendingRanges.push_back(static_cast<int>(i));
    if (length >= 0)
        m_task.saveRecord();
}

void Transfer::httpError(long status)
{
    // An error before any started report still gets one, carrying the error status.
    if (!m_begun) {
        m_begun = true;
        if (m_task.mayReport())
            Reports::started(m_task.id(), static_cast<int>(status), m_plan.total);
    }
    fail(Outcome::Failed);
}

void Transfer::finishConnection(Connection& c, int result)
{
    c.active = false;
    // After a failure or a stop request, the connection's result is not judged.
    if (m_failed || m_task.stopRequested() != Task::Stop::None)
        return;
    // A write error counts as a normal end only when onWrite cut off a range that was full.
    const bool ended = result == CURLE_OK || (result == CURLE_WRITE_ERROR && c.filled);
    if (!ended) {
        fail(Outcome::Failed);
        return;
    }
    if (!c.checked && !check(c))
        return;  // an answer without a body: an error status, or an empty file
    const Range& r = m_plan.ranges[c.range];
    // A range with a known end must be full. An open-ended one needs a clean CURLE_OK, since its
    // size cannot be checked.
    if (r.end >= 0 ? !r.complete() : result != CURLE_OK) {
        fail(Outcome::Failed);  // the answer ended before the range did
        return;
    }
    if (r.end < 0)
        m_liveComplete = true;
    if (m_task.mayReport())
        Reports::finished(m_task.id(), c.range);
}

void Transfer::fail(Outcome outcome)
{
    // Only the first failure is kept; later ones cannot override it, for example Changed with
    // Failed.
    if (!m_failed) {
        m_failed = true;
        m_failure = outcome;
    }
}

void Transfer::report(bool force)
{
    if (!m_plan.known)
        return;
    const auto now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - m_lastReport).count();
    // Reports are throttled to one per 0.1 s unless forced.
    if (!force && seconds < 0.1)
        return;
    m_lastReport = now;
    const int parts = static_cast<int>(m_plan.ranges.size());
    // -1 marks a range not reported yet; its first delta is 0, so resumed bytes do not count as
    // speed.
    m_reportedDone.resize(m_plan.ranges.size(), -1);
    const int64_t total = m_plan.total < 0 ? 0 : m_plan.total;
    int64_t sum = 0, sumDelta = 0;
    for (int i = 0; i < parts && m_task.mayReport(); ++i) {
        const Range& r = m_plan.ranges[i];
        const int64_t before = m_reportedDone[i] < 0 ? r.done : m_reportedDone[i];
        const int64_t delta = r.done - before;
        // Bytes since the last report over the seconds elapsed: 1,000,000 more bytes after 0.5 s
        // gives 2,000,000 per second.
        const int64_t speed = seconds > 0 ? static_cast<int64_t>(delta / seconds) : 0;
        Reports::progress(m_task.id(), parts, i, total, r.length() < 0 ? 0 : r.length(), r.done, speed);
        m_reportedDone[i] = r.done;
        sum += r.done;
        sumDelta += delta;
    }
    const int64_t speed = seconds > 0 ? static_cast<int64_t>(sumDelta / seconds) : 0;
    // The summary line uses part index -1, with the whole length and total speed.
    if (m_task.mayReport())
        Reports::progress(m_task.id(), parts, -1, total, total, sum, speed);
}

Transfer::Outcome Transfer::finalize()
{
    report(true);
    // A report callback may have asked to stop. Then nothing is finalized, and the part file and
    // record stay.
    if (m_task.stopRequested() != Task::Stop::None)
        return Outcome::Stopped;  // stopped from within that report
    if (m_plan.total >= 0) {
        // Every byte is in: the tag after the data goes.
        if (!m_plan.complete() || !m_file.resize(m_plan.total) || m_file.size() != m_plan.total)
            return Outcome::Failed;
    } else if (!m_liveComplete) {
        return Outcome::Failed;
    }
    // Closed before the rename so the part file is not held open while it moves.
    m_file.close();
    const std::string part = m_task.partPath();
    std::error_code ec;
    fs::rename(part, m_task.destination(), ec);
    if (ec)
        return Outcome::Failed;
    // With the file in place, the record has nothing more to resume.
    std::remove(m_task.recordPath().c_str());
    return Outcome::Done;
}

}  // namespace fetchkit
