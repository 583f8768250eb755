#pragma once
#include <initializer_list>
#include <string>

// A language-sheet text filled with whole numbers. The text is data, so it is never a printf format: "%d"
// takes the next number, "%%" gives "%", anything else stays as written.
std::string relicText(const std::string& key, std::initializer_list<int> values);
