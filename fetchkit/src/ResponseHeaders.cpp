/*
 * Parses the header lines of HTTP answers into what a transfer uses: range support, whether a
 * redirect target came, Content-Range bounds, and the ETag and Last-Modified validators. feed
 * strips the line end and resets every field on a status line. Known names fill their field, and
 * Content-Range goes to parseContentRange, which stores its numbers only after the whole value
 * matched one of its forms.
 */
#include "ResponseHeaders.h"

#include <charconv>

namespace fetchkit {

namespace {

// Only a is folded to lowercase, so b must be given in lowercase; both must also have the same
// length.
bool equalsNoCase(const std::string& a, const char* b)
{
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        const char x = a[i] >= 'A' && a[i] <= 'Z' ? char(a[i] - 'A' + 'a') : a[i];
        if (x != b[i])
            return false;
    }
    return i == a.size() && !b[i];
}

// A non-negative decimal number at text[at], moving `at` past it.
bool readNumber(const std::string& text, size_t& at, int64_t& out)
{
    // from_chars alone would accept a leading '-', so this digit check keeps every number
    // non-negative.
    if (at >= text.size() || text[at] < '0' || text[at] > '9')
        return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data() + at, end, out);
    // A number too large for int64_t yields an error here and is refused.
    if (ec != std::errc())
        return false;
    at = static_cast<size_t>(ptr - text.data());
    return true;
}

}  // namespace

ResponseHeaders::Line ResponseHeaders::feed(const char* data, size_t size)
{
    std::string line(data, size);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    if (line.empty())
        return Line::End;
    if (line.compare(0, 5, "HTTP/") == 0) {
        *this = ResponseHeaders();
        return Line::Status;
    }
    const size_t colon = line.find(':');
    if (colon == std::string::npos)
        return Line::Other;
    const std::string name = line.substr(0, colon);
    std::string value = line.substr(colon + 1);
    const size_t first = value.find_first_not_of(" \t");
    value.erase(0, first == std::string::npos ? value.size() : first);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
        value.pop_back();
    // Names match case-insensitively; a line with an unknown name returns Other and changes
    // nothing.
    if (equalsNoCase(name, "accept-ranges"))
        acceptRanges = value.find("bytes") != std::string::npos;
    else if (equalsNoCase(name, "content-range"))
        parseContentRange(value);
    else if (equalsNoCase(name, "etag"))
        etag = value;
    else if (equalsNoCase(name, "last-modified"))
        lastModified = value;
    else if (equalsNoCase(name, "location"))
        hasLocation = true;
    else
        return Line::Other;
    return Line::Field;
}

void ResponseHeaders::parseContentRange(const std::string& value)
{
    // "bytes first-last/total", "bytes first-last/*" or "bytes */total";
    // anything else leaves all three unknown, which the transfer refuses.
    rangeFirst = rangeLast = rangeTotal = -1;
    if (value.compare(0, 6, "bytes ") != 0)
        return;
    size_t at = 6;
    int64_t first = -1, last = -1, total = -1;
    if (at < value.size() && value[at] == '*') {
        ++at;
    } else {
        if (!readNumber(value, at, first) || at >= value.size() || value[at] != '-')
            return;
        ++at;
        if (!readNumber(value, at, last) || last < first)
            return;
    }
    if (at >= value.size() || value[at] != '/')
        return;
    ++at;
    if (at < value.size() && value[at] == '*')
        ++at;
    else if (!readNumber(value, at, total) || (last >= 0 && last >= total))
        return;
    if (at != value.size() || (first < 0 && total < 0))
        return;
    rangeFirst = first;
    rangeLast = last;
    rangeTotal = total;
}

}  // namespace fetchkit
