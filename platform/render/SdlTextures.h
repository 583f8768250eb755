#pragma once
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

// The SDL copies of engine textures made for one SDL renderer. A copy lives in the texture's `rendererData`
// (next to the copies other renderers made), is made on first use and made again when the texture's version
// changes. A texture dropped while its renderer lives frees its copy; once the renderer has gone (SDL frees
// its textures with it), the stale copies are only forgotten.
class SdlTextures {
public:
    explicit SdlTextures(SDL_Renderer* renderer);
    // Call before destroying the SDL renderer.
    ~SdlTextures();
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;

    // Null (logged once per texture version) for an empty texture or when SDL refuses it.
    SDL_Texture* get(const Texture& texture);

private:
    SDL_Renderer* renderer_;
    std::shared_ptr<int> alive_;  // copies hold it weakly to know whether their renderer still exists
};

}  // namespace engine
