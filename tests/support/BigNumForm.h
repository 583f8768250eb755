#pragma once
#include <string>

#include "foundation/BigNum.h"

// Why a number is not in normal form, or "" when it is: groups within -999..999, one sign throughout,
// no zero top group unless the number is the single group 0.
inline std::string normalFormFault(const BigNum& n) {
    const auto& g = n.groups;
    if (g.empty()) return "no groups";
    for (auto v : g) {
        if (v < -999 || v > 999) return "group " + std::to_string(v) + " out of range";
    }
    if (g.size() > 1 && g.back() == 0) return "zero top group";
    for (auto v : g) {
        if ((g.back() > 0 && v < 0) || (g.back() < 0 && v > 0)) return "mixed signs";
    }
    return "";
}
