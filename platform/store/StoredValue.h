#pragma once
#include <string>
#include <unordered_map>
#include <variant>

namespace engine {

// One stored value, remembering the type it was written as. The alternatives' order is the
// "type" column of the store file (0 bool, 1 int, 2 float, 3 double, 4 string): never reorder.
using StoredValue = std::variant<bool, int, float, double, std::string>;
using StoredValues = std::unordered_map<std::string, StoredValue>;

// Reading a value as a type: its own type gives it back exactly; any other converts.
//   to bool:    numbers are true when non-zero; text when it is "true" or its integer reading is non-zero
//   to int:     bool 0/1; floating values truncate toward zero, saturate at the int range, NaN gives 0;
//               text gives its leading integer ("leading digits, else 0", saturating)
//   to float/double: bool 0/1; int converts; text gives its leading decimal number, else 0;
//               a double beyond float's range reads as +-infinity
//   to string:  "true"/"false", decimal integers, the shortest text that reads back the same number
bool toBool(const StoredValue& value);
int toInteger(const StoredValue& value);
float toFloat(const StoredValue& value);
double toDouble(const StoredValue& value);
std::string toString(const StoredValue& value);

// Optional spaces, an optional sign, then digits; 0 when there are none; clamped to the int range.
int parseLeadingInteger(const std::string& text);
// The longest decimal number at the start (C locale, after optional spaces); 0 when there is none.
double parseLeadingDouble(const std::string& text);
// Truncates toward zero, clamped to the int range; NaN gives 0.
int saturatingToInt(double value);
// Rounds to float; out of float's range gives +-infinity.
float narrowToFloat(double value);

}  // namespace engine
