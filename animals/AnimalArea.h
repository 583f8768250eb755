#pragma once

// Where an animal id is: the value stored under "KEY_AREA_FOR_ID_%d". Owned means field or protected.
enum AnimalArea {
    AREA_FIELD = 0,
    AREA_PROTECTED = -1,
    AREA_NATURE = -3,
    AREA_HUNTED = -4,
};

// The id of an animal that has no stored id (one put on the field by species): no id search matches it.
constexpr int NO_ANIMAL_ID = -1;

constexpr bool isOwnedArea(int area) { return area == AREA_FIELD || area == AREA_PROTECTED; }
