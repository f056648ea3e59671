#pragma once
#include <QString>

// Dotted decimal versions ("1.0.10") compared part by part.
class Version
{
public:
    // True when `candidate` is newer than `reference`: both split at "." into
    // the same number of parts, compared from the left as decimal integers
    // (a part that is not a number counts as 0). Different part counts or an
    // empty version never count as newer, so 1.0.2.0 is not newer than 1.0.1.
    static bool isNewer(const QString& candidate, const QString& reference);
    // The running application's version.
    static QString current();
};
