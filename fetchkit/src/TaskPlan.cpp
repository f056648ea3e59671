#include "TaskPlan.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace fetchkit {

int64_t TaskPlan::doneBytes() const
{
    int64_t sum = 0;
    for (const Range& r : ranges)
        sum += r.done;
    return sum;
}

bool TaskPlan::complete() const
{
    if (!known || total < 0)
        return false;
    for (const Range& r : ranges) {
        if (!r.complete())
            return false;
    }
    return doneBytes() == total;
}

void TaskPlan::split(int parts, int64_t minRange)
{
    ranges.clear();
    if (total < 0) {
        ranges.push_back(Range{0, -1, 0});
        return;
    }
    int64_t n = parts < 1 ? 1 : parts;
    if (minRange > 0 && total / minRange < n)
        n = total / minRange < 1 ? 1 : total / minRange;
    const int64_t step = total / n;
    for (int64_t i = 0; i < n; ++i) {
        const int64_t start = i * step;
        const int64_t end = i == n - 1 ? total : start + step;
        ranges.push_back(Range{start, end, 0});
    }
}

bool TaskPlan::save(const std::string& path) const
{
    // Written aside and renamed, so a crash never leaves half a record.
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out << "fetchkit-record 1\n"
            << "url " << url << "\n"
            << "fetch " << fetchUrl << "\n"
            << "total " << total << "\n"
            << "validator " << validator << "\n";
        for (const Range& r : ranges)
            out << "range " << r.start << " " << r.end << " " << r.done << "\n";
        if (!out.flush())
            return false;
    }
    std::remove(path.c_str());
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

bool TaskPlan::load(const std::string& path, const std::string& expectedUrl)
{
    std::ifstream in(path, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line) || line != "fetchkit-record 1")
        return false;
    TaskPlan p;
    bool haveTotal = false;
    while (std::getline(in, line)) {
        const size_t sp = line.find(' ');
        const std::string key = line.substr(0, sp);
        const std::string value = sp == std::string::npos ? std::string() : line.substr(sp + 1);
        if (key == "url") {
            p.url = value;
        } else if (key == "fetch") {
            p.fetchUrl = value;
        } else if (key == "validator") {
            p.validator = value;
        } else if (key == "total") {
            std::istringstream(value) >> p.total;
            haveTotal = true;
        } else if (key == "range") {
            Range r;
            std::istringstream s(value);
            if (!(s >> r.start >> r.end >> r.done))
                return false;
            p.ranges.push_back(r);
        }
    }
    // Only a length-checked plan can be continued; anything odd starts over.
    if (p.url != expectedUrl || !haveTotal || p.total < 0 || p.ranges.empty() || p.fetchUrl.empty())
        return false;
    int64_t expectStart = 0;
    for (const Range& r : p.ranges) {
        if (r.start != expectStart || r.end < r.start || r.done < 0 || r.done > r.end - r.start)
            return false;
        expectStart = r.end;
    }
    if (expectStart != p.total)
        return false;
    p.known = true;
    *this = p;
    return true;
}

}  // namespace fetchkit
