#pragma once
#include <functional>

#include "platform/base/Geometry.h"

namespace engine {
class Node;
}

// The maker's logo and the data-usage notice, as both the intro and the logo splash open with them, laid out
// upright in `area` (the parent's size): the logo fades in over 1 s in the middle at 4x, stays 1 s, fades out over
// 1 s, waits `holdAfter` seconds and calls `then`; the notice ("data warn" in the language's font, black, 30)
// wraps 20 short of the width and sits near the bottom.
void addMakerLogo(engine::Node* parent, const engine::Size& area, float holdAfter, std::function<void()> then);
