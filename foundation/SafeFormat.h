#pragma once
#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

// One value for a text format: a whole number or a text.
class FormatArg {
public:
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    FormatArg(T number) : text_(std::to_string(number)) {}
    FormatArg(std::string text) : text_(std::move(text)) {}
    FormatArg(const char* text) : text_(text ? text : "") {}

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// Fills a format that comes from data (the language sheet, tables, the Java side) without ever handing it to
// printf: "%d" and "%s" take the next value in order, "%%" gives "%". Any other % sequence ("%n", "%x",
// "%5d", a lone "%" at the end) and a placeholder left without a value stay in the text as written.
// Values beyond the placeholders are ignored.
std::string safeFormat(std::string_view format, std::initializer_list<FormatArg> args = {});
