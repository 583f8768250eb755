#pragma once
#include "platform/media/PixelBuffer.h"
#include "platform/media/TextLayout.h"

namespace engine {

// Draws a laid-out text into a fresh bitmap of the layout's size: the outline (when the style has one)
// under the glyphs, both in the style's colours. Lines past the bitmap's edges are cut.
PixelBuffer rasterizeText(const TextLayout& layout, const TextStyle& style);

}  // namespace engine
