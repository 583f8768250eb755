/*
 * Checks the validators of the species table and the price table by giving them lines built in
 * memory, with no file or scene involved. The builders at the top make tables that pass, and each
 * test breaks one thing and compares the problems reported. A problem carries a zero-based line
 * number, or -1 when it concerns the table as a whole. Lists are mostly matched with ElementsAre,
 * so an extra problem fails a test just as a missing one does.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "animals/CatalogueTables.h"
#include "foundation/GameManager.h"

namespace {

using catalogue::TableProblem;

// A valid species row for catalogue index i.
std::vector<std::string> speciesFields(int i) {
    // All fields start empty, and those not set below stay so; an empty optional column counts as
    // valid.
    std::vector<std::string> f(catalogue::kAnimalFields);
    f[catalogue::COL_NUMBER] = std::to_string(i + 1);
    // Every third species is rare, so a table of full size holds both classes, as the table rules
    // demand.
    f[catalogue::COL_CLASS] = i % 3 ? "normal" : "rare";
    f[catalogue::COL_NAME] = "species_" + std::to_string(i);
    // The shown bonus and the life percent belong together: 5 goes with 105. Changing one alone is
    // reported as a disagreement.
    f[catalogue::COL_BONUS] = "5";
    f[catalogue::COL_LIFE_PERCENT] = "105";
    f[catalogue::COL_NEED_TREE_LEVEL] = "";
    f[catalogue::COL_NEED_ANIMALS] = "2";
    f[catalogue::COL_SPINE_SCALE] = "80%";
    // The atlas and skeleton names must both be bird names or both not be, so neither contains
    // "bird" here.
    f[catalogue::COL_SPINE_ATLAS] = "walker_" + std::to_string(i) + ".atlas";
    f[catalogue::COL_SPINE_JSON] = "walker_" + std::to_string(i) + ".json.txt";
    return f;
}

// Nothing is quoted on the way. A field that holds a comma has to bring its own quotes.
std::string join(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + fields[i];
    return line;
}

// Three headers, `rows` species and the empty piece after the final CRLF.
std::vector<std::string> animalLines(int rows = catalogue::kMinSpeciesRows) {
    // The default table has 3 headers, 43 rows and the final empty piece: 47 lines, numbered 0 to
    // 46.
    std::vector<std::string> lines = {"number,class", "types", "notes"};
    for (int i = 0; i < rows; ++i) lines.push_back(join(speciesFields(i)));
    lines.push_back("");
    return lines;
}

std::vector<std::string> priceLines(int rows = 5) {
    std::vector<std::string> lines = {"purchase,note,normal,,,,rare,relic"};
    // Eight fields, of which columns 2, 6 and 7 hold the normal, rare and relic prices. With a
    // single header, row n stands on line n + 1.
    for (int n = 0; n < rows; ++n) lines.push_back(std::to_string(n + 1) + ",,2,,,,10,5");
    lines.push_back("");
    return lines;
}

// Joins line number and text into one string, so that one matcher can check both, as in "3: column
// 2 ...".
std::vector<std::string> texts(const std::vector<TableProblem>& problems) {
    std::vector<std::string> out;
    for (const auto& p : problems) out.push_back(std::to_string(p.line) + ": " + p.text);
    return out;
}

// The other tests rest on this one: only when the unbroken tables give no problems can a reported
// problem be put down to the change a test made.
TEST(CatalogueTablesTest, ValidTablesHaveNoProblems) {
    EXPECT_THAT(texts(catalogue::checkAnimalTable(animalLines())), testing::IsEmpty());
    EXPECT_THAT(texts(catalogue::checkPriceTable(priceLines())), testing::IsEmpty());
}

// One way to spoil a valid row: mutate edits its fields in place, and problem is a part of the
// text expected back.
struct RowCase {
    const char* name;
    std::function<void(std::vector<std::string>&)> mutate;
    const char* problem;
};

// Each broken rule in row 5 (file line 8) gives one problem naming that line.
TEST(CatalogueTablesTest, EachBrokenSpeciesRuleIsReportedOnItsLine) {
    const std::vector<RowCase> cases = {
        {"short row", [](auto& f) { f.resize(12); }, "12 fields, a species row needs 19"},
        {"unknown class", [](auto& f) { f[1] = "Rare"; }, "class \"Rare\""},
        {"repeated number", [](auto& f) { f[0] = "1"; }, "species number 1 repeats line 3"},
        {"non-numeric number", [](auto& f) { f[0] = "x1"; }, "column 0 \"x1\" is not a whole number"},
        {"no name", [](auto& f) { f[3] = ""; }, "no name key"},
        {"decimal life", [](auto& f) { f[9] = "1.5"; }, "column 9 \"1.5\""},
        {"zero life wipes income", [](auto& f) { f[8] = "-100"; f[9] = "0"; }, "column 9 \"0\""},
        {"bonus disagrees", [](auto& f) { f[8] = "15"; }, "the shown bonus (column 8)"},
        {"negative tree level", [](auto& f) { f[12] = "-2"; }, "column 12 \"-2\""},
        {"text field count", [](auto& f) { f[13] = "three"; }, "column 13 \"three\""},
        {"scale without percent", [](auto& f) { f[15] = "80"; }, "scale \"80\""},
        {"scale not a number", [](auto& f) { f[15] = "x%"; }, "scale \"x%\""},
        {"atlas suffix", [](auto& f) { f[16] = "walker.png"; }, "atlas \"walker.png\""},
        {"atlas outside the root", [](auto& f) { f[16] = "../walker.atlas"; }, "atlas \"../walker.atlas\""},
        {"absolute skeleton", [](auto& f) { f[18] = "/etc/walker.json.txt"; }, "skeleton \"/etc/walker.json.txt\""},
        {"no skeleton", [](auto& f) { f[18] = ""; }, "skeleton \"\""},
        {"bird in one name only", [](auto& f) { f[16] = "bird_crane.atlas"; }, "only one of the atlas"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new table for each case, so that no change carries over into the next.
        auto lines = animalLines();
        auto fields = speciesFields(5);
        c.mutate(fields);
        lines[8] = join(fields);
        // A single matcher inside ElementsAre also demands that there is exactly one problem.
        EXPECT_THAT(texts(catalogue::checkAnimalTable(lines)), testing::ElementsAre(testing::StartsWith("8: ")));
        EXPECT_THAT(texts(catalogue::checkAnimalTable(lines)),
                    testing::ElementsAre(testing::HasSubstr(c.problem)));
    }
}

TEST(CatalogueTablesTest, LineRulesOfTheSpeciesTable) {
    auto blank = animalLines();
    blank.insert(blank.begin() + 10, "");
    EXPECT_THAT(texts(catalogue::checkAnimalTable(blank)),
                testing::ElementsAre(testing::StartsWith("10: a blank line is a species row")));

    // Trailing blank lines stand between no two rows, but only the last piece is free.
    auto trailing = animalLines();
    // The piece at index 46 was the free last one. With another behind it, it counts as a blank
    // line, and the new last piece is free instead.
    trailing.push_back("");
    EXPECT_THAT(texts(catalogue::checkAnimalTable(trailing)), testing::ElementsAre(testing::StartsWith("46: ")));

    // An LF-only file is one header line: the line feed and the missing rows are both named.
    std::string lfText;
    for (const auto& line : animalLines()) lfText += line + "\n";
    EXPECT_THAT(texts(catalogue::checkAnimalTable(GameManager::split(lfText, "\r\n"))),
                testing::ElementsAre(testing::StartsWith("0: a bare line feed"), testing::HasSubstr("0 species rows"),
                                     testing::HasSubstr("no \"normal\""), testing::HasSubstr("no \"rare\"")));

    auto mixed = animalLines();
    // Contains and not ElementsAre: the line feed also ends up inside the row's last field, so
    // further problems on that line are allowed.
    mixed[20] += "\n";
    EXPECT_THAT(texts(catalogue::checkAnimalTable(mixed)), testing::Contains(testing::StartsWith("20: a bare line feed")));
}

TEST(CatalogueTablesTest, TableRulesOfTheSpeciesTable) {
    // One row under the minimum. The count belongs to no single line, hence -1.
    EXPECT_THAT(texts(catalogue::checkAnimalTable(animalLines(42))),
                testing::ElementsAre("-1: 42 species rows, at least 43 are needed"));

    auto onlyNormal = animalLines();
    // Starts behind the three headers and stops before the final empty piece, which has no class
    // field to change.
    for (size_t i = 3; i + 1 < onlyNormal.size(); ++i) {
        auto f = GameManager::split(onlyNormal[i], ",");
        f[1] = "normal";
        onlyNormal[i] = join(f);
    }
    EXPECT_THAT(texts(catalogue::checkAnimalTable(onlyNormal)),
                testing::ElementsAre(testing::HasSubstr("no \"rare\" species")));
}

TEST(CatalogueTablesTest, QuotedCommasStayInOneField) {
    auto lines = animalLines();
    auto f = speciesFields(7);
    f[3] = "\"species_fox, red\"";
    lines[10] = join(f);
    EXPECT_THAT(texts(catalogue::checkAnimalTable(lines)), testing::IsEmpty());
}

TEST(CatalogueTablesTest, PriceTableRules) {
    auto shortRow = priceLines();
    // Three fields do not reach columns 6 and 7, so the rare and relic columns would receive one
    // entry fewer than the normal one.
    shortRow[2] = "2,,3";
    EXPECT_THAT(texts(catalogue::checkPriceTable(shortRow)),
                testing::ElementsAre("2: 3 fields, a price row needs 8: the price columns fall out of step"));

    // A factor of 0 would make every later animal free.
    auto zero = priceLines();
    zero[3] = "3,,0,,,,10,5";
    EXPECT_THAT(texts(catalogue::checkPriceTable(zero)),
                testing::ElementsAre("3: column 2 \"0\" is not a whole number of at least 1"));

    auto stopped = priceLines();
    stopped.insert(stopped.begin() + 3, "");
    EXPECT_THAT(texts(catalogue::checkPriceTable(stopped)),
                testing::ElementsAre(testing::StartsWith("4: ignored: the table ends"),
                                     testing::StartsWith("5: ignored: the table ends"),
                                     testing::StartsWith("6: ignored: the table ends at the empty first field of line 3")));

    EXPECT_THAT(texts(catalogue::checkPriceTable(priceLines(0))),
                testing::ElementsAre("-1: no price rows: every purchase is refused"));
    // A single empty line, without even a header, gives the same answer as a header with no rows.
    EXPECT_THAT(texts(catalogue::checkPriceTable({""})),
                testing::ElementsAre("-1: no price rows: every purchase is refused"));

    std::string lfText;
    for (const auto& line : priceLines()) lfText += line + "\n";
    EXPECT_THAT(texts(catalogue::checkPriceTable(GameManager::split(lfText, "\r\n"))),
                testing::ElementsAre(testing::StartsWith("0: a bare line feed"), testing::HasSubstr("no price rows")));
}

}  // namespace
