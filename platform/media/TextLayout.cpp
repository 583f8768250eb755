/*
 * Turns a text, its style and its box into lines with pixel positions, measured by SDL_ttf.
 * layoutText clamps the sizes, opens a font and derives the wrap limit; splitLines cuts at
 * newlines and gives each paragraph to wrapParagraph, which fills lines greedily from the units of
 * splitPieces. Box sides left at 0 are then fitted to the lines, and alignment shares out the
 * remaining room. The splitting helpers get the measuring as a function and know nothing of fonts.
 */
#include "platform/media/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/media/Utf8.h"

namespace engine {
namespace {
constexpr int MAX_PIXEL_SIZE = 1024;
constexpr int MAX_OUTLINE = 128;

using Measure = std::function<int(const std::string&)>;

// A unit the wrapper never splits unless it alone is too wide: a word, a run of spaces, or one CJK character.
struct Piece {
    std::string text;
    bool space = false;
};

std::vector<Piece> splitPieces(std::string_view paragraph) {
    std::vector<Piece> pieces;
    enum class Kind { NONE, WORD, SPACE } last = Kind::NONE;
    for (const Utf8Char& c : decodeUtf8(paragraph)) {
        std::string_view bytes = paragraph.substr(c.offset, c.length);
        // U+3000, the ideographic space, is treated as a space, so it can vanish at a break.
        if (isCjk(c.codePoint) && c.codePoint != 0x3000) {
            pieces.push_back({std::string(bytes), false});
            // Matches no kind, so the next character opens a new piece: "ab漢字cd" gives "ab", "漢",
            // "字", "cd".
            last = Kind::NONE;
            continue;
        }
        Kind kind = (c.codePoint == ' ' || c.codePoint == '\t' || c.codePoint == 0x3000) ? Kind::SPACE : Kind::WORD;
        if (kind != last) pieces.push_back({"", kind == Kind::SPACE});
        pieces.back().text += bytes;
        last = kind;
    }
    return pieces;
}

// Greedy wrapping of one paragraph. Leading spaces of the paragraph are kept; spaces at a break are not.
void wrapParagraph(std::string_view paragraph, int limit, const Measure& measure, std::vector<std::string>& out) {
    std::string line;
    std::string spaces;  // waiting between `line` and the next word
    // Set once the paragraph has broken, so that only its first line can begin with spaces.
    bool wrapped = false;
    auto breakLine = [&] {
        out.push_back(line);
        line.clear();
        spaces.clear();
        wrapped = true;
    };
    // Character by character, for a word wider than a whole line.
    auto placeByCharacter = [&](const std::string& word) {
        for (const Utf8Char& c : decodeUtf8(word)) {
            std::string ch = word.substr(c.offset, c.length);
            // An empty line takes its character even when that is too wide; otherwise each one
            // would push out an empty line first.
            if (!line.empty() && measure(line + ch) > limit) breakLine();
            line += ch;
        }
    };
    for (const Piece& piece : splitPieces(paragraph)) {
        if (piece.space) {
            if (!line.empty()) spaces += piece.text;
            else if (!wrapped) line = piece.text;
            continue;
        }
        // With a limit of 10 and characters 1 wide, "hello big world" fills "hello big" (9);
        // adding " world" would make 15, so "world" starts a new line.
        if (measure(line + spaces + piece.text) <= limit) {
            line += spaces + piece.text;
            spaces.clear();
            continue;
        }
        // The line holds something that is not a space: the piece starts the next line.
        if (line.find_first_not_of(" \t") != std::string::npos) {
            breakLine();
        } else {
            line.clear();  // only leading spaces: they give way to the word
            spaces.clear();
        }
        // A word of 8 such characters at limit 3 gives lines of 3, 3 and 2; the last stays open
        // for what follows.
        if (measure(piece.text) <= limit) line = piece.text;
        else placeByCharacter(piece.text);
    }
    if (!spaces.empty() && measure(line + spaces) <= limit) line += spaces;
    // Runs for an empty paragraph too, which keeps blank lines.
    out.push_back(line);
}

std::vector<std::string> splitLines(std::string_view text, int limit, const Measure& measure) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        size_t length = end == std::string_view::npos ? std::string_view::npos : end - start;
        std::string_view paragraph = text.substr(start, length);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        if (limit > 0) wrapParagraph(paragraph, limit, measure, lines);
        else lines.emplace_back(paragraph);
        if (end == std::string_view::npos) break;
        // At most the text's size, which substr accepts: a text ending in "\n" gets a last, empty
        // line.
        start = end + 1;
    }
    return lines;
}

