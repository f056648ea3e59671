// ffmpeg's "-progress pipe:1" output, for a few source lengths, fed whole and
// in the pieces a pipe might deliver; plus the "hh:mm:ss.xx" times it holds.
#include "FuzzCheck.h"
#include "base/FfmpegProgress.h"

#include <QList>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {
void checkBounds(const FfmpegProgress& p, qint64 durationUs)
{
    FUZZ_CHECK(p.percent() >= -1 && p.percent() <= 100);
    FUZZ_CHECK(p.isEnded() == (p.percent() == 100));
    if (durationUs == 0)
        FUZZ_CHECK(p.isEnded() || p.percent() == -1);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const qint64 durations[] = {0, 1, 3000000, std::numeric_limits<qint64>::max()};
    for (const qint64 durationUs : durations) {
        FfmpegProgress whole(durationUs);
        FUZZ_CHECK(whole.feed(bytes) == (whole.percent() != -1));
        checkBounds(whole, durationUs);

        // Piece lengths of 1 to 16 bytes, taken from the data itself.
        FfmpegProgress pieces(durationUs);
        for (size_t pos = 0; pos < size;) {
            const size_t n = std::min<size_t>(size - pos, data[pos] % 16 + 1);
            const int before = pieces.percent();
            const bool changed = pieces.feed(bytes.mid(int(pos), int(n)));
            FUZZ_CHECK(changed == (pieces.percent() != before));
            FUZZ_CHECK(pieces.percent() >= before);  // the bar never goes back
            checkBounds(pieces, durationUs);
            pos += n;
        }
        FUZZ_CHECK(pieces.percent() == whole.percent());
        FUZZ_CHECK(pieces.isEnded() == whole.isEnded());
    }
    for (const QByteArray& line : bytes.split('\n'))
        FfmpegProgress::timeStrToMillisecond(QString::fromLatin1(line.mid(line.indexOf('=') + 1)));
    return 0;
}
