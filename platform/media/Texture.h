#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace engine {

class Image;

// Pixels ready to draw: 8-bit straight RGBA kept in memory, rows top to bottom. The renderer samples them as they
// are and keeps what it learnt of them in `rendererData`, made again when `getVersion()` changes.
class Texture : public Ref {
public:
    enum class Filter { LINEAR, NEAREST };

    // Null for a null or empty image.
    static Texture* create(const Image* image);
    // Takes the image's pixels instead of copying them (a decoded file needs them only once); the image is
    // left empty. Null for an empty image.
    static Texture* createTakingPixels(Image& image);
    // The art for a missing image (see PlaceholderArt); `isPlaceholder()` is true.
    static Texture* createPlaceholder(const std::string& name);
    bool init(const Image* image);
    // New pixels (the size may change); bumps the version. False, changing nothing, for a null or empty image.
    bool updateWithImage(const Image* image);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // One design unit per pixel.
    Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    const std::uint8_t* getData() const { return pixels_.data(); }
    size_t getDataLen() const { return pixels_.size(); }
    bool hasAlpha() const { return hasAlpha_; }

    // Sampling when scaled: linear by default ("antialias"), or nearest ("alias") for crisp pixel art.
    void setAntiAliasTexParameters() { filter_ = Filter::LINEAR; }
    void setAliasTexParameters() { filter_ = Filter::NEAREST; }
    Filter getFilter() const { return filter_; }

    // Starts at 1; grows whenever the pixels change.
    std::uint64_t getVersion() const { return version_; }
    bool isPlaceholder() const { return placeholder_; }
    // The file the pixels were read from; "" when they were made in memory.
    const std::string& getFilePath() const { return filePath_; }
    void setFilePath(const std::string& path) { filePath_ = path; }

    // The renderer's own data for this texture (see render/TextureTexels.h); engine code leaves it alone.
    mutable std::shared_ptr<void> rendererData;

    Texture() = default;  // use create(); public so that createAndInit can build it

private:
    int width_ = 0, height_ = 0;
    bool hasAlpha_ = false;
    std::vector<std::uint8_t> pixels_;
    Filter filter_ = Filter::LINEAR;
    std::uint64_t version_ = 0;
    bool placeholder_ = false;
    std::string filePath_;
};

}  // namespace engine
