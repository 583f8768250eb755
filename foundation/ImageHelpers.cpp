/*
 * Makes recoloured copies of pictures, tiles a layer, applies shader techniques and draws random
 * colours and points. The recolouring methods pass a per-pixel function to a shared loop that
 * rewrites a decoded image in place and wraps it in a new sprite. When a picture cannot be read or
 * rendered, they return a placeholder or the unchanged sprite.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "foundation/GameManager.h"
#include "foundation/SpriteEffect.h"
#include "foundation/TruncateToInt.h"
#include "foundation/UniformRandom.h"
#include "platform/base/Log.h"
#include "platform/media/Image.h"
#include "platform/media/Texture.h"
#include "platform/runtime/Director.h"
#include "platform/scene/Layer.h"
#include "platform/media/Texture.h"
#include "platform/media/TextureCache.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/Sprite.h"

namespace {
using PixelChange = std::function<void(std::uint8_t* rgba)>;

// Images are always decoded to 8-bit RGBA, so every pixel loop walks 4 bytes a pixel and leaves alpha alone.
engine::Sprite* spriteOfChangedImage(engine::Image& image, const PixelChange& change) {
    std::uint8_t* data = image.getData();
    const size_t pixels = image.getDataLen() / engine::Image::BYTES_PER_PIXEL;
    for (size_t i = 0; i < pixels; ++i) change(data + i * engine::Image::BYTES_PER_PIXEL);
    return engine::Sprite::createWithTexture(engine::Texture::create(&image));
}

// The file's pixels changed, or the placeholder sprite of a file that cannot be read.
engine::Sprite* spriteOfChangedFile(const char* file, const PixelChange& change) {
    const std::string name = file ? file : "";
    engine::RefPtr<engine::Image> image(engine::Image::create());
    // A picture the launch decoded already is copied rather than decoded again.
    const engine::Texture* known = engine::TextureCache::getInstance().getTextureForKey(name);
    // A placeholder in the cache is not the real picture, so it is passed over. If the copy fails,
    // the file is decoded after all.
    const bool copied = known && !known->isPlaceholder() &&
                        image->initWithRawData(known->getData(), known->getDataLen(), known->getPixelsWide(),
                                               known->getPixelsHigh(), known->hasAlpha());
    if (!copied && !image->initWithImageFile(name)) return engine::Sprite::create(name);
    return spriteOfChangedImage(*image, change);
}

PixelChange greyed(int divisor) {
    // A divisor of 0 or less counts as 1, so no pixel divides by zero.
    const int d = std::max(1, divisor);
    return [d](std::uint8_t* p) {
        // Computed before the three channels are overwritten. Divisor 3 gives the mean: (90, 120,
        // 150) becomes 120, and 6 halves that to 60. The mask wraps larger results instead of
        // clamping them: divisor 1 gives 360 & 255 = 104.
        const auto v = static_cast<std::uint8_t>(((p[0] + p[1] + p[2]) / d) & 0xFF);
        p[0] = p[1] = p[2] = v;
    };
}

// A size cut to whole units, at least 1: a smaller rectangle gives its origin.
int wholeSide(float side) { return std::max(1, truncateToInt(side)); }
}  // namespace

engine::Sprite* GameManager::getGrayScaleImage(const char* file, int divisor) {
    return spriteOfChangedFile(file, greyed(divisor));
}

engine::Sprite* GameManager::getGrayScaleSpriteWithSpriteFrameName(const char* name) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name ? name : "");
    engine::Texture* texture = sprite->getTexture();
    engine::RenderTexture* target =
        texture ? engine::RenderTexture::create(texture->getPixelsWide(), texture->getPixelsHigh()) : nullptr;
    if (!target) return sprite;
    // Cleared with alpha 0, so the area the sprite does not cover stays transparent. Drawing has
    // to be ended before the image is taken from the target.
    target->beginWithClear(1, 1, 1, 0);
    target->visit(sprite);
    target->end();
    engine::RefPtr<engine::Image> image = target->newImage(true);
    if (!image) return sprite;
    return spriteOfChangedImage(*image, greyed(3));
}

engine::Sprite* GameManager::getSpriteShapeSolidColorSprite(const char* file, const engine::Color3B& colour) {
    return spriteOfChangedFile(file, [colour](std::uint8_t* p) {
        // Fully transparent pixels are skipped; the others take the colour but keep their alpha,
        // so soft edges stay soft.
        if (p[3] == 0) return;
        p[0] = colour.r;
        p[1] = colour.g;
        p[2] = colour.b;
    });
}

void GameManager::fillLayerWithTile(engine::Layer* layer, const std::string& file) {
    if (!layer) return;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    int x = 0, y = 0;
    while (y < window.height) {
        int rowHeight = 0;
        while (x < window.width) {
            engine::Sprite* tile = engine::Sprite::create(file);
            layer->addChild(tile, -99999);
            tile->setScale(0.6875f);
            tile->setAnchorPoint(engine::Vec2(0, 0));
            tile->setPosition(static_cast<float>(x), static_cast<float>(y));
            const engine::Rect box = tile->getBoundingBox();
            // Steps are cut to whole units, so neighbours overlap slightly instead of leaving
            // gaps: a tile 100 wide scales to 68.75 and the next one starts at 68.
            const int width = truncateToInt(box.size.width);
            rowHeight = truncateToInt(box.size.height);
            // A tile with no extent would never cover the window.
            if (width <= 0 || rowHeight <= 0) {
                tile->removeFromParent();
                engine::log("tiling stopped: %s has no size", file.c_str());
                return;
            }
            x += width;
        }
        x = 0;
        y += rowHeight;
    }
}

void GameManager::setSpriteEffect(engine::Sprite* sprite, int effect) {
    // effect is an index into this table, from 0 for blur to 3 for edge_detect, so reordering it
    // changes what callers get.
    static constexpr const char* kTechniques[] = {"blur", "outline", "noise", "edge_detect"};
    if (!sprite || effect < 0 || effect >= static_cast<int>(std::size(kTechniques))) return;
    const char* technique = kTechniques[effect];
    if (!SpriteEffect::materialHasTechnique(technique)) {
        engine::log("sprite effect %s: not defined in %s#%s", technique, SpriteEffect::kMaterialFile,
                    SpriteEffect::kMaterialNamespace);
        return;
    }
    SpriteEffect::apply(sprite, technique);
}

engine::Color3B GameManager::getRandomColor() {
    // Given non-negative draws, k from 0 to 2 holds one channel at 255 and draws the other two,
    // and 3 to 5 holds two and draws one. Drawn channels run from 0 to 254.
    const int k = uniformRandomInt() % 6;
    const auto a = static_cast<unsigned char>(uniformRandomInt() % 255);
    switch (k) {
        case 3: return {255, 255, a};
        case 4: return {a, 255, 255};
        case 5: return {255, a, 255};
        default: break;
    }
    const auto b = static_cast<unsigned char>(uniformRandomInt() % 255);
    switch (k) {
        case 0: return {255, a, b};
        case 1: return {a, 255, b};
        default: return {a, b, 255};
    }
}

engine::Vec2 GameManager::getRandomPointFromRect(const engine::Rect& rect) {
    // Offsets are whole and stay below the side: a width of 10.7 gives 0 to 9. wholeSide is at
    // least 1, so an empty rectangle does not divide by zero.
    const int dx = uniformRandomInt() % wholeSide(rect.size.width);
    const int dy = uniformRandomInt() % wholeSide(rect.size.height);
    return {rect.origin.x + static_cast<float>(dx), rect.origin.y + static_cast<float>(dy)};
}

double GameManager::getAngle(const engine::Vec2& a, const engine::Vec2& b) {
    // The direction from b to a in degrees, counted from the positive x axis and negative below
    // it: a = (1, 1) and b = (0, 0) give about 45.
    return static_cast<double>(std::atan2(a.y - b.y, a.x - b.x) * 180.0f / 3.14f);
}
