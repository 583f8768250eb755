#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// RGBA pixels, 4 bytes each, straight alpha, row 0 at the top. What text and render textures produce
// for the renderer to upload.
struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4
    // Bumped by the owner whenever the pixels change, so a renderer knows its copy is stale.
    std::uint64_t version = 0;
    // Whatever the renderer keeps for these pixels (an uploaded texture); dropped with the buffer.
    mutable std::shared_ptr<void> rendererData;

    PixelBuffer() = default;
    PixelBuffer(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4) {}
    bool empty() const { return width <= 0 || height <= 0; }
    std::uint8_t* pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4]; }
    const std::uint8_t* pixel(int x, int y) const {
        return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    }
};

}  // namespace engine
