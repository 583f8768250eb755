/*
 * Stores what nodes send to a canvas instead of drawing it, so tests can inspect it afterwards.
 */
#pragma once
#include <vector>

#include "platform/render/Canvas.h"

namespace engine::testing {

// Keeps every draw call and clip, for tests of what nodes draw.
class RecordingCanvas : public Canvas {
public:
    struct Call {
        const Texture* texture;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        BlendFunc blend;
    };

    void drawTriangles(const Texture* texture, const Vertex* vertices, size_t vertexCount, const int* indices,
                       size_t indexCount, const BlendFunc& blend) override {
        // Vertices and indices are copied, so a call outlives the caller's buffers; the texture is
        // a bare pointer and must stay alive while it is read.
        calls.push_back({texture, {vertices, vertices + vertexCount}, {indices, indices + indexCount}, blend});
    }
    void pushClip(const Rect& worldRect) override { clips.push_back(worldRect); }
    void popClip() override { ++pops; }

    std::vector<Call> calls;
    std::vector<Rect> clips;
    int pops = 0;
};

}  // namespace engine::testing
