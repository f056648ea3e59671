// The header lines of HTTP answers as the download library reads them, fed
// line by line as curl hands them over: the range an answer claims must be
// a possible one, and a new status line must forget the answer before.
#include "FuzzCheck.h"
#include "ResponseHeaders.h"

#include <cstdint>
#include <string>

using fetchkit::ResponseHeaders;

namespace {
void checkRange(const ResponseHeaders& h)
{
    FUZZ_CHECK(h.rangeFirst >= -1 && h.rangeLast >= -1 && h.rangeTotal >= -1);
    FUZZ_CHECK((h.rangeFirst < 0) == (h.rangeLast < 0));
    FUZZ_CHECK(h.rangeLast < 0 || h.rangeLast >= h.rangeFirst);
    FUZZ_CHECK(h.rangeLast < 0 || h.rangeTotal < 0 || h.rangeLast < h.rangeTotal);
    FUZZ_CHECK(&h.validator() == (h.etag.empty() ? &h.lastModified : &h.etag));
}

bool blank(const std::string& line)
{
    return line.find_first_not_of("\r\n") == std::string::npos;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    ResponseHeaders h;
    for (size_t pos = 0; pos < text.size();) {
        const size_t nl = text.find('\n', pos);
        const size_t end = nl == std::string::npos ? text.size() : nl + 1;
        const std::string line = text.substr(pos, end - pos);
        const ResponseHeaders::Line kind = h.feed(line.data(), line.size());
        FUZZ_CHECK((kind == ResponseHeaders::Line::End) == blank(line));
        if (kind == ResponseHeaders::Line::Status) {
            FUZZ_CHECK(!h.acceptRanges && !h.hasLocation && h.rangeFirst == -1 && h.rangeTotal == -1);
            FUZZ_CHECK(h.etag.empty() && h.lastModified.empty());
        }
        checkRange(h);
        pos = end;
    }

    // The input as the value of one Content-Range line, which is either read
    // as a whole or not at all.
    ResponseHeaders single;
    const std::string field = "Content-Range: " + text.substr(0, text.find_first_of("\r\n"));
    single.feed(field.data(), field.size());
    checkRange(single);
    return 0;
}
