// The download library's progress record, read back at the start of a task:
// a damaged or hostile one must be refused whole, and one that is accepted
// must describe a plan the transfer can follow.
#include "FuzzCheck.h"
#include "TaskPlan.h"

#include <cstdint>
#include <string>

using fetchkit::Range;
using fetchkit::TaskPlan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The url the record must be for: its own first url line, so the rest of
    // the record gets checked too.
    std::string expected;
    const size_t at = text.find("\nurl ");
    if (at != std::string::npos) {
        const size_t end = text.find('\n', at + 5);
        expected = text.substr(at + 5, end == std::string::npos ? std::string::npos : end - at - 5);
    }
    TaskPlan plan;
    plan.url = "untouched";
    if (!plan.parse(text, expected)) {
        FUZZ_CHECK(!plan.known && plan.url == "untouched" && plan.ranges.empty());
        return 0;
    }
    FUZZ_CHECK(plan.known && plan.url == expected && !plan.fetchUrl.empty());
    FUZZ_CHECK(plan.total >= 0 && plan.total <= TaskPlan::kMaxTotal);
    FUZZ_CHECK(plan.tag.size() == TaskPlan::kTagSize);
    FUZZ_CHECK(!plan.ranges.empty() && plan.ranges.size() <= TaskPlan::kMaxRanges);
    int64_t next = 0;
    for (const Range& r : plan.ranges) {
        FUZZ_CHECK(r.start == next && r.end >= r.start && r.end <= plan.total);
        FUZZ_CHECK(r.done >= 0 && r.done <= r.length());
        next = r.end;
    }
    FUZZ_CHECK(next == plan.total);
    FUZZ_CHECK(plan.doneBytes() >= 0 && plan.doneBytes() <= plan.total);

    // What is written back reads back the same.
    TaskPlan again;
    FUZZ_CHECK(again.parse(plan.serialize(), expected));
    FUZZ_CHECK(again.serialize() == plan.serialize());
    return 0;
}
