#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/media/FontCache.h"

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// How a text looks. Sizes are design units, which are pixels at content scale 1.
struct TextStyle {
    std::string fontName;  // a font file ("GodoB.ttf") or a system font name ("Arial")
    float fontSize = 12;
    Color4B textColor = Color4B::WHITE;
    Color4B outlineColor = Color4B::BLACK;
    int outlineWidth = 0;  // 0: no outline
};

// Where a text goes.
struct TextBox {
    Size dimensions;         // 0 on an axis: fit the text on that axis; a set width also wraps
    float maxLineWidth = 0;  // wrap width when the dimensions give none; 0: lines break only at "\n"
    TextHAlignment hAlign = TextHAlignment::LEFT;
    TextVAlignment vAlign = TextVAlignment::TOP;
};

// One line of glyphs: its text and the top-left of its glyphs in the bitmap (y down), in pixels.
struct TextLine {
    std::string text;
    int x = 0;
    int y = 0;
    int width = 0;
};

// A text broken into lines and placed in its bitmap. The outline adds `outline` pixels on every side.
struct TextLayout {
    FontFace face;
    int pixelSize = 0;
    int outline = 0;
    int width = 0;   // bitmap size in pixels
    int height = 0;
    std::vector<TextLine> lines;
};

// The largest bitmap side; longer texts are cut there.
inline constexpr int MAX_TEXT_BITMAP_SIDE = 8192;

// Breaks at "\n" (also "\r\n"), and where a line would pass the wrap width: after spaces, around CJK
// characters, and inside a word that alone is too wide. Spaces at a break are dropped. Without a usable
// font the layout has no lines.
TextLayout layoutText(std::string_view text, const TextStyle& style, const TextBox& box);

}  // namespace engine
