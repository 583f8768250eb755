/*
 * Cuts a text into fields from left to right, keeping empty ones.
 */
#include "foundation/GameManager.h"

std::vector<std::string> GameManager::split(const std::string& text, const std::string& delimiter) {
    std::vector<std::string> fields;
    // An empty delimiter would match at pos every time and the loop would never advance.
    if (delimiter.empty()) {
        fields.push_back(text);
        return fields;
    }
    const bool quoteRule = delimiter == ",";
    size_t pos = 0;
    for (;;) {
        size_t found = text.find(delimiter, pos);
        if (found == std::string::npos) break;
        if (quoteRule) {
            const size_t open = text.find('"', pos);
            if (open != std::string::npos && open < found) {
                const size_t close = text.find('"', open + 1);
                if (close != std::string::npos) {
                    // Continues at the first comma behind the closing quote: a,"b,c",d gives a,
                    // "b,c" and d.
                    found = text.find(',', close);
                    if (found == std::string::npos) break;
                }
            }
        }
        fields.push_back(text.substr(pos, found - pos));
        pos = found + delimiter.size();
    }
    // Reached with the rest of the text, which is an empty field after a final delimiter.
    fields.push_back(text.substr(pos));
    return fields;
}
