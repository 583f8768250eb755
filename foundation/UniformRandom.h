#pragma once
#include <functional>

// The game's one source of uniform non-negative random integers. By default it is the C rand, so one srand makes
// every random choice repeatable; a test may put a scripted sequence in its place (an empty function restores
// the C rand).
int uniformRandomInt();
void setUniformRandomSource(std::function<int()> source);
