#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace fetchkit {

// One range of the file: [start, end) with `done` bytes of it written.
// end is -1 while the length is unknown.
struct Range
{
    int64_t start = 0;
    int64_t end = -1;
    int64_t done = 0;

    int64_t length() const { return end < 0 ? -1 : end - start; }
    bool complete() const { return end >= 0 && start + done >= end; }
};

// What a task knows about its file once the first answer came: where it is
// fetched from, its length and validator, and how it is split. Kept across
// runs of the task and in the record file beside the destination.
struct TaskPlan
{
    // Limits that keep a damaged record from asking for the absurd.
    static constexpr int64_t kMaxTotal = int64_t(1) << 50;
    static constexpr size_t kMaxRanges = 16;
    // Length of the random tag written after the data in the part file.
    static constexpr size_t kTagSize = 32;

    bool known = false;
    std::string url;         // as given by the caller
    std::string fetchUrl;    // after redirects; ranges are requested here
    int64_t total = -1;      // -1: no length given
    std::string validator;   // ETag, else Last-Modified; empty when neither
    std::vector<Range> ranges;
    // Names the part file this plan was made with (hex, kTagSize characters);
    // the same text follows the data in that file, so a part file that was
    // deleted, replaced or cut short is never taken for it.
    std::string tag;

    int64_t doneBytes() const;
    bool complete() const;
    // Splits [0, total) into at most `parts` ranges of at least minRange bytes.
    void split(int parts, int64_t minRange);

    // A fresh random tag.
    static std::string newTag();

    // The record: plain text, one field a line.
    std::string serialize() const;
    // Takes a record's text; false (and this plan unchanged) when it is
    // damaged, inconsistent or for another url.
    bool parse(const std::string& text, const std::string& expectedUrl);
    bool save(const std::string& path) const;
    bool load(const std::string& path, const std::string& expectedUrl);
};

}  // namespace fetchkit
