#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Ref.h"

namespace engine {

// Decoded pixels. Whatever the source (palette, grey, RGB, 16-bit, colour key), the data is always 8-bit RGBA
// with straight alpha: 4 bytes per pixel, rows top to bottom, no padding. `hasAlpha` tells whether the source
// carried transparency (an alpha channel, a transparent colour or palette entry); without it every alpha is 255.
class Image : public Ref {
public:
    static constexpr int BYTES_PER_PIXEL = 4;
    // Larger images are refused before decoding (a few bytes can declare gigabytes of pixels).
    static constexpr int MAX_SIDE = 8192;

    // An empty image; fill it with one of the init calls.
    static Image* create();
    bool init() { return true; }
    // Each init replaces the content on success and leaves it as it was on failure (with one log line).
    // A resource name: root and search paths; names with ".." or absolute ones are refused.
    bool initWithImageFile(const std::string& name);
    // A file the code names itself (the writable folder).
    bool initWithImageFullPath(const std::string& fullPath);
    // PNG or JPEG bytes.
    bool initWithImageData(const std::uint8_t* data, size_t size);
    // The same without a log line, for a decoding thread: a file that fails here is loaded (and reported) the
    // usual way later.
    bool initQuietlyWithImageData(const std::uint8_t* data, size_t size);
    // width × height × 4 bytes of straight RGBA.
    bool initWithRawData(const std::uint8_t* rgba, size_t size, int width, int height, bool hasAlpha = true);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    bool hasAlpha() const { return hasAlpha_; }
    bool isEmpty() const { return pixels_.empty(); }
    int getBitsPerPixel() const { return BYTES_PER_PIXEL * 8; }
    std::uint8_t* getData() { return pixels_.data(); }
    const std::uint8_t* getData() const { return pixels_.data(); }
    size_t getDataLen() const { return pixels_.size(); }
    // Hands the pixels over (to a texture made from a decoded file), leaving the image empty.
    std::vector<std::uint8_t> takePixels() { return std::exchange(pixels_, {}); }

    // By the extension: ".png" (RGBA, or RGB when asked) or ".jpg"/".jpeg" (quality 90, never alpha). The file
    // is written whole or not at all (its folder must exist). False, with a log line, on failure.
    bool saveToFile(const std::string& fullPath, bool asRGB = false) const;
    // PNG bytes; empty for an empty image or on failure.
    std::vector<std::uint8_t> encodePNG(bool asRGB = false) const;

    Image() = default;  // use create(); public so that createAndInit can build it

private:
    bool decode(const std::uint8_t* data, size_t size, std::string& problem);
    bool initWithFileBytes(const std::vector<std::uint8_t>& bytes, const std::string& shownName);

    int width_ = 0, height_ = 0;
    bool hasAlpha_ = false;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
