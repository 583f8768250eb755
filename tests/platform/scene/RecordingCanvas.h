/*
 * Copies what is drawn on it into a list, in drawing order, so a test can inspect it after the
 * caller's arrays are gone. Clip calls are accepted and dropped, so recorded triangles keep their
 * unclipped size.
 */
#pragma once
#include <cmath>
#include <vector>

#include "platform/render/Canvas.h"

namespace scenetest {

// Keeps every triangle batch drawn on it, for checking what nodes emit.
class RecordingCanvas : public engine::Canvas {
public:
    struct Batch {
        // Not owned: the texture has to outlive the batch if it is to be read through this
        // pointer.
        const engine::Texture* texture;
        std::vector<engine::Vertex> vertices;
        std::vector<int> indices;
        engine::BlendFunc blend;

        size_t triangleCount() const { return indices.size() / 3; }
        // The summed area of the triangles (world units); overlaps count twice.
        float area() const {
            float sum = 0;
            // Written as i + 2 < size, so an empty list or an incomplete last triple is skipped
            // without unsigned wrap-around.
            for (size_t i = 0; i + 2 < indices.size(); i += 3) {
                const engine::Vec2& a = vertices[indices[i]].position;
                const engine::Vec2& b = vertices[indices[i + 1]].position;
                const engine::Vec2& c = vertices[indices[i + 2]].position;
                // Half the absolute cross product, so the winding does not matter: (0, 0), (2, 0),
                // (0, 3) gives 6 / 2 = 3.
                sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
            }
            return sum;
        }
    };

    void drawTriangles(const engine::Texture* texture, const engine::Vertex* vertices, size_t vertexCount,
                       const int* indices, size_t indexCount, const engine::BlendFunc& blend) override {
        batches.push_back({texture, std::vector<engine::Vertex>(vertices, vertices + vertexCount),
                           std::vector<int>(indices, indices + indexCount), blend});
    }
    void pushClip(const engine::Rect&) override {}
    void popClip() override {}

    std::vector<Batch> batches;
};

}  // namespace scenetest
