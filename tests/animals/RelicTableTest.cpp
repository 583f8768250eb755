/*
 * Checks how relic.csv becomes the relic table and how its cells read back as numbers, effects and
 * icon paths. A test writes the text, loads it and compares: the loader skips two header lines,
 * splits at CRLF and stops at the first row whose first field is empty. Loading is lenient, and
 * the readers have a fallback for each cell they cannot use. relicRowProblems is stricter and
 * names the column that breaks a rule.
 */
#include <climits>

#include "animals/RelicRowCheck.h"
#include "tests/animals/RelicTestSupport.h"

using relictest::kHeaders;
using relictest::line;
using relictest::relicLine;
using relictest::RelicTest;

namespace {

// One text and the rows it must give; rule says in words what the case is about and is printed
// when it fails.
struct FormatCase {
    const char* rule;
    std::string text;
    std::vector<std::string> keys;  // field 0 of every row loaded
};

// front() needs at least one field in a row, which holds for loaded rows because an empty first
// field ends the table.
std::vector<std::string> keysOf(const HelloWorldScene& world) {
    std::vector<std::string> keys;
    for (const auto& row : world.relicTable) keys.push_back(row.front());
    return keys;
}

TEST_F(RelicTest, LoaderFollowsTheTableFormat) {
    const std::string a = relicLine("A", "0", "1.0");
    const std::string b = relicLine("B", "0", "1.0");
    // Without CRLF the whole third text is one line and is skipped as a header. In the fourth, row
    // A and the blank line are the two headers, so only B is left.
    const std::vector<FormatCase> cases = {
        {"rows after the headers, each ended by CRLF", kHeaders + a + "\r\n" + b + "\r\n", {"A", "B"}},
        {"the last row needs no line end", kHeaders + a + "\r\n" + b, {"A", "B"}},
        {"bare line feeds make one line, a header", "k\nh\n" + a + "\n" + b + "\n", {}},
        {"the headers are skipped whatever they hold", a + "\r\n\r\n" + b + "\r\n", {"B"}},
        {"an empty first field on the third line ends the table", kHeaders + ",x,y\r\n" + a + "\r\n", {}},
        {"a blank line ends the table", kHeaders + a + "\r\n\r\n" + b + "\r\n", {"A"}},
        {"headers only", kHeaders, {}},
        {"an empty file", "", {}},
    };
    for (const FormatCase& c : cases) {
        load(c.text);
        EXPECT_EQ(keysOf(*world), c.keys) << c.rule;
    }
}

TEST_F(RelicTest, MissingTableGivesNoRelics) {
    // A full table is loaded first, so that a count of 0 shows the failed load emptied it.
    loadRows({relicLine("A", "0", "1.0")});
    std::filesystem::remove(dir.file("res/relic.csv"));
    log.lines.clear();
    world->loadRelicCSV();
    EXPECT_EQ(world->getRelicCount(), 0);
    EXPECT_EQ(world->getRelicField(0, 0), "");
    // A missing, empty or damaged table says so, naming the file.
    EXPECT_TRUE(logged("relic.csv: no relic rows; the relic draws have nothing to pick"));
}

TEST_F(RelicTest, QuotedCommasStayInOneFieldWithTheirQuotes) {
    loadRows({line({"A", "\"Old, cracked, drum\"", "icon", "2", "3.5", "7", "", "", "", "", "", "", "", "", "", ""})});
    ASSERT_EQ(world->getRelicCount(), 1);
    // The two commas inside the quotes must not split the field; they would make 18 fields.
    EXPECT_EQ(world->relicTable[0].size(), 16u);
    EXPECT_EQ(world->getRelicField(0, 1), "\"Old, cracked, drum\"");
    EXPECT_EQ(world->getRelicGrade(0), 2);
    EXPECT_EQ(world->getRelicEffectValue(0, RELIC_EFFECT_TAP), 7);
}

TEST_F(RelicTest, ShortRowsLoadAndTheirMissingFieldsReadEmpty) {
    // Eight fields reach column 7, which is effect kind 2, as the effects start at column 5. The
    // 20 there is the last value the row holds.
    loadRows({line({"A", "label", "icon", "1", "2.0", "5", "", "20"})});
    ASSERT_EQ(world->getRelicCount(), 1);
    EXPECT_EQ(world->getRelicEffectValue(0, RELIC_EFFECT_AUTO_TAP_TIME), 20);
    // From kind 3 on the columns are missing, and a missing value is nullopt, not 0.
    for (int kind = RELIC_EFFECT_BIG_TAP; kind < RELIC_EFFECT_KIND_COUNT; ++kind) {
        EXPECT_EQ(world->getRelicEffectValue(0, kind), std::nullopt) << kind;
    }
    EXPECT_EQ(world->getRelicField(0, 15), "");
    EXPECT_TRUE(logged("relic.csv: relic 0 has 8 fields, needs 16"));
}

TEST_F(RelicTest, EachRowIsLoggedFieldByField) {
    loadRows({line({"A", "x", "icon", "0", "1.0", "", "", "", "", "", "", "", "", "", "", "9"})});
    // One line for the row and one for each of its 16 fields, so field n stands on line n + 1.
    ASSERT_EQ(log.lines.size(), 17u);  // a good row logs nothing else
    EXPECT_NE(log.lines[0].find("A."), std::string::npos);
    EXPECT_NE(log.lines[1].find("  A"), std::string::npos);
    EXPECT_NE(log.lines[2].find("  x"), std::string::npos);
    EXPECT_NE(log.lines[16].find("  9"), std::string::npos);
}

TEST_F(RelicTest, ReloadingReplacesTheTable) {
    loadRows({relicLine("A", "0", "1.0"), relicLine("B", "0", "1.0")});
    // The second load must leave C alone, not append it to A and B.
    loadRows({relicLine("C", "0", "1.0")});
    EXPECT_EQ(keysOf(*world), std::vector<std::string>{"C"});
}

TEST_F(RelicTest, NumberColumnsReadAsTheTableDefines) {
    struct Case {
        std::string grade, weight;
        int gradeRead, tenths;
    };
    // Weights read as whole tenths with further digits cut off: 12.3 gives 123 and 7.59 gives 75.
    // Letters after a number are ignored, text without one reads 0, and values too large stop at
    // INT_MAX.
    const std::vector<Case> cases = {
        {"3", "12.3", 3, 123},  {"5", "0.5", 5, 5},      {"3x", "7.59", 3, 75},        {"", "", 0, 0},
        {"x", "abc", 0, 0},     {"99999999999", "1e30", INT_MAX, INT_MAX},             {"-2", "-0.5", -2, -5},
    };
    for (const Case& c : cases) {
        loadRows({relicLine("A", c.grade, c.weight)});
        EXPECT_EQ(world->getRelicGrade(0), c.gradeRead) << c.grade;
        EXPECT_EQ(world->getRelicWeight(0), c.tenths) << c.weight;
    }
}

TEST_F(RelicTest, IconFilesComeOnlyFromPlainStems) {
    loadRows({line({"A", "", "relic_sun", "0", "1"}), line({"B", "", "../../secret", "0", "1"}),
              line({"C", "", "/etc/passwd", "0", "1"}), line({"D", "", "", "0", "1"})});
    EXPECT_EQ(world->getRelicIconFile(0), "res/ui-icons/relic_sun.png");
    // A stem with a path in it, or none at all, gives an empty name, so no icon file is looked for
    // outside the icon folder.
    for (int relic = 1; relic < 4; ++relic) EXPECT_EQ(world->getRelicIconFile(relic), "") << relic;
    EXPECT_TRUE(logged("relic 1 has no usable icon stem \"../../secret\""));
    EXPECT_EQ(world->getRelicIconFile(99), "");
}

TEST_F(RelicTest, ReadsOutsideTheTableGiveEmptyFields) {
    loadRows({relicLine("A", "4", "1.0", {"10"})});
    // With one row of 16 fields, relic 1 and column 16 are the first positions past the end.
    for (auto [relic, column] : {std::pair{-1, 0}, {1, 0}, {INT_MAX, 3}, {0, -1}, {0, 16}, {INT_MIN, -5}}) {
        EXPECT_EQ(world->getRelicField(relic, column), "") << relic << "," << column;
    }
    EXPECT_EQ(world->getRelicGrade(-1), 0);
    EXPECT_EQ(world->getRelicWeight(7), 0);
    // Effect kinds are checked as well: -1 would otherwise land on the weight in column 4.
    EXPECT_EQ(world->getRelicEffectValue(0, -1), std::nullopt);
    EXPECT_EQ(world->getRelicEffectValue(0, RELIC_EFFECT_KIND_COUNT), std::nullopt);
    EXPECT_EQ(world->getRelicEffectValue(1, RELIC_EFFECT_TAP), std::nullopt);
    EXPECT_FALSE(world->isRelicNumber(1));
    EXPECT_TRUE(world->isRelicNumber(0));
}

TEST(RelicRowCheck, NamesEachBrokenRule) {
    // A row that breaks no rule, with an empty, a negative and a positive effect among its cells,
    // so that each of these is shown to be allowed.
    const std::vector<std::string> good = {"A", "any, text", "relic_a", "5", "12.5", "10", "", "-3", "", "", "",
                                           "", "", "", "", "1"};
    EXPECT_TRUE(relicRowProblems(good).empty());
    struct Case {
        int column;
        std::string value;
        std::string problem;
    };
    // Grades run from 0 to 5. A weight takes one decimal at most, and neither a sign nor an
    // exponent. Effects are whole numbers without spaces or a percent sign.
    const std::vector<Case> cases = {
        {0, "", "column 0"},         {2, "", "column 2"},        {2, "a/b", "column 2"},
        {2, "..", "column 2"},       {3, "6", "column 3"},       {3, "x", "column 3"},
        {3, "", "column 3"},         {3, "-1", "column 3"},      {4, "1.25", "column 4"},
        {4, "-1", "column 4"},       {4, "", "column 4"},        {4, "1e3", "column 4"},
        {5, "5%", "column 5"},       {10, "1.5", "column 10"},   {15, " 3", "column 15"},
    };
    for (const Case& c : cases) {
        // Each case spoils one cell in a fresh copy, so exactly one problem must come back.
        std::vector<std::string> row = good;
        row[c.column] = c.value;
        const std::vector<std::string> problems = relicRowProblems(row);
        ASSERT_EQ(problems.size(), 1u) << c.column << " '" << c.value << "'";
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    }
    // Five sound fields and nothing after them: the row is reported once for its length, not once
    // for each missing column.
    std::vector<std::string> shortRow(good.begin(), good.begin() + 5);
    ASSERT_EQ(relicRowProblems(shortRow).size(), 1u);
    EXPECT_EQ(relicRowProblems(shortRow)[0], "has 5 fields, needs 16");
}

}  // namespace
