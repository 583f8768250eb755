#pragma once
#include <string>

#include "economy/LevelBonus.h"

namespace economy {

// The highest level a stored level reads as. The number rules put no ceiling of their own on a level: a price
// gains a group every 102 levels without end, and each level costs one multiply over all of them, so a price
// at level 400,000 takes seconds and one near the int limit never ends. Play stays far below 10,000: each level
// costs 7 % more than the one before, while what the levels pay grows by a linear step and a doubling per 25
// levels (under 3 % a level), so the wait for the next level grows without bound long before; the price there
// is about 10^296.
// The price ladders (the tree's and fourteen plants') are built that high in a few milliseconds each.
constexpr int kHighestLevel = 10000;
// A bonus comes once per 25 levels, so no bonus level goes beyond this (each one is a doubling).
constexpr int kHighestBonusLevel = kHighestLevel / kLevelsPerBonus;

// The int stored under `key` held within 0..highest: a damaged or edited store can hold any int, and a negative
// level would make prices, effects and skills shrink below their first values.
int storedLevel(const std::string& key, int highest = kHighestLevel);

// One log line for each stored level outside its range, naming the key and what it reads as. The start-up
// calls it, so that the reads, which happen every second, stay quiet.
void logStoredLevelsOutOfRange();

}  // namespace economy
