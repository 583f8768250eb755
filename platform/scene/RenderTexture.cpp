#include "platform/scene/RenderTexture.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/scene/DrawHelpers.h"
#include "platform/store/FileUtils.h"

namespace engine {

RenderTexture::Painter& RenderTexture::painter() {
    static Painter installed;
    return installed;
}

void RenderTexture::setPainter(Painter painter) { RenderTexture::painter() = std::move(painter); }

bool RenderTexture::hasPainter() { return static_cast<bool>(painter()); }

RenderTexture* RenderTexture::create(int width, int height, PixelFormat format) {
    return createAndInit<RenderTexture>(width, height, format);
}

bool RenderTexture::init(int width, int height, PixelFormat /*format: RGBA8888 is the only one*/) {
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE) {
        log("render texture: refused size %dx%d", width, height);
        return false;
    }
    pixels_ = std::make_shared<PixelBuffer>(width, height);
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    return true;
}

void RenderTexture::begin() {
    drawing_ = true;
    visited_.clear();
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

void RenderTexture::clear(float r, float g, float b, float a) {
    const Color4B color(Color4F(r, g, b, a));
    for (size_t i = 0; i < pixels_->rgba.size(); i += 4) {
        pixels_->rgba[i] = color.r;
        pixels_->rgba[i + 1] = color.g;
        pixels_->rgba[i + 2] = color.b;
        pixels_->rgba[i + 3] = color.a;
    }
    changed();
}

void RenderTexture::visit(Node* node) {
    if (!node) return;
    if (!drawing_) {
        log("render texture: visit outside begin/end ignored");
        return;
    }
    visited_.emplace_back(node);
    if (Painter& paint = painter()) {
        paint(*node, *pixels_);
        changed();
    }
}

void RenderTexture::end() { drawing_ = false; }

PixelBuffer RenderTexture::newImage(bool flipped) const {
    PixelBuffer image(pixels_->width, pixels_->height);
    image.rgba = pixels_->rgba;
    if (!flipped) {
        const size_t row = static_cast<size_t>(image.width) * 4;
        for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
            std::swap_ranges(image.rgba.begin() + static_cast<long>(top * row),
                             image.rgba.begin() + static_cast<long>((top + 1) * row),
                             image.rgba.begin() + static_cast<long>(bottom * row));
        }
    }
    return image;
}

bool RenderTexture::saveToFile(const std::string& fileName, ImageFileFormat format, bool withAlpha) const {
    if (!FileUtils::isSafeResourceName(fileName)) {
        log("render texture: refused file name \"%s\"", fileName.c_str());
        return false;
    }
    std::vector<std::uint8_t> bytes = encodeImage(*pixels_, format, withAlpha);
    std::string path = FileUtils::getInstance().getWritablePath() + fileName;
    if (bytes.empty() || !FileUtils::writeDataToFile(bytes, path)) {
        log("render texture: cannot save %s", path.c_str());
        return false;
    }
    return true;
}

void RenderTexture::draw(Canvas& canvas, const AffineTransform& transform) {
    const Size& size = getContentSize();
    // Conversion point: the pixels reach the renderer as a texture once textures exist.
    drawQuad(canvas, transform, Rect(0, 0, size.width, size.height), Rect(0, 0, 1, 1),
             modulate(Color4B::WHITE, *this), nullptr, BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

}  // namespace engine
