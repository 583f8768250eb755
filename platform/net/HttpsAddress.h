#pragma once
#include <algorithm>
#include <cctype>
#include <string_view>

namespace engine::network {

// Whether an address speaks https (the scheme in any case) and names something after the scheme.
inline bool isHttpsAddress(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    return url.size() > kScheme.size() && std::equal(kScheme.begin(), kScheme.end(), url.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace engine::network
