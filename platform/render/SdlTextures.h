#pragma once
#include <cstdint>
#include <memory>

struct SDL_Rect;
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
    // `source` (texture pixels) already stretched to width x height with the texture's filter, for a renderer whose
    // own stretching is slow (SDL's software renderer). Made the second frame in a row it is asked for, so a
    // picture that keeps its size is stretched once while one whose size animates is not stretched twice; a
    // stretch not asked for in the last frame is dropped, and so are all of a texture's when its pixels change.
    // Null when there is none (yet): the caller stretches as usual.
    SDL_Texture* getStretched(const Texture& texture, const SDL_Rect& source, int width, int height);
    // Whether every pixel of a copy or stretch made here is opaque (then blending it changes nothing).
    static bool isOpaque(SDL_Texture* texture);
    // A new frame begins (the canvas calls it).
    void nextFrame() { ++frame_; }

    // This renderer's upload of one texture and its stretches (public for the file's own helpers).
    struct Copy;

private:
    Copy* copyFor(const Texture& texture);

    SDL_Renderer* renderer_;
    std::uint64_t frame_ = 0;
    std::shared_ptr<int> alive_;  // copies hold it weakly to know whether their renderer still exists
};

}  // namespace engine
