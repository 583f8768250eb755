#include "platform/render/TextureTexels.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/base/Log.h"
#include "platform/media/Texture.h"

namespace engine::texturetexels {
namespace {

std::uint64_t frame = 0;

bool allOpaque(const std::uint8_t* rgba, size_t bytes) {
    for (size_t i = 3; i < bytes; i += 4)
        if (rgba[i] != 255) return false;
    return true;
}

struct Stretch {
    PixelRect source;
    int width = 0, height = 0;
    std::uint64_t lastAsked = 0;
    std::vector<std::uint8_t> pixels;  // made on the second frame in a row
    TexelSource texels;
};

struct Kept {
    std::uint64_t version = 0;  // of the texture when `texels` was read (or found empty)
    bool usable = false;
    TexelSource texels;
    std::vector<Stretch> stretches;
};

Kept& keptFor(const Texture& texture) {
    if (!texture.rendererData) texture.rendererData = std::make_shared<Kept>();
    return *static_cast<Kept*>(texture.rendererData.get());
}

}  // namespace

const TexelSource* of(const Texture& texture) {
    Kept& kept = keptFor(texture);
    // The filter is read at every draw.
    kept.texels.linear = texture.getFilter() == Texture::Filter::LINEAR;
    if (kept.version == texture.getVersion()) return kept.usable ? &kept.texels : nullptr;
    kept.version = texture.getVersion();
    kept.stretches.clear();
    const int width = texture.getPixelsWide(), height = texture.getPixelsHigh();
    kept.usable = width > 0 && height > 0 &&
                  texture.getDataLen() >= static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    if (!kept.usable) {
        log("renderer: texture %s has no pixels to draw", printable(texture.getFilePath()).c_str());
        return nullptr;
    }
    kept.texels = TexelSource{texture.getData(), width, height, width * 4,
                              texture.getFilter() == Texture::Filter::LINEAR,
                              allOpaque(texture.getData(), static_cast<size_t>(width) * static_cast<size_t>(height) * 4)};
    return &kept.texels;
}

const TexelSource* stretched(const Texture& texture, const PixelRect& source, int width, int height) {
    const TexelSource* texels = of(texture);
    if (!texels || width <= 0 || height <= 0) return nullptr;
    Kept& kept = keptFor(texture);
    // Stretches not asked for since the last frame are of no use any more.
    std::erase_if(kept.stretches, [](const Stretch& s) { return s.lastAsked + 1 < frame; });
    // A stretch made with the other filter is made again.
    const TexelSource& sampled = *texels;
    auto it = std::find_if(kept.stretches.begin(), kept.stretches.end(), [&](const Stretch& s) {
        return s.width == width && s.height == height && s.source == source && s.texels.linear == sampled.linear;
    });
    if (it == kept.stretches.end()) {
        Stretch fresh{source, width, height, frame, {}, {}};
        fresh.texels.linear = sampled.linear;
        kept.stretches.push_back(std::move(fresh));
        return nullptr;
    }
    Stretch& stretch = *it;
    const bool askedLastFrame = stretch.lastAsked + 1 == frame;
    stretch.lastAsked = frame;
    if (!stretch.pixels.empty() || !askedLastFrame) return stretch.pixels.empty() ? nullptr : &stretch.texels;

    // Drawn by the very blit that would otherwise stretch it at every draw, so the kept picture is the same.
    stretch.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    Rasterizer painter(PixelSurface{stretch.pixels.data(), width, height, width * 4});
    painter.blit(sampled, source, PixelRect{0, 0, width, height}, false, false, Color4B::WHITE, PixelBlend::REPLACE);
    stretch.texels = TexelSource{stretch.pixels.data(), width, height, width * 4, sampled.linear,
                                 allOpaque(stretch.pixels.data(), stretch.pixels.size())};
    return &stretch.texels;
}

void nextFrame() { ++frame; }

}  // namespace engine::texturetexels
