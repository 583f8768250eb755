/*
 * Rasterizes each line of a layout with SDL_ttf and blends the result into one in-memory RGBA
 * buffer, which becomes the image's pixels at the end. The glyphs are rendered white, so their
 * alpha alone says how strongly the style's colour is laid over each pixel. A line goes through
 * the same path twice when there is an outline: first with the outlined font, then with the plain
 * one.
 */
#include "platform/media/TextRasterizer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// RGBA pixels being drawn, row 0 at the top.
struct RgbaBuffer {
    int width, height;
    std::vector<std::uint8_t> rgba;
    std::uint8_t* pixel(int x, int y) {
        // Does no bounds check, so callers clip first. Widening to size_t before multiplying keeps
        // large bitmaps from overflowing int. Width 10, pixel (3, 2): (2 * 10 + 3) * 4 = byte 92.
        return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    }
};

// Lays colour `color` over the bitmap where the glyph surface has coverage, straight alpha "over".
void composite(RgbaBuffer& target, SDL_Surface* glyphs, int left, int top, const Color4B& color) {
    if (SDL_MUSTLOCK(glyphs) && SDL_LockSurface(glyphs) != 0) return;
    const SDL_PixelFormat* format = glyphs->format;
    // Clips in glyph coordinates. With left = -3 the first three columns are skipped; with left =
    // 90, target width 100 and glyph width 20, x stops at 10. A surface wholly outside gives x1 <=
    // x0 and draws nothing.
    const int x0 = std::max(0, -left), x1 = std::min(glyphs->w, target.width - left);
    const int y0 = std::max(0, -top), y1 = std::min(glyphs->h, target.height - top);
    const std::uint8_t source[3] = {color.r, color.g, color.b};
    for (int y = y0; y < y1; ++y) {
        // The pitch counts bytes and may include padding, so rows are stepped in bytes before the
        // cast to 32-bit pixels.
        const auto* bytes = static_cast<const Uint8*>(glyphs->pixels) + y * glyphs->pitch;
        const auto* row = reinterpret_cast<const Uint32*>(bytes);
        for (int x = x0; x < x1; ++x) {
            Uint32 coverage = (row[x] & format->Amask) >> format->Ashift;
            if (coverage == 0) continue;
            float sa = static_cast<float>(coverage) / 255 * static_cast<float>(color.a) / 255;
            std::uint8_t* d = target.pixel(left + x, top + y);
            float da = static_cast<float>(d[3]) / 255;
            float outA = sa + da * (1 - sa);
            if (outA <= 0) continue;
            for (int k = 0; k < 3; ++k) {
                // Each colour is weighted by its own alpha, then divided by the combined alpha,
                // because straight alpha stores colours unmultiplied. Over an untouched pixel da
                // is 0, so the source colour comes out unchanged, without a dark fringe.
                float value = (static_cast<float>(source[k]) * sa + static_cast<float>(d[k]) * da * (1 - sa)) / outA;
                d[k] = static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.f, 255.f));
            }
            d[3] = static_cast<std::uint8_t>(std::clamp(outA * 255 + 0.5f, 0.f, 255.f));
        }
    }
    if (SDL_MUSTLOCK(glyphs)) SDL_UnlockSurface(glyphs);
}

// One line rendered in white at full opacity: only its coverage is used.
void drawLine(RgbaBuffer& target, TTF_Font* font, const std::string& text, int left, int top, const Color4B& color) {
    if (!font || text.empty()) return;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return;
    // composite reads pixels as 32-bit words with an alpha mask, so other formats are converted
    // first.
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb) composite(target, argb, left, top, color);
    // A converted surface is separate and needs its own free; when no conversion took place, this
    // check prevents a double free.
    if (argb && argb != surface) SDL_FreeSurface(argb);
    SDL_FreeSurface(surface);
}
}  // namespace

RefPtr<Image> rasterizeText(const TextLayout& layout, const TextStyle& style) {
    RefPtr<Image> image = Image::create();
    if (layout.width <= 0 || layout.height <= 0 || layout.lines.empty()) return image;
    const size_t bytes = static_cast<size_t>(layout.width) * static_cast<size_t>(layout.height) * 4;
    // The vector starts zeroed, so pixels no glyph reaches stay fully transparent.
    RgbaBuffer bitmap{layout.width, layout.height, std::vector<std::uint8_t>(bytes)};
    FontCache& fonts = FontCache::getInstance();
    TTF_Font* fill = fonts.open(layout.face, layout.pixelSize);
    TTF_Font* stroke = layout.outline > 0 ? fonts.open(layout.face, layout.pixelSize, layout.outline) : nullptr;
    for (const TextLine& line : layout.lines) {
        // The stroked glyphs are `outline` pixels larger on every side than the plain ones.
        drawLine(bitmap, stroke, line.text, line.x - layout.outline, line.y - layout.outline, style.outlineColor);
        // Drawn after the outline, whose wider glyphs would otherwise cover the text.
        drawLine(bitmap, fill, line.text, line.x, line.y, style.textColor);
    }
    image->initWithRawData(bitmap.rgba.data(), bitmap.rgba.size(), bitmap.width, bitmap.height);
    return image;
}

}  // namespace engine
