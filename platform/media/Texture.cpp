/*
 * Fills textures from images, either copying the pixels or taking them over. Copying goes through
 * updateWithImage, for first creation and later replacement alike.
 */
#include "platform/media/Texture.h"

#include "platform/media/Image.h"
#include "platform/media/PlaceholderArt.h"

namespace engine {

Texture* Texture::create(const Image* image) { return createAndInit<Texture>(image); }

Texture* Texture::createTakingPixels(Image& image) {
    if (image.isEmpty()) return nullptr;
    auto* texture = new Texture();
    texture->autorelease();
    texture->width_ = image.getWidth();
    texture->height_ = image.getHeight();
    texture->hasAlpha_ = image.hasAlpha();
    // Taking the pixels empties the image, so its size and alpha flag are read beforehand.
    texture->pixels_ = image.takePixels();
    texture->version_ = 1;
    return texture;
}

Texture* Texture::createPlaceholder(const std::string& name) {
    Texture* texture = create(PlaceholderArt::createImage(name));
    // Set after create, since updateWithImage clears the flag.
    texture->placeholder_ = true;
    return texture;
}

bool Texture::init(const Image* image) { return updateWithImage(image); }

bool Texture::updateWithImage(const Image* image) {
    if (!image || image->isEmpty()) return false;
    width_ = image->getWidth();
    height_ = image->getHeight();
    hasAlpha_ = image->hasAlpha();
    pixels_.assign(image->getData(), image->getData() + image->getDataLen());
    placeholder_ = false;
    ++version_;
    return true;
}

}  // namespace engine
