#pragma once

// The language of the program's texts: Russian, its own, or English from the
// catalogue built out of translations/. The choice is kept in the settings and
// applies at once: installing a catalogue sends every window a LanguageChange.

#include <QString>
#include <optional>

enum class Language
{
    Russian,
    English,
};

// "ru" or "en", as the settings and the command line spell it.
QString LanguageCode(Language language);
std::optional<Language> LanguageOfCode(const QString& code);

// The language kept in the settings; Russian when none is, whatever the locale.
Language SavedLanguage();
void SaveLanguage(Language language);

// Installs the program's catalogue and Qt's own for `language`, in place of
// those of the language before. False when a catalogue is missing.
bool UseLanguage(Language language);
Language LanguageInUse();
