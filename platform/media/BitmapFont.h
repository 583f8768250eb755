#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/base/Geometry.h"

namespace engine {

class Image;

// A tiny built-in 5×7 pixel font for printable ASCII, so placeholder art can carry its name without font files.
struct BitmapFont {
    static constexpr int GLYPH_WIDTH = 5;
    static constexpr int GLYPH_HEIGHT = 7;
    static constexpr int ADVANCE = GLYPH_WIDTH + 1;
    static constexpr int LINE_HEIGHT = GLYPH_HEIGHT + 1;

    // The rows of a character, top first; bit 4 is the leftmost pixel. Anything outside ' '..'~' is '?'.
    static const std::array<std::uint8_t, GLYPH_HEIGHT>& glyph(char c);
    // Draws one line with its top-left corner at (x, y) (pixels, y down), clipped to the image.
    static void drawText(Image& image, int x, int y, std::string_view text, const Color4B& color);
};

}  // namespace engine
