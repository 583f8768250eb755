#pragma once
#include <string_view>

// Reads an integer the way the C library's atoi does (leading blanks, an optional sign, then the digits up to
// the first non-digit; no digits gives 0), but saturates at the int range instead of overflowing. Every integer
// the game reads from text (stored strings, CSV cells) goes through here.
int textToInt(std::string_view text);
