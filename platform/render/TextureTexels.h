#pragma once
#include <cstdint>

#include "platform/render/PixelMapping.h"
#include "platform/render/Rasterizer.h"

namespace engine {

class Texture;

// What drawing keeps of a texture, in its `rendererData`: the texels to sample (the texture's own pixels, never
// copied), whether all are opaque, and pictures kept stretched to the size they are drawn at.
namespace texturetexels {

// Null (logged once per texture version) for a texture without pixels.
const TexelSource* of(const Texture& texture);
// `source` (texels) already stretched to width × height with the texture's filter: the same texels a stretched
// blit samples. Made the second frame in a row it is asked for, so a picture that keeps its size is stretched
// once while one whose size animates is not stretched twice; a stretch not asked for in the last frame is dropped,
// and all of a texture's are when its pixels change. Null when there is none (yet).
const TexelSource* stretched(const Texture& texture, const PixelRect& source, int width, int height);
// A new frame begins (the renderer calls it once a frame).
void nextFrame();

}  // namespace texturetexels
}  // namespace engine