// Halves of the free room before the line: 0 at the start, 1 centred, 2 at the end.
int halves(TextHAlignment a) { return a == TextHAlignment::LEFT ? 0 : a == TextHAlignment::CENTER ? 1 : 2; }
int halves(TextVAlignment a) { return a == TextVAlignment::TOP ? 0 : a == TextVAlignment::CENTER ? 1 : 2; }
// Room 11 and used 4, centred, give 7 * 1 / 2 = 3. Content larger than the room gives a negative
// offset when centred or at the end, so it starts before the room does.
int alignedOffset(int room, int used, int halvesBefore) { return (room - used) * halvesBefore / 2; }

// Rounds up so that a fractional side is not cut short: 100.2 gives 101. A 0 stays 0, which
// layoutText reads as "fit the text".
int boxSide(float side) { return std::clamp(static_cast<int>(std::ceil(side)), 0, MAX_TEXT_BITMAP_SIDE); }
}  // namespace

TextLayout layoutText(std::string_view text, const TextStyle& style, const TextBox& box) {
    TextLayout layout;
    layout.pixelSize = std::clamp(static_cast<int>(std::lround(style.fontSize)), 1, MAX_PIXEL_SIZE);
    layout.outline = std::clamp(style.outlineWidth, 0, MAX_OUTLINE);
    layout.width = boxSide(box.dimensions.width);
    layout.height = boxSide(box.dimensions.height);
    if (text.empty()) return layout;

    FontCache& fonts = FontCache::getInstance();
    layout.face = fonts.faceForText(style.fontName, text);
    TTF_Font* font = fonts.open(layout.face, layout.pixelSize);
    if (!font) return layout;

    Measure measure = [font](const std::string& line) {
        int w = 0, h = 0;
        if (line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
        return w;
    };
    const int margin = layout.outline;
    float wrapWidth = box.dimensions.width > 0 ? box.dimensions.width : box.maxLineWidth;
    // The outline takes its margin on both sides: width 200 with outline 3 wraps at 194. The
    // minimum of 1 matters because splitLines takes 0 as "no wrapping".
    int limit = wrapWidth > 0 ? std::max(1, static_cast<int>(std::floor(wrapWidth)) - 2 * margin) : 0;

    int widest = 0;
    for (std::string& line : splitLines(text, limit, measure)) {
        // Measured before the string is moved into the layout.
        int width = measure(line);
        widest = std::max(widest, width);
        layout.lines.push_back({std::move(line), 0, 0, width});
    }
    const int skip = TTF_FontLineSkip(font);
    // The last line counts with its full height, not a skip: 3 lines with skip 20 and height 18
    // make 58. splitLines returns at least one line, so the subtraction cannot wrap below zero.
    const int blockHeight = static_cast<int>(layout.lines.size() - 1) * skip + TTF_FontHeight(font);
    if (layout.width == 0) layout.width = std::min(widest + 2 * margin, MAX_TEXT_BITMAP_SIDE);
    if (layout.height == 0) layout.height = std::min(blockHeight + 2 * margin, MAX_TEXT_BITMAP_SIDE);

    const int innerWidth = layout.width - 2 * margin;
    const int innerHeight = layout.height - 2 * margin;
    // On a fitted side that was not capped, the inner size equals the content, so the vertical
    // offset is 0 whatever the alignment.
    int top = margin + alignedOffset(innerHeight, blockHeight, halves(box.vAlign));
    for (TextLine& line : layout.lines) {
        line.x = margin + alignedOffset(innerWidth, line.width, halves(box.hAlign));
        line.y = top;
        top += skip;
    }
    return layout;
}

}  // namespace engine
