#pragma once
#include <vector>

// The animal ids the store holds, ascending: each id below "KEY_NEXT_ID" (and below the cap the start-up
// restores, HelloWorldScene::MAX_RESTORED_ANIMAL_IDS) whose area or species is stored. A placed animal always
// has both, so an id with neither was never placed; found from the stored keys, such ids cost nothing, however
// high a damaged or edited id count is.
std::vector<int> storedAnimalIds();
