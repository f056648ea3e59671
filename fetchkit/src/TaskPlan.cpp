/*
 * Tracks a download plan's progress, splits its length into ranges, makes random tags for part
 * files, and turns a plan into a line-based text record and back. serialize and parse are inverses
 * over the fields the record holds. parse builds into a local plan and replaces this one only when
 * every field and range checks out. save writes the record beside the destination through a
 * temporary file; load caps the size read before it calls parse.
 */
#include "TaskPlan.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

namespace fetchkit {

// With an unknown length there is one open-ended range, so this sum is simply the bytes received
// so far.
int64_t TaskPlan::doneBytes() const
{
    int64_t sum = 0;
    for (const Range& r : ranges)
        sum += r.done;
    return sum;
}

bool TaskPlan::complete() const
{
    // An unknown plan or length is never complete, even when every byte that came has been
    // written.
    if (!known || total < 0)
        return false;
    for (const Range& r : ranges) {
        if (!r.complete())
            return false;
    }
    // Each range being complete is not enough on its own; their done counts must also add up to
    // exactly total.
    return doneBytes() == total;
}

void TaskPlan::split(int parts, int64_t minRange)
{
    ranges.clear();
    if (total < 0) {
        // Unknown length: a single open-ended range from offset 0 that nothing can split.
        ranges.push_back(Range{0, -1, 0});
        return;
    }
    int64_t n = parts < 1 ? 1 : parts;
    // Fewer ranges when they would fall below minRange. For example, total 1,000,000 with parts 4
    // and minRange 262144 gives 1,000,000 / 262144 = 3, so three ranges of step 333333. A total
    // below minRange gives one range.
    if (minRange > 0 && total / minRange < n)
        n = total / minRange < 1 ? 1 : total / minRange;
    const int64_t step = total / n;
    for (int64_t i = 0; i < n; ++i) {
        const int64_t start = i * step;
        // The last range runs to total and takes the remainder of the division: here [666666,
        // 1000000).
        const int64_t end = i == n - 1 ? total : start + step;
        ranges.push_back(Range{start, end, 0});
    }
}

namespace {

// A whole decimal number with nothing after it.
bool toInt(const std::string& text, int64_t& out)
{
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // from_chars takes no leading space or '+', so text such as " 12", "+12" or "12x" fails. A
    // leading '-' is accepted, and callers check the sign themselves.
    return ec == std::errc() && ptr == end && !text.empty();
}

bool isTag(const std::string& text)
{
    // Only lowercase hex of the exact length passes, which matches what newTag produces.
    return text.size() == TaskPlan::kTagSize
        && std::all_of(text.begin(), text.end(),
                       [](char ch) { return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f'); });
}

}  // namespace

std::string TaskPlan::newTag()
{
    std::random_device random;
    static const char digits[] = "0123456789abcdef";
    std::string tag;
    while (tag.size() < kTagSize) {
        // Each draw gives eight hex digits, lowest nibble first, so a 32-character tag takes four
        // draws.
        const unsigned value = random();
        for (int i = 0; i < 8 && tag.size() < kTagSize; ++i)
            tag += digits[(value >> (4 * i)) & 0xF];
    }
    return tag;
}

std::string TaskPlan::serialize() const
{
    std::ostringstream out;
    // The first line is a format marker; parse rejects any record whose first line differs from
    // it.
    out << "fetchkit-record 2\n"
        << "url " << url << "\n"
        << "fetch " << fetchUrl << "\n"
        << "total " << total << "\n"
        << "validator " << validator << "\n"
        << "tag " << tag << "\n";
    for (const Range& r : ranges)
        out << "range " << r.start << " " << r.end << " " << r.done << "\n";
    return out.str();
}

bool TaskPlan::parse(const std::string& text, const std::string& expectedUrl)
{
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != "fetchkit-record 2")
        return false;
    // Filled here and copied over *this only at the end, so a rejected record leaves this plan as
    // it was.
    TaskPlan p;
    bool haveTotal = false;
    while (std::getline(in, line)) {
        const size_t sp = line.find(' ');
        const std::string key = line.substr(0, sp);
        // The key is the text before the first space. A line without a space has an empty value,
        // unknown keys are skipped, and a repeated text key keeps its last value.
        const std::string value = sp == std::string::npos ? std::string() : line.substr(sp + 1);
        if (key == "url") {
            p.url = value;
        } else if (key == "fetch") {
            p.fetchUrl = value;
        } else if (key == "validator") {
            p.validator = value;
        } else if (key == "tag") {
            p.tag = value;
        } else if (key == "total") {
            // A second total line rejects the record rather than overriding the first.
            if (haveTotal || !toInt(value, p.total))
                return false;
            haveTotal = true;
        } else if (key == "range") {
            const size_t a = value.find(' ');
            const size_t b = a == std::string::npos ? a : value.find(' ', a + 1);
            Range r;
            // A range line needs exactly three integers. Extra text fails toInt on the last field,
            // and more than kMaxRanges lines reject the record.
            if (b == std::string::npos || p.ranges.size() >= kMaxRanges
                || !toInt(value.substr(0, a), r.start) || !toInt(value.substr(a + 1, b - a - 1), r.end)
                || !toInt(value.substr(b + 1), r.done))
                return false;
            p.ranges.push_back(r);
        }
    }
    // Only a length-checked plan can be continued; anything odd starts over.
    if (p.url != expectedUrl || !haveTotal || p.total < 0 || p.total > kMaxTotal || p.ranges.empty()
        || p.fetchUrl.empty() || !isTag(p.tag))
        return false;
    int64_t expectStart = 0;
    for (const Range& r : p.ranges) {
        // Ranges must tile [0, total) in order with no gap or overlap. For total 100, ranges 0-40
        // and 40-100 pass, but 0-40 and 50-100 fail at the second start.
        if (r.start != expectStart || r.end < r.start || r.end > p.total || r.done < 0
            || r.done > r.end - r.start)
            return false;
        expectStart = r.end;
    }
    if (expectStart != p.total)
        return false;
    // known is set only for a record that passed every check.
    p.known = true;
    *this = p;
    return true;
}

bool TaskPlan::save(const std::string& path) const
{
    // Written aside and renamed, so a crash never leaves half a record.
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out << serialize();
        if (!out.flush())
            return false;
    }
    // The old record goes first because std::rename onto an existing file fails on some platforms.
    std::remove(path.c_str());
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

bool TaskPlan::load(const std::string& path, const std::string& expectedUrl)
{
    // A sound record is a few hundred bytes; a huge file is not one.
    constexpr size_t kMaxRecord = 64 * 1024;
    std::ifstream in(path, std::ios::binary);
    std::string text(kMaxRecord + 1, '\0');
    // Reading kMaxRecord + 1 bytes shows an oversized file: its gcount reaches that size and is
    // rejected below. A short file sets eof, which is fine, but a missing file fails without eof
    // and returns false.
    if (!in.read(&text[0], static_cast<std::streamsize>(text.size())) && !in.eof())
        return false;
    text.resize(static_cast<size_t>(in.gcount()));
    return text.size() <= kMaxRecord && parse(text, expectedUrl);
}

}  // namespace fetchkit
