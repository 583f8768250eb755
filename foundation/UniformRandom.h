#pragma once
#include <cstdlib>

// The uniform non-negative random integers of the effect helpers. They share the C rand, so one srand makes
// every random choice of the game repeatable.
inline int uniformRandomInt() { return std::rand(); }
