/*
 * Parses box arguments and converts them to frame pixels. parse splits off an optional range at
 * the first '@' and reads it with readRange. It then reads the four comma-separated sides with
 * readNumber, checks area and percent bounds, and writes *out only when every check passed. pixels
 * turns percent sides into pixel edges for one frame, and uprightSize gives the frame size those
 * percents refer to.
 */
#include "BoxArgument.h"

#include <QStringList>

#include <cmath>

namespace {

const char* const kSideNames[] = {"X", "Y", "W", "H"};

// A trailing '%' marks percent, and fractions pass only for percent, so "12.5%" is read and "12.5"
// is refused. *out is written even on failure; parse copies the box out only after every check.
bool readNumber(const QString& text, const char* name, BoxArgument::Number* out, QString* error)
{
    QString digits = text.trimmed();
    out->percent = digits.endsWith(QLatin1Char('%'));
    if (out->percent)
        digits.chop(1);
    bool ok = false;
    out->value = digits.toDouble(&ok);
    if (!ok || digits.isEmpty() || !std::isfinite(out->value)) {
        *error = QStringLiteral("%1 is not a number: \"%2\"").arg(QLatin1String(name), text);
        return false;
    }
    if (!out->percent && out->value != std::floor(out->value)) {
        *error = QStringLiteral("%1 is not a whole number of pixels: \"%2\"").arg(QLatin1String(name), text);
        return false;
    }
    if (out->value < 0) {
        *error = QStringLiteral("%1 is negative: \"%2\"").arg(QLatin1String(name), text);
        return false;
    }
    if (out->percent && out->value > 100) {
        *error = QStringLiteral("%1 is above 100%: \"%2\"").arg(QLatin1String(name), text);
        return false;
    }
    return true;
}

bool readSeconds(const QString& text, double* out)
{
    bool ok = false;
    *out = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(*out);
}

// Splits at the first '-', so a negative start cannot be written, and either side may be left out.
// "2.5-10" gives 2.5 to 10, "3-" gives 3 to the end (-1), "-4" gives 0 to 4, and "5-5" is refused.
bool readRange(const QString& text, BoxArgument* box, QString* error)
{
    const int dash = text.indexOf(QLatin1Char('-'));
    if (dash < 0) {
        *error = QStringLiteral("the time range is not START-END in seconds: \"%1\"").arg(text);
        return false;
    }
    const QString from = text.left(dash).trimmed();
    const QString to = text.mid(dash + 1).trimmed();
    if (from.isEmpty() && to.isEmpty()) {
        *error = QStringLiteral("the time range has neither start nor end");
        return false;
    }
    double start = 0;
    double end = -1;
    if (!from.isEmpty() && !readSeconds(from, &start)) {
        *error = QStringLiteral("the range's start is not a time in seconds: \"%1\"").arg(from);
        return false;
    }
    if (!to.isEmpty() && !readSeconds(to, &end)) {
        *error = QStringLiteral("the range's end is not a time in seconds: \"%1\"").arg(to);
        return false;
    }
    if (!to.isEmpty() && end <= start) {
        *error = QStringLiteral("the range ends before it starts: \"%1\"").arg(text);
        return false;
    }
    box->start = start;
    box->end = end;
    return true;
}

// One edge along a side of `length` pixels.
double edge(const BoxArgument::Number& n, int length)
{
    return n.percent ? n.value * length / 100.0 : n.value;
}

}  // namespace

bool BoxArgument::parse(const QString& text, BoxArgument* out, QString* error, bool rangeAllowed)
{
    BoxArgument box;
    QString rect = text;
    const int at = text.indexOf(QLatin1Char('@'));
    if (at >= 0) {
        if (!rangeAllowed) {
            *error = QStringLiteral("a time range is not allowed here: \"%1\"").arg(text);
            return false;
        }
        if (!readRange(text.mid(at + 1), &box, error))
            return false;
        rect = text.left(at);
    }
    const QStringList parts = rect.split(QLatin1Char(','));
    if (rect.trimmed().isEmpty() || parts.size() != 4) {
        *error = QStringLiteral("a box is four numbers X,Y,W,H: \"%1\"").arg(text);
        return false;
    }
    Number* sides[] = {&box.x, &box.y, &box.w, &box.h};
    for (int i = 0; i < 4; ++i)
        if (!readNumber(parts[i], kSideNames[i], sides[i], error))
            return false;
    if (box.w.value <= 0 || box.h.value <= 0) {
        *error = QStringLiteral("the box has no area (W and H must be above 0): \"%1\"").arg(text);
        return false;
    }
    // Checked only when both numbers of an axis are percent; a box mixing pixels and percent needs
    // the frame size and is not checked.
    if ((box.x.percent && box.w.percent && box.x.value + box.w.value > 100)
        || (box.y.percent && box.h.percent && box.y.value + box.h.value > 100)) {
        *error = QStringLiteral("the box reaches past the frame (X+W or Y+H above 100%): \"%1\"").arg(text);
        return false;
    }
    *out = box;
    return true;
}

QRect BoxArgument::pixels(QSize frame) const
{
    const double left = edge(x, frame.width());
    const double top = edge(y, frame.height());
    // The edges are rounded, not the size. A frame 1001 wide with X=50% and W=50% gives left 500.5
    // rounded to 501 and right 1001, so the width is 500. Rounding the width alone would give 501
    // and run one pixel past the frame.
    const int l = int(std::lround(left));
    const int t = int(std::lround(top));
    const int r = int(std::lround(left + edge(w, frame.width())));
    const int b = int(std::lround(top + edge(h, frame.height())));
    return QRect(l, t, r - l, b - t);
}

QSize BoxArgument::uprightSize(QSize stored, double rotationDegrees)
{
    // Rounds to the nearest quarter turn: 90 or -90 gives an odd quarter and swaps the sides, 180
    // keeps them, and 270 swaps them.
    const long quarter = std::lround(rotationDegrees / 90.0);
    return quarter % 2 ? stored.transposed() : stored;
}
