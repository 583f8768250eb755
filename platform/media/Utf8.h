#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

// One character of a UTF-8 text: its code point and where its bytes are.
struct Utf8Char {
    char32_t codePoint;
    size_t offset;
    size_t length;
};

// Splits a text into characters. A malformed or truncated sequence counts as one U+FFFD per bad byte, so
// every byte belongs to exactly one character and slicing at character boundaries never cuts a sequence.
std::vector<Utf8Char> decodeUtf8(std::string_view text);

// Hangul, kana, CJK ideographs and their punctuation and full-width forms: characters a Latin font lacks
// and between which a line may break without a space.
bool isCjk(char32_t codePoint);

}  // namespace engine
