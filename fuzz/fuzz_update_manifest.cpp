// The update manifest as downloaded from the web site, and the version
// comparison its version goes through.
#include "FuzzCheck.h"
#include "base/UpdateManifest.h"
#include "base/Version.h"

#include <QRegularExpression>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray json(reinterpret_cast<const char*>(data), int(size));
    const std::optional<UpdateManifest> m = UpdateManifest::parse(json);
    if (!m)
        return 0;
    FUZZ_CHECK(!m->version.isEmpty());
    FUZZ_CHECK(m->size >= 0);
    // A digest, when one is given, must be exactly 64 lowercase hex characters.
    static const QRegularExpression digest(QStringLiteral("^[0-9a-f]{64}$"));
    FUZZ_CHECK(m->sha256.isEmpty() || digest.match(m->sha256).hasMatch());
    // Whatever version the manifest holds, isNewer must not hold in both directions against fixed
    // strings or the build's own version.
    for (const char* running : {"1.0.1", "1.0.10", "0", PLUMORA_VERSION}) {
        const QString other = QString::fromLatin1(running);
        FUZZ_CHECK(!(Version::isNewer(m->version, other) && Version::isNewer(other, m->version)));
    }
    // Compared with itself, a version must not count as newer.
    FUZZ_CHECK(!Version::isNewer(m->version, m->version));
    return 0;
}
