/*
 * Measures recorded draw calls, so tests can compare a drawn area with an expected one without
 * fixing how the shape is cut into triangles.
 */
#pragma once
#include <cmath>

#include "tests/platform/RecordingCanvas.h"

namespace scenetest {

// The summed area of a call's triangles (world units); overlaps count twice.
inline float triangleArea(const engine::testing::RecordingCanvas::Call& call) {
    float sum = 0;
    // An empty list or an incomplete last triple adds nothing.
    for (size_t i = 0; i + 2 < call.indices.size(); i += 3) {
        const engine::Vec2& a = call.vertices[call.indices[i]].position;
        const engine::Vec2& b = call.vertices[call.indices[i + 1]].position;
        const engine::Vec2& c = call.vertices[call.indices[i + 2]].position;
        // The absolute value makes the winding irrelevant; otherwise triangles of opposite winding
        // would cancel out.
        sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return sum;
}

inline size_t triangleCount(const engine::testing::RecordingCanvas::Call& call) { return call.indices.size() / 3; }

}  // namespace scenetest
