/*
 * Checks one row of the relic table and returns a message for every rule it breaks, or an empty
 * list when it keeps them all. Small text tests do the work on each field, and relicRowProblems
 * runs them in column order without stopping at the first problem.
 */
#include "animals/RelicRowCheck.h"

#include <cctype>

#include "animals/RelicEffectKind.h"

namespace {
// Five leading columns and the eleven effect kinds.
constexpr int kColumns = 16;

bool allDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        // The cast matters: std::isdigit is undefined for a negative char.
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// One leading sign is allowed, so "-3" and "+5" pass, but a sign alone does not.
bool isWholeNumber(std::string_view text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    return allDigits(text);
}

// The draw keeps tenths of a percent only, so a second decimal place would be dropped without notice.
bool isWeight(std::string_view text) {
    // "12" and "12.5" pass; "12.50", "12." and ".5" do not.
    const size_t point = text.find('.');
    if (point == std::string_view::npos) return allDigits(text);
    const std::string_view fraction = text.substr(point + 1);
    return allDigits(text.substr(0, point)) && fraction.size() == 1 && allDigits(fraction);
}

std::string column(int index) { return "column " + std::to_string(index); }
}  // namespace

bool isPlainIconStem(std::string_view stem) {
    if (stem.empty() || stem.find("..") != std::string_view::npos) return false;
    for (char c : stem) {
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
        if (!plain) return false;
    }
    return true;
}

std::vector<std::string> relicRowProblems(const std::vector<std::string>& row) {
    std::vector<std::string> problems;
    // A field the row lacks reads as empty, so a short row can go through every check without
    // reading past its end.
    const auto field = [&row](int index) -> std::string_view {
        return index < static_cast<int>(row.size()) ? std::string_view(row[index]) : std::string_view();
    };
    if (static_cast<int>(row.size()) < kColumns) {
        problems.push_back("has " + std::to_string(row.size()) + " fields, needs " + std::to_string(kColumns));
    }
    if (field(0).empty()) problems.push_back(column(0) + ": the key is empty");
    if (!isPlainIconStem(field(2))) problems.push_back(column(2) + ": the icon stem is not a plain file name");
    const std::string_view grade = field(3);
    // The order matters: allDigits refuses an empty text before front() is called. The length test
    // refuses "10" and also "05".
    if (!allDigits(grade) || grade.size() > 1 || grade.front() - '0' > kMaxRelicGrade) {
        problems.push_back(column(3) + ": the grade is not 0 to " + std::to_string(kMaxRelicGrade));
    }
    if (!isWeight(field(4))) problems.push_back(column(4) + ": the weight is not a percent with one decimal at most");
    for (int kind = 0; kind < RELIC_EFFECT_KIND_COUNT; ++kind) {
        const int index = 5 + kind;
        const std::string_view value = field(index);
        if (!value.empty() && !isWholeNumber(value)) problems.push_back(column(index) + ": not a whole number");
    }
    return problems;
}
