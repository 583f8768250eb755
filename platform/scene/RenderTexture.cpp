/*
 * Keeps one CPU-side image as the picture and mirrors it into a texture when somebody asks for
 * that texture. Clearing and visiting change the image and mark the texture stale; getTexture,
 * which draw also goes through, uploads the image once and drops the mark. Visits count between
 * begin and end, while clearing, copying and saving work at any time after a successful init. Node
 * drawing is delegated to a painter shared by every render texture.
 */
#include "platform/scene/RenderTexture.h"

#include <algorithm>

#include "platform/base/FileExtension.h"
#include "platform/base/Log.h"
#include "platform/scene/DrawHelpers.h"
#include "platform/store/FileUtils.h"

namespace engine {
namespace {
// Anything but PNG is taken as JPEG, which has two accepted spellings.
bool extensionMatches(const std::string& name, RenderTexture::ImageFormat format) {
    if (format == RenderTexture::ImageFormat::PNG) return hasFileExtension(name, ".png");
    return hasFileExtension(name, ".jpg") || hasFileExtension(name, ".jpeg");
}
}  // namespace

RenderTexture::Painter& RenderTexture::painter() {
    // One painter for the whole process, constructed on the first call, so setPainter works even
    // from another static's initialiser.
    static Painter installed;
    return installed;
}

void RenderTexture::setPainter(Painter painter) { RenderTexture::painter() = std::move(painter); }

bool RenderTexture::hasPainter() { return static_cast<bool>(painter()); }

RenderTexture* RenderTexture::create(int width, int height, PixelFormat format) {
    return createAndInit<RenderTexture>(width, height, format);
}

bool RenderTexture::init(int width, int height, PixelFormat /*format: RGBA8888 is the only one*/) {
    // The upper bound also caps memory: 8192 x 8192 x 4 bytes is 268435456, which still fits an
    // int.
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE) {
        log("render texture: refused size %dx%d", width, height);
        return false;
    }
    // The vector starts out zero-filled, so every pixel is transparent black. The product is
    // computed in size_t, not int.
    std::vector<std::uint8_t> transparent(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    pixels_ = Image::create();
    pixels_->initWithRawData(transparent.data(), transparent.size(), width, height);
    // The texture is made from the same pixels, so textureStale_ can start out false.
    texture_ = Texture::create(pixels_.get());
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    return true;
}

void RenderTexture::begin() {
    // The pixels stay as they are, so a second begin draws on top of the earlier picture; use
    // beginWithClear for an empty one.
    drawing_ = true;
    visited_.clear();
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

void RenderTexture::clear(float r, float g, float b, float a) {
    // Converted to bytes once, before the loop. Pixels are overwritten, not blended, so a clear
    // with alpha 0 erases.
    const Color4B color(Color4F(r, g, b, a));
    std::uint8_t* data = pixels_->getData();
    for (size_t i = 0; i < pixels_->getDataLen(); i += 4) {
        data[i] = color.r;
        data[i + 1] = color.g;
        data[i + 2] = color.b;
        data[i + 3] = color.a;
    }
    textureStale_ = true;
}

void RenderTexture::visit(Node* node) {
    if (!node) return;
    if (!drawing_) {
        log("render texture: visit outside begin/end ignored");
        return;
    }
    // The RefPtr keeps the node alive until the next begin or until this render texture is
    // destroyed, even if it leaves its parent.
    visited_.emplace_back(node);
    // An empty std::function tests false. In that case the pixels did not change and the texture
    // need not be refreshed.
    if (Painter& paint = painter()) {
        paint(*node, *pixels_);
        textureStale_ = true;
    }
}

// No upload happens here; the next getTexture does it.
void RenderTexture::end() { drawing_ = false; }

Texture* RenderTexture::getTexture() {
    // Any number of clears and visits since the last call cost a single update. The returned
    // pointer stays owned by this node.
    if (textureStale_) {
        texture_->updateWithImage(pixels_.get());
        textureStale_ = false;
    }
    return texture_.get();
}

RefPtr<Image> RenderTexture::newImage(bool flipped) const {
    const int width = pixels_->getWidth(), height = pixels_->getHeight();
    std::vector<std::uint8_t> rgba(pixels_->getData(), pixels_->getData() + pixels_->getDataLen());
    if (!flipped) {
        const size_t row = static_cast<size_t>(width) * 4;
        auto rowStart = [&](size_t y) { return rgba.begin() + static_cast<std::ptrdiff_t>(y * row); };
        // Swaps rows from the outside in. With height 5 it swaps 0 with 4 and 1 with 3, and row 2
        // stays. init guarantees a height of at least 1, so the subtraction cannot wrap.
        for (size_t top = 0, bottom = static_cast<size_t>(height) - 1; top < bottom; ++top, --bottom) {
            std::swap_ranges(rowStart(top), rowStart(top + 1), rowStart(bottom));
        }
    }
    RefPtr<Image> image = Image::create();
    image->initWithRawData(rgba.data(), rgba.size(), width, height);
    return image;
}

bool RenderTexture::saveToFile(const std::string& fileName, ImageFormat format, bool withAlpha) const {
    // Checked before the name is joined to the writable folder, so a refused name never becomes
    // part of a path.
    if (!FileUtils::isSafeResourceName(fileName) || !extensionMatches(fileName, format)) {
        log("render texture: refused file name \"%s\"", fileName.c_str());
        return false;
    }
    // The image's flag has the opposite sense of withAlpha, hence the negation.
    return pixels_->saveToFile(FileUtils::getInstance().getWritablePath() + fileName, !withAlpha);
}

void RenderTexture::draw(Canvas& canvas, const AffineTransform& transform) {
    const Size& size = getContentSize();
    // Calling getTexture here is what brings pixels painted since the last frame to the screen.
    drawQuad(canvas, transform, Rect(0, 0, size.width, size.height), Rect(0, 0, 1, 1),
             modulate(Color4B::WHITE, *this), getTexture(), BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

}  // namespace engine
