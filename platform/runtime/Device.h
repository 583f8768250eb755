#pragma once

namespace engine {

// The device's language, in the platform's numbering.
enum class LanguageType {
    ENGLISH = 0, CHINESE, FRENCH, ITALIAN, GERMAN, SPANISH, DUTCH, RUSSIAN, KOREAN, JAPANESE,
    HUNGARIAN, PORTUGUESE, ARABIC, NORWEGIAN, POLISH, TURKISH, UKRAINIAN, ROMANIAN, BULGARIAN,
};

// Device settings the game reads; a seam, set by the host and tests.
class Device {
public:
    // Defaults to the language of the LANG / LC_ALL environment (English when unknown).
    static LanguageType getLanguage();
    static void setLanguage(LanguageType language);
    static LanguageType languageFromLocale(const char* locale);
};

}  // namespace engine
