/*
 * Goes through the lines of the species table and the price table and reports each rule they
 * break, changing nothing in them. Each check gathers its problems in a Findings and hands the
 * list over at the end, so one bad cell does not hide the next. Row checks work on fields cut by
 * GameManager::split, and a row with too few fields is reported once and its columns left unread
 * by the column rules. logProblems then writes the list out.
 */
#include "animals/CatalogueTables.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include "foundation/GameManager.h"
#include "foundation/TextToInt.h"
#include "platform/base/Log.h"
#include "platform/store/FileUtils.h"

namespace catalogue {
namespace {

// field() returns a reference, so its empty answer needs an object that outlives the call.
const std::string kEmpty;

// A column past the end reads as empty, so short rows can be asked too. The result refers into the
// given vector and lasts no longer than it; the column must not be negative.
const std::string& field(const std::vector<std::string>& fields, int column) {
    return column < static_cast<int>(fields.size()) ? fields[column] : kEmpty;
}

bool isWholeNumber(const std::string& text, bool allowMinus) {
    size_t i = allowMinus && !text.empty() && text[0] == '-' ? 1 : 0;
    // Catches both the empty text and a lone "-".
    if (i == text.size()) return false;
    for (; i < text.size(); ++i) {
        // isdigit is defined for unsigned char values and EOF; the cast keeps bytes above 127 from
        // arriving as negative numbers.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

// The lines were cut at "\r\n", so either character still inside one stood alone in the file. A
// file with bare "\n" endings arrives as one long line.
bool hasStrayLineBreak(const std::string& line) { return line.find_first_of("\r\n") != std::string::npos; }

bool endsWith(const std::string& text, const std::string& tail) {
    // The length test comes first, as the unsigned subtraction would wrap round for a text shorter
    // than the tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

class Findings {
public:
    void add(int line, std::string text) { problems_.push_back({line, std::move(text)}); }
    // A number column: whole, and at least `minimum`.
    void number(int line, const std::vector<std::string>& fields, int column, int minimum, bool allowEmpty) {
        const std::string& text = field(fields, column);
        if (text.empty() && allowEmpty) return;
        // A minus sign is accepted just where the minimum is negative: with -100, "-20" passes and
        // "-120" is too small, while with 0 "-20" is already no whole number. The form is tested
        // first, so textToInt gets plain digits here.
        if (!isWholeNumber(text, minimum < 0) || textToInt(text) < minimum) {
            add(line, "column " + std::to_string(column) + " \"" + text + "\" is not a whole number of at least " +
                          std::to_string(minimum));
        }
    }
    // Moves the list out, so it is called once, as the last step of a check.
    std::vector<TableProblem> take() { return std::move(problems_); }

private:
    std::vector<TableProblem> problems_;
};

void checkLineBreaks(Findings& findings, const std::vector<std::string>& lines) {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (hasStrayLineBreak(lines[i])) {
            findings.add(static_cast<int>(i), "a bare line feed or carriage return: lines must end in \"\\r\\n\"");
        }
    }
}

// The map is shared by the rows of one table and holds each species number with the line it was
// first seen on.
void checkSpeciesRow(Findings& findings, int line, const std::vector<std::string>& fields,
                     std::map<std::string, int>& numbers) {
    // The last column read is 18, so 19 fields are needed; more are accepted. A short row returns
    // before its number enters the map.
    if (static_cast<int>(fields.size()) < kAnimalFields) {
        findings.add(line, std::to_string(fields.size()) + " fields, a species row needs " +
                               std::to_string(kAnimalFields) + ": the columns fall out of step");
        return;
    }
    const std::string& number = field(fields, COL_NUMBER);
    findings.number(line, fields, COL_NUMBER, 0, false);
    // emplace keeps the existing entry, so a third repeat still names the first line. Numbers are
    // compared as text: "7" and "07" count as different.
    if (auto [it, fresh] = numbers.emplace(number, line); !fresh) {
        findings.add(line, "species number " + number + " repeats line " + std::to_string(it->second));
    }
    static const std::array<std::string, 4> kClasses = {"normal", "rare", "unique", "limited"};
    const std::string& speciesClass = field(fields, COL_CLASS);
    if (std::find(kClasses.begin(), kClasses.end(), speciesClass) == kClasses.end()) {
        findings.add(line, "class \"" + speciesClass + "\" is none of normal, rare, unique, limited");
    }
    if (field(fields, COL_NAME).empty()) findings.add(line, "no name key");
    findings.number(line, fields, COL_BONUS, -100, false);
    findings.number(line, fields, COL_LIFE_PERCENT, 1, false);
    // Compared just when both cells are whole numbers, or a malformed cell would be reported
    // twice. A life percent of 120 wants a bonus of 20, and 80 wants -20.
    if (isWholeNumber(field(fields, COL_BONUS), true) && isWholeNumber(field(fields, COL_LIFE_PERCENT), false) &&
        textToInt(field(fields, COL_BONUS)) != textToInt(field(fields, COL_LIFE_PERCENT)) - 100) {
        findings.add(line, "the shown bonus (column 8) is not the life percent (column 9) less 100");
    }
    // Both needs may be left empty, unlike the columns above.
    findings.number(line, fields, COL_NEED_TREE_LEVEL, 0, true);
    findings.number(line, fields, COL_NEED_ANIMALS, 0, true);

    const std::string& scale = field(fields, COL_SPINE_SCALE);
    // The length test rejects a lone "%" and keeps back() off an empty text. The last test turns
    // away "0%", which has the right form.
    if (scale.size() < 2 || scale.back() != '%' || !isWholeNumber(scale.substr(0, scale.size() - 1), false) ||
        textToInt(scale) < 1) {
        findings.add(line, "scale \"" + scale + "\" is not a percentage such as \"80%\"");
    }
    const std::string& atlas = field(fields, COL_SPINE_ATLAS);
    const std::string& json = field(fields, COL_SPINE_JSON);
    if (!endsWith(atlas, ".atlas") || !engine::FileUtils::isSafeResourceName(atlas)) {
        findings.add(line, "atlas \"" + atlas + "\" is not a resource name ending in \".atlas\"");
    }
    if (!engine::FileUtils::isSafeResourceName(json)) {
        findings.add(line, "skeleton \"" + json + "\" is not a resource name");
    }
    // Flight follows the skeleton's name, the bird achievement the atlas's: both must agree.
    if (contains(atlas, "bird") != contains(json, "bird")) {
        findings.add(line, "only one of the atlas and the skeleton names says \"bird\"");
    }
}

}  // namespace

std::vector<TableProblem> checkAnimalTable(const std::vector<std::string>& lines) {
    Findings findings;
    checkLineBreaks(findings, lines);
    std::map<std::string, int> numbers;
    int rows = 0;
    bool normal = false;
    bool rare = false;
    const int count = static_cast<int>(lines.size());
    for (int i = kAnimalHeaderLines; i < count; ++i) {
        if (lines[i].empty()) {
            // The piece after the final "\r\n" only adds an entry past the last species.
            if (i != count - 1) findings.add(i, "a blank line is a species row: the species numbers fall out of step");
            continue;
        }
        const auto fields = GameManager::split(lines[i], ",");
        checkSpeciesRow(findings, i, fields, numbers);
        // Once set, these flags stay set. A row with problems still counts towards the class and
        // the row total, so one bad cell does not also make the table look too short.
        normal = normal || field(fields, COL_CLASS) == "normal";
        rare = rare || field(fields, COL_CLASS) == "rare";
        ++rows;
    }
    if (rows < kMinSpeciesRows) {
        findings.add(-1, std::to_string(rows) + " species rows, at least " + std::to_string(kMinSpeciesRows) +
                             " are needed");
    }
    if (!normal) findings.add(-1, "no \"normal\" species: the normal draw has nothing to pick");
    if (!rare) findings.add(-1, "no \"rare\" species: the rare draws have nothing to pick");
    return findings.take();
}

std::vector<TableProblem> checkPriceTable(const std::vector<std::string>& lines) {
    Findings findings;
    checkLineBreaks(findings, lines);
    const int count = static_cast<int>(lines.size());
    int end = count;
    for (int i = kPriceHeaderLines; i < count; ++i) {
        const auto fields = GameManager::split(lines[i], ",");
        // Asked before the field count, since a blank line ends the table and is no short row.
        if (endsPriceTable(fields)) {
            end = i;
            break;
        }
        if (static_cast<int>(fields.size()) < kPriceFields) {
            findings.add(i, std::to_string(fields.size()) + " fields, a price row needs " +
                                std::to_string(kPriceFields) + ": the price columns fall out of step");
            continue;
        }
        findings.number(i, fields, COL_NORMAL_FACTOR, 1, false);
        findings.number(i, fields, COL_RARE_POINT_PRICE, 1, false);
        findings.number(i, fields, COL_RELIC_POINT_PRICE, 1, false);
    }
    for (int i = end + 1; i < count; ++i) {
        if (!lines[i].empty()) {
            findings.add(i, "ignored: the table ends at the empty first field of line " + std::to_string(end));
        }
    }
    // end is the ending line or the line count. With one header line, 1 or less means no row came
    // before it, which covers an empty file too.
    if (end <= kPriceHeaderLines) findings.add(-1, "no price rows: every purchase is refused");
    return findings.take();
}

void logProblems(const char* fileName, const std::vector<TableProblem>& problems) {
    for (const TableProblem& problem : problems) {
        if (problem.line < 0) {
            engine::log("%s: %s", fileName, engine::printable(problem.text).c_str());
        } else {
            // The text quotes cells of the file, so it goes through printable and is passed as an
            // argument, never as the format: a quoted "80%" must not be taken for a format code.
            engine::log("%s line %d: %s", fileName, problem.line, engine::printable(problem.text).c_str());
        }
    }
}

}  // namespace catalogue
