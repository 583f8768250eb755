#pragma once
#include <string>
#include <string_view>

// Character classes of the expression tokenizer; each is false for the terminator.
bool isMinus(char c);
bool isWhiteSpace(char c);
// The characters that run together into one operator token: "&|<>=+/*%^!".
bool isDelimeter(char c);
bool isNotDelimeter(char c);
bool isAlpha(char c);
bool isDigitDot(char c);
bool isDigit(char c);

// The text with every character upper-cased by the C library (plain ASCII in the C locale).
std::string toupper(std::string_view text);

// n! for a whole number n within the int range (0 gives 1, a negative n is returned unchanged, 171 and
// more give infinity); anything else raises error 400.
double factorial(double value);
// 1, -1 or 0 (also for NaN).
double sign(double value);
