#pragma once
#include <string>
#include <vector>

// The layout of "animals.csv" and "animalPrice.csv", and the rules their data must keep. Both files are read
// whole and cut into lines at "\r\n"; a line is cut into fields by GameManager::split at ",".
namespace catalogue {

inline constexpr char kAnimalTable[] = "animals.csv";
inline constexpr char kPriceTable[] = "animalPrice.csv";

// "animals.csv": three header lines, then one species per line.
inline constexpr int kAnimalHeaderLines = 3;
enum AnimalColumn {
    COL_NUMBER = 0,
    COL_CLASS = 1,
    COL_NAME = 3,
    COL_BONUS = 8,
    COL_LIFE_PERCENT = 9,
    COL_NEED_TREE_LEVEL = 12,
    COL_NEED_ANIMALS = 13,
    COL_SPINE_SCALE = 15,
    COL_SPINE_ATLAS = 16,
    COL_SPINE_JSON = 18,
};
inline constexpr int kAnimalFields = COL_SPINE_JSON + 1;
// Screens name species up to catalogue index 42 by number.
inline constexpr int kMinSpeciesRows = 43;

// "animalPrice.csv": one header line, then one purchase number per line up to the first line whose field 0
// is empty.
inline constexpr int kPriceHeaderLines = 1;
enum PriceColumn {
    COL_NORMAL_FACTOR = 2,
    COL_RARE_POINT_PRICE = 6,
    COL_RELIC_POINT_PRICE = 7,
};
inline constexpr int kPriceFields = COL_RELIC_POINT_PRICE + 1;
inline bool endsPriceTable(const std::vector<std::string>& fields) { return fields.empty() || fields[0].empty(); }

// One broken rule: the 0-based line of the file, or -1 for the table as a whole.
struct TableProblem {
    int line;
    std::string text;
};

// `lines` is the whole file cut at "\r\n".
std::vector<TableProblem> checkAnimalTable(const std::vector<std::string>& lines);
std::vector<TableProblem> checkPriceTable(const std::vector<std::string>& lines);
// One log line per problem, named after the file.
void logProblems(const char* fileName, const std::vector<TableProblem>& problems);

}  // namespace catalogue
