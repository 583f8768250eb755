#include "foundation/SafeFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

struct FormatCase {
    std::string format;
    std::vector<FormatArg> args;
    std::string expected;
};

std::string formatWith(const FormatCase& c) {
    // safeFormat takes an initializer list; spell out the counts the table uses.
    switch (c.args.size()) {
        case 0: return safeFormat(c.format);
        case 1: return safeFormat(c.format, {c.args[0]});
        case 2: return safeFormat(c.format, {c.args[0], c.args[1]});
        default: return safeFormat(c.format, {c.args[0], c.args[1], c.args[2]});
    }
}

TEST(SafeFormat, FillsOnlyTheExpectedPlaceholders) {
    const std::vector<FormatCase> cases = {
        {"Get %d gems", {5}, "Get 5 gems"},
        {"%s +7", {"Animal limit raised"}, "Animal limit raised +7"},
        {"Life per tap +%d%%\\nLife per second +%d%%", {10, 20}, "Life per tap +10%\\nLife per second +20%"},
        {"%s (%d/%d)", {"Watch videos", 3, 5}, "Watch videos (3/5)"},
        {"100%%", {}, "100%"},
        {"%d", {INT_MIN}, "-2147483648"},
        {"%d", {-7LL}, "-7"},
        // Whatever else follows a % is text, never a conversion: nothing is read or written through it.
        {"%n%x%p%5d%02d%ld%c", {1, 2, 3}, "%n%x%p%5d%02d%ld%c"},
        {"50% off %d", {3}, "50% off 3"},
        {"ends with %", {}, "ends with %"},
        {"%%d stays %d", {4}, "%d stays 4"},
        // Too few values: the placeholders without one stay as written.
        {"%s got %d gems", {"Mia"}, "Mia got %d gems"},
        {"%d and %d", {}, "%d and %d"},
        // More values than placeholders: the rest are ignored.
        {"only %d", {1, 2, 3}, "only 1"},
        // A value fills the next placeholder whatever its letter.
        {"%d / %s", {"a", 9}, "a / 9"},
        {"", {1}, ""},
        {"한국어 %d개 · 日本語 %s", {3, "テキスト"}, "한국어 3개 · 日本語 テキスト"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(formatWith(c), c.expected) << "format: " << c.format;
}

TEST(SafeFormat, ANullTextIsEmpty) {
    const char* none = nullptr;
    EXPECT_EQ(safeFormat("[%s]", {none}), "[]");
}

}  // namespace
