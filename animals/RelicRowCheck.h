#pragma once
#include <string>
#include <string_view>
#include <vector>

// The rules a row of "relic.csv" must keep. The loader logs every break; the asset test requires none.
// Columns: 0 key (not empty), 1 free text, 2 icon stem, 3 grade 0 to 5, 4 draw weight in percent (a decimal of
// at most one decimal place, 0 or more), 5 to 15 effect values (whole numbers, or empty for no effect).
std::vector<std::string> relicRowProblems(const std::vector<std::string>& row);

// The highest grade: the most stars a relic shows.
inline constexpr int kMaxRelicGrade = 5;

// Letters, digits, '_', '-' and '.', without "..": a stem that cannot leave the icon folder.
bool isPlainIconStem(std::string_view stem);
