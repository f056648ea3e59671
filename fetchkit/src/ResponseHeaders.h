#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace fetchkit {

// What a transfer needs from the header lines of one HTTP answer, fed one
// line at a time as they arrive. A status line starts a new answer (after a
// redirect or an interim answer), forgetting the fields of the one before.
struct ResponseHeaders
{
    enum class Line { Status, Field, End, Other };

    bool acceptRanges = false;
    bool hasLocation = false;
    // Content-Range "bytes first-last/total"; -1 for what it does not give.
    int64_t rangeFirst = -1;
    int64_t rangeLast = -1;
    int64_t rangeTotal = -1;
    std::string etag;
    std::string lastModified;

    // The validator that tells whether the file changed.
    const std::string& validator() const { return etag.empty() ? lastModified : etag; }

    // One header line, with or without its line end. End is the empty line
    // after an answer's headers.
    Line feed(const char* data, size_t size);

private:
    void parseContentRange(const std::string& value);
};

}  // namespace fetchkit
