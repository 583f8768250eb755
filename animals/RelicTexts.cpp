#include "animals/RelicTexts.h"

// Stand-in until the language sheet and its shared formatter reach this branch: the text of a key is the key
// itself, as for a key the sheet lacks, filled by the same rule.
std::string relicText(const std::string& key, std::initializer_list<int> values) {
    std::string out;
    const int* next = values.begin();
    for (size_t i = 0; i < key.size(); ++i) {
        const bool placeholder = key[i] == '%' && i + 1 < key.size();
        if (placeholder && key[i + 1] == '%') {
            out += '%';
            ++i;
        } else if (placeholder && key[i + 1] == 'd' && next != values.end()) {
            out += std::to_string(*next++);
            ++i;
        } else {
            out += key[i];
        }
    }
    return out;
}
