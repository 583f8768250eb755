#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The process-wide game manager. So far it holds the helpers that need none of its state.
class GameManager {
public:
    // Cuts text at every delimiter: n delimiters give n + 1 fields. At "," only, a double-quoted stretch hides
    // the commas inside it (the quotes stay in the field). An empty delimiter gives the whole text as one field.
    static std::vector<std::string> split(const std::string& text, const std::string& delimiter);

    // "2D", "1D 5H", "1D" or "hh:mm:ss" for a number of seconds.
    static std::string getTimeLeftInString(std::int64_t seconds);
    // The same, but on odd seconds the colons become blanks, so a countdown shown once a second blinks.
    static std::string getTimeLeftInStringHMS(std::int64_t seconds);

    // Evaluates an arithmetic expression: -1 for "" or an unexpected failure, 0 for an expression in error.
    static float getValueForFunction(const std::string& expression);
};
