#pragma once
#include <cstdint>
#include <vector>

#include "platform/media/PixelBuffer.h"

namespace engine {

enum class ImageFileFormat { PNG, JPEG };

// The pixels as the bytes of an image file; empty when they cannot be encoded. Without alpha the pixels are
// written as RGB (JPEG has none either way).
std::vector<std::uint8_t> encodeImage(const PixelBuffer& pixels, ImageFileFormat format, bool withAlpha);

}  // namespace engine
