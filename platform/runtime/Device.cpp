/*
 * Picks the device language: one set explicitly wins, otherwise the locale in the environment is
 * matched by its first two letters.
 */
#include "platform/runtime/Device.h"

#include <cstdlib>
#include <cstring>
#include <optional>

namespace engine {
namespace {
std::optional<LanguageType> chosen;
}

LanguageType Device::languageFromLocale(const char* locale) {
    // Covers an unset variable and short names such as "C", which fall back to English.
    if (!locale || std::strlen(locale) < 2) return LanguageType::ENGLISH;
    struct Code { const char* prefix; LanguageType language; };
    static const Code codes[] = {
        {"en", LanguageType::ENGLISH}, {"zh", LanguageType::CHINESE},    {"fr", LanguageType::FRENCH},
        {"it", LanguageType::ITALIAN}, {"de", LanguageType::GERMAN},     {"es", LanguageType::SPANISH},
        {"nl", LanguageType::DUTCH},   {"ru", LanguageType::RUSSIAN},    {"ko", LanguageType::KOREAN},
        {"ja", LanguageType::JAPANESE}, {"hu", LanguageType::HUNGARIAN}, {"pt", LanguageType::PORTUGUESE},
        {"ar", LanguageType::ARABIC},  {"nb", LanguageType::NORWEGIAN},  {"pl", LanguageType::POLISH},
        {"tr", LanguageType::TURKISH}, {"uk", LanguageType::UKRAINIAN},  {"ro", LanguageType::ROMANIAN},
        {"bg", LanguageType::BULGARIAN},
    };
    // Only two characters are compared, case-sensitively: "de_AT.UTF-8" gives GERMAN, while
    // "POSIX" matches nothing.
    for (const Code& c : codes)
        if (std::strncmp(locale, c.prefix, 2) == 0) return c.language;
    return LanguageType::ENGLISH;
}

LanguageType Device::getLanguage() {
    if (chosen) return *chosen;
    const char* locale = std::getenv("LC_ALL");
    // An empty LC_ALL counts as unset, so LANG is consulted.
    if (!locale || !*locale) locale = std::getenv("LANG");
    return languageFromLocale(locale);
}

void Device::setLanguage(LanguageType language) { chosen = language; }

}  // namespace engine
