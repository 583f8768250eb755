#pragma once
#include <algorithm>
#include <cctype>
#include <string_view>

namespace engine {

// Whether a file name ends in `extension` (given in lower case, with its dot), in any letter case.
inline bool hasFileExtension(std::string_view name, std::string_view extension) {
    return name.size() >= extension.size() &&
           std::equal(extension.begin(), extension.end(), name.end() - static_cast<std::ptrdiff_t>(extension.size()),
                      [](char lower, char c) { return std::tolower(static_cast<unsigned char>(c)) == lower; });
}

}  // namespace engine
