/*
 * Turns a name into a bordered, labelled bitmap without reading any file. Three bytes of the
 * name's hash become the paper colour, and the brightness of that colour picks the ink for both
 * border and text. The pixels are filled and handed to the image first, because the text is then
 * drawn onto that image.
 */
#include "platform/media/PlaceholderArt.h"

#include <cstdint>
#include <vector>

#include "platform/media/BitmapFont.h"
#include "platform/media/Image.h"

namespace engine {
namespace {
constexpr int kMargin = 2;
constexpr int kColumns = (PlaceholderArt::SIZE - 2 * kMargin + 1) / BitmapFont::ADVANCE;
constexpr int kLines = (PlaceholderArt::SIZE - 2 * kMargin + 1) / BitmapFont::LINE_HEIGHT;

std::uint32_t fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (char c : text) {
        // Where char is signed, a byte from 0x80 up would be sign-extended without the cast and
        // give another hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// Mid tones only, so the ink always stands out.
unsigned char midTone(std::uint32_t byte) { return static_cast<unsigned char>(48 + byte * 160 / 255); }
}  // namespace

Color3B PlaceholderArt::colorFor(std::string_view name) {
    std::uint32_t hash = fnv1a(name);
    return {midTone((hash >> 16) & 0xff), midTone((hash >> 8) & 0xff), midTone(hash & 0xff)};
}

Color3B PlaceholderArt::inkFor(const Color3B& background) {
    // The weights add up to 1000, so luma stays in 0..255: (48, 208, 48) gives 141 and black ink,
    // (208, 48, 48) gives 95 and white.
    int luma = (299 * background.r + 587 * background.g + 114 * background.b) / 1000;
    return luma >= 128 ? Color3B::BLACK : Color3B::WHITE;
}

Image* PlaceholderArt::createImage(const std::string& name) {
    const Color4B paper(colorFor(name), 255);
    const Color4B ink(inkFor(colorFor(name)), 255);
    std::vector<std::uint8_t> pixels(static_cast<size_t>(SIZE) * SIZE * Image::BYTES_PER_PIXEL);
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            bool border = x == 0 || y == 0 || x == SIZE - 1 || y == SIZE - 1;
            const Color4B& c = border ? ink : paper;
            std::uint8_t* p = &pixels[(static_cast<size_t>(y) * SIZE + x) * Image::BYTES_PER_PIXEL];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    Image* image = Image::create();
    image->initWithRawData(pixels.data(), pixels.size(), SIZE, SIZE, false);

    std::string_view shown = name;
    // The size test guards the unsigned subtraction, which would wrap for a shorter name.
    if (shown.size() > static_cast<size_t>(kColumns * kLines)) shown.remove_prefix(shown.size() - kColumns * kLines);
    // Rounds up to count a partly filled last line; an empty name gives 0 lines and draws no text.
    const int lines = static_cast<int>((shown.size() + kColumns - 1) / kColumns);
    int y = (SIZE - (lines * BitmapFont::LINE_HEIGHT - 1)) / 2;
    for (size_t start = 0; start < shown.size(); start += kColumns, y += BitmapFont::LINE_HEIGHT) {
        BitmapFont::drawText(*image, kMargin, y, shown.substr(start, kColumns), ink);
    }
    return image;
}

}  // namespace engine
