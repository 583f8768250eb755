/*
 * Gives the media tests images with known pixels, PNG files assembled byte by byte, and a fixture
 * that isolates each test. The painting helpers build RGBA rows in memory and the pixel readers
 * index the same layout, so a test can compare what it painted with what came back. The fixture
 * drops the shared caches and the file singleton both before and after a test. In between,
 * resources are written under a temp folder that is also the resource root, so a relative name
 * given to the writers is the name the engine looks up.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/media/AnimationCache.h"
#include "platform/media/Image.h"
#include "platform/media/SpriteFrameCache.h"
#include "platform/media/Texture.h"
#include "platform/media/TextureCache.h"
#include "platform/store/FileUtils.h"
#include "tests/platform/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace mediatest {

using engine::Color4B;

// Rows are packed without padding, so pixel (1, 2) of an image 4 wide is number 2 * 4 + 1 = 9. The
// cast makes the product size_t, which keeps a large image from overflowing int. Nothing checks x
// and y against the size; the caller must stay inside.
inline Color4B pixelOf(const std::uint8_t* data, int width, int x, int y) {
    const std::uint8_t* p = data + (static_cast<size_t>(y) * width + x) * engine::Image::BYTES_PER_PIXEL;
    return {p[0], p[1], p[2], p[3]};
}
inline Color4B pixelAt(const engine::Image& image, int x, int y) { return pixelOf(image.getData(), image.getWidth(), x, y); }
inline Color4B pixelAt(const engine::Texture& texture, int x, int y) {
    return pixelOf(texture.getData(), texture.getPixelsWide(), x, y);
}

// A new (autoreleased) image painted by a function of the pixel.
inline engine::Image* paintedImage(int width, int height, const std::function<Color4B(int x, int y)>& paint) {
    // Filled row by row from y = 0, the order in which pixelOf reads it back.
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Color4B c = paint(x, y);
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    engine::Image* image = engine::Image::create();
    image->initWithRawData(rgba.data(), rgba.size(), width, height);
    return image;
}
inline engine::Image* flatImage(int width, int height, Color4B color) {
    return paintedImage(width, height, [color](int, int) { return color; });
}

// PNG bytes written by hand, for the colour types and depths our own writer never makes. `rows` are the
// scanlines, each starting with its filter byte; the data goes in stored (uncompressed) deflate blocks.
inline std::vector<std::uint8_t> handMadePng(int width, int height, int bitDepth, int colourType,
                                             const std::vector<std::uint8_t>& rows,
                                             const std::vector<std::uint8_t>& palette = {},
                                             const std::vector<std::uint8_t>& transparency = {}) {
    // CRC-32 as PNG uses it, one bit at a time with the reflected polynomial, starting from all
    // ones and inverted at the end. For the four bytes "IEND" it gives 0xae426082, the closing
    // bytes of an ordinary PNG.
    auto crc = [](const std::vector<std::uint8_t>& bytes) {
        std::uint32_t c = 0xffffffffu;
        for (std::uint8_t b : bytes) {
            c ^= b;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
        }
        return c ^ 0xffffffffu;
    };
    // PNG integers are big-endian: 13 goes out as 00 00 00 0d.
    auto be32 = [](std::vector<std::uint8_t>& out, std::uint32_t v) {
        out.insert(out.end(), {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                               static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)});
    };
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The length counts the data alone, while the CRC covers the type and the data, hence the
    // separate body. The type must have four characters.
    auto chunk = [&](const char* type, const std::vector<std::uint8_t>& data) {
        be32(png, static_cast<std::uint32_t>(data.size()));
        std::vector<std::uint8_t> body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        png.insert(png.end(), body.begin(), body.end());
        be32(png, crc(body));
    };
    std::vector<std::uint8_t> header;
    be32(header, static_cast<std::uint32_t>(width));
    be32(header, static_cast<std::uint32_t>(height));
    // The three zeros are the compression, filter and interlace methods; with them the header has
    // its fixed 13 bytes.
    header.insert(header.end(), {static_cast<std::uint8_t>(bitDepth), static_cast<std::uint8_t>(colourType), 0, 0, 0});
    chunk("IHDR", header);
    // PNG wants the palette before the transparency and both before the image data, so these calls
    // must keep their order. An empty vector leaves its chunk out.
    if (!palette.empty()) chunk("PLTE", palette);
    if (!transparency.empty()) chunk("tRNS", transparency);

    // The zlib header: deflate with a 32 KB window and no preset dictionary. Read as one number,
    // 0x7801 is a multiple of 31, which decoders check.
    std::vector<std::uint8_t> zlib = {0x78, 0x01};
    for (size_t start = 0;;) {
        // A stored block keeps its length in 16 bits, so 70000 bytes of rows become blocks of
        // 65535 and 4465. The loop ends at the bottom, so empty rows still give one final block of
        // length 0.
        size_t n = std::min<size_t>(rows.size() - start, 65535);
        bool last = start + n == rows.size();
        // The first byte holds the final-block flag in bit 0 and type 0 (stored) above it. The
        // length and its complement follow in little-endian order: a last block of 10 bytes starts
        // 01 0a 00 f5 ff.
        zlib.insert(zlib.end(), {static_cast<std::uint8_t>(last), static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
                                 static_cast<std::uint8_t>(~n), static_cast<std::uint8_t>(~n >> 8)});
        zlib.insert(zlib.end(), rows.begin() + static_cast<std::ptrdiff_t>(start), rows.begin() + static_cast<std::ptrdiff_t>(start + n));
        start += n;
        if (last) break;
    }
    // Adler-32 over the uncompressed rows, not the blocks. A single byte 5 leaves a = 6 and b = 6,
    // stored as 00 06 00 06, big-endian unlike the block lengths.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : rows) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    be32(zlib, (b << 16) | a);
    chunk("IDAT", zlib);
    chunk("IEND", {});
    return png;
}

// A running scene, a fresh resource root in a temp folder, empty caches and captured log lines.
class MediaTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        resetCaches();
        // The reset comes before the two setters, which would otherwise configure the instance
        // about to be dropped.
        engine::FileUtils::resetInstance();
        files().setResourceRoot(dir.path());
        files().setWritablePath(dir.file("writable"));
    }
    void TearDown() override {
        resetCaches();
        engine::FileUtils::resetInstance();
        EngineTest::TearDown();
    }
    static void resetCaches() {
        engine::TextureCache::destroyInstance();
        engine::SpriteFrameCache::destroyInstance();
        engine::AnimationCache::destroyInstance();
    }

    // These look the singleton up on each call, so a test that resets one doesn't go on using a
    // stale reference.
    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }
    static engine::TextureCache& textures() { return engine::TextureCache::getInstance(); }
    static engine::SpriteFrameCache& frames() { return engine::SpriteFrameCache::getInstance(); }

    // The full path of a resource name under the root (its folders are made).
    std::string resource(const std::string& name) const {
        std::string path = dir.file(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        return path;
    }
    // Saves an image as a PNG resource; returns its full path.
    std::string writePng(const std::string& name, const engine::Image* image) const {
        std::string path = resource(name);
        // EXPECT, because ASSERT can't be used in a function that returns a value; the path is
        // returned even when saving fails.
        EXPECT_TRUE(image->saveToFile(path)) << name;
        return path;
    }
    std::string writeText(const std::string& name, const std::string& text) const {
        std::string path = resource(name);
        EXPECT_TRUE(engine::FileUtils::writeStringToFile(text, path)) << name;
        return path;
    }

    // Counts lines, not occurrences: a line that holds the text twice adds 1.
    size_t linesMentioning(const std::string& text) const {
        size_t n = 0;
        for (const std::string& line : logs.lines) n += line.find(text) != std::string::npos;
        return n;
    }

    testsupport::TempDir dir;
    testsupport::LogCapture logs;
};

}  // namespace mediatest
