#include "platform/render/RenderTexturePainter.h"

#include <SDL.h>

#include "platform/base/Log.h"
#include "platform/media/Image.h"
#include "platform/render/SdlCanvas.h"
#include "platform/render/SdlTextures.h"
#include "platform/scene/RenderTexture.h"

namespace engine {

void paintNodeIntoPixels(Node& node, Image& pixels) {
    const int width = pixels.getWidth(), height = pixels.getHeight();
    if (pixels.isEmpty() || pixels.getDataLen() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.getData(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer) {
        {
            SdlTextures textures(renderer);
            SdlCanvas canvas(renderer, textures, PixelMapping::identity(width, height));
            node.visit(canvas, AffineTransform::IDENTITY);
            canvas.endWalk();
            // SDL queues the drawing; it must reach the pixels before the renderer goes.
            SDL_RenderFlush(renderer);
        }
        SDL_DestroyRenderer(renderer);
    } else {
        log("render texture: cannot draw into %dx%d pixels (%s)", width, height, SDL_GetError());
    }
    if (surface) SDL_FreeSurface(surface);
}

void installRenderTexturePainter() { RenderTexture::setPainter(paintNodeIntoPixels); }

void removeRenderTexturePainter() { RenderTexture::setPainter(nullptr); }

}  // namespace engine
