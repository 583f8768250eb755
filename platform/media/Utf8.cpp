#include "platform/media/Utf8.h"

namespace engine {
namespace {
constexpr char32_t REPLACEMENT = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The character at `at`, or a one-byte replacement when the bytes there do not form a valid sequence
// (overlong forms, surrogates and values past U+10FFFF included).
Utf8Char decodeOne(std::string_view text, size_t at) {
    auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, at, 1};
    size_t length;
    char32_t value;
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        return {REPLACEMENT, at, 1};
    }
    if (at + length > text.size()) return {REPLACEMENT, at, 1};
    for (size_t i = 1; i < length; ++i) {
        auto byte = static_cast<unsigned char>(text[at + i]);
        if (!isContinuation(byte)) return {REPLACEMENT, at, 1};
        value = (value << 6) | (byte & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {REPLACEMENT, at, 1};
    return {value, at, length};
}
}  // namespace

std::vector<Utf8Char> decodeUtf8(std::string_view text) {
    std::vector<Utf8Char> chars;
    chars.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        Utf8Char c = decodeOne(text, at);
        chars.push_back(c);
        at += c.length;
    }
    return chars;
}

bool isCjk(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF)      // Hangul jamo
           || (c >= 0x2E80 && c <= 0x2FDF)   // CJK radicals
           || (c >= 0x3000 && c <= 0x303F)   // CJK symbols and punctuation
           || (c >= 0x3040 && c <= 0x30FF)   // hiragana, katakana
           || (c >= 0x3130 && c <= 0x318F)   // Hangul compatibility jamo
           || (c >= 0x31F0 && c <= 0x31FF)   // katakana extensions
           || (c >= 0x3400 && c <= 0x4DBF)   // ideographs, extension A
           || (c >= 0x4E00 && c <= 0x9FFF)   // unified ideographs
           || (c >= 0xA960 && c <= 0xA97F)   // Hangul jamo extended A
           || (c >= 0xAC00 && c <= 0xD7FF)   // Hangul syllables, jamo extended B
           || (c >= 0xF900 && c <= 0xFAFF)   // compatibility ideographs
           || (c >= 0xFF00 && c <= 0xFFEF)   // half-width and full-width forms
           || (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

}  // namespace engine
