#pragma once
#include <QStringList>

// The interface faces (Open Sans) carry no Japanese glyphs. Naming Japanese
// faces as their substitutes makes kana and kanji come from a Japanese font,
// not from whichever CJK face the system falls back to first (often a
// Chinese one, whose kanji shapes differ) or as empty boxes.
class UiFontFallback
{
public:
    // Call once after the application fonts are loaded.
    static void install();
    // The Japanese faces tried in order; the first one present is used.
    static QStringList japaneseFamilies();
};
