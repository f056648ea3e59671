#pragma once

// Something that shows translated texts and sets them again when the
// language changes. Registers itself with the translator manager for its
// whole life.
class LanguageNotify
{
public:
    LanguageNotify();
    virtual ~LanguageNotify();
    LanguageNotify(const LanguageNotify&) = delete;
    LanguageNotify& operator=(const LanguageNotify&) = delete;

    // Sets every visible text again through the translation lookup.
    virtual void onLanguageChanged() = 0;
};
