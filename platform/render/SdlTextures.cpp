#include "platform/render/SdlTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/base/Log.h"
#include "platform/media/Texture.h"

namespace engine {
namespace {

struct Copy {
    std::weak_ptr<int> owner;
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;  // the texture's version this copy was made from (or failed for)
    bool made = false;
    int width = 0, height = 0;

    void destroy() {
        if (texture && !owner.expired()) SDL_DestroyTexture(texture);
        texture = nullptr;
    }
};

// What a texture's rendererData holds: one copy per renderer that drew it.
struct Copies {
    std::vector<Copy> copies;
    ~Copies() {
        for (Copy& copy : copies) copy.destroy();
    }
};

}  // namespace

SdlTextures::SdlTextures(SDL_Renderer* renderer) : renderer_(renderer), alive_(std::make_shared<int>(0)) {}

SdlTextures::~SdlTextures() = default;

SDL_Texture* SdlTextures::get(const Texture& texture) {
    if (!texture.rendererData) texture.rendererData = std::make_shared<Copies>();
    auto& copies = static_cast<Copies*>(texture.rendererData.get())->copies;
    copies.erase(std::remove_if(copies.begin(), copies.end(), [](const Copy& c) { return c.owner.expired(); }),
                 copies.end());
    auto it = std::find_if(copies.begin(), copies.end(), [&](const Copy& c) { return c.owner.lock() == alive_; });
    if (it == copies.end()) {
        copies.push_back(Copy{alive_});
        it = copies.end() - 1;
    }
    Copy& copy = *it;
    if (copy.made && copy.version == texture.getVersion()) return copy.texture;

    const int width = texture.getPixelsWide(), height = texture.getPixelsHigh();
    copy.version = texture.getVersion();
    copy.made = true;
    if (width <= 0 || height <= 0 || texture.getDataLen() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        copy.destroy();
        log("renderer: texture %s has no pixels to draw", printable(texture.getFilePath()).c_str());
        return nullptr;
    }
    if (!copy.texture || copy.width != width || copy.height != height) {
        copy.destroy();
        copy.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        copy.width = width;
        copy.height = height;
    }
    if (!copy.texture || SDL_UpdateTexture(copy.texture, nullptr, texture.getData(), width * 4) != 0) {
        log("renderer: cannot upload a %dx%d texture (%s)", width, height, SDL_GetError());
        copy.destroy();
        return nullptr;
    }
    return copy.texture;
}

}  // namespace engine
