#pragma once
#include "platform/base/Ref.h"
#include "platform/media/Image.h"
#include "platform/media/TextLayout.h"

namespace engine {

// Draws a laid-out text into a new image of the layout's size: the outline (when the style has one) under
// the glyphs, both in the style's colours, straight alpha. Lines past the image's edges are cut. An empty
// image when the layout has no lines or no size.
RefPtr<Image> rasterizeText(const TextLayout& layout, const TextStyle& style);

}  // namespace engine
