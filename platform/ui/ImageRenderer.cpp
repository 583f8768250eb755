#include "platform/ui/ImageRenderer.h"

#include "platform/media/SpriteFrame.h"
#include "platform/media/SpriteFrameCache.h"
#include "platform/media/Texture.h"
#include "platform/media/TextureCache.h"

namespace engine::ui {

void ImageRenderer::load(const std::string& file, TextureResType type) {
    file_ = file;
    type_ = type;
    texture_.reset();
    rect_ = Rect::ZERO;
    offset_ = Vec2::ZERO;
    originalSize_ = Size::ZERO;
    if (file.empty()) return;
    if (type == TextureResType::PLIST) {
        SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(file);
        texture_ = frame->getTexture();
        rect_ = frame->getRect();
        offset_ = frame->getOffset();
        originalSize_ = frame->getOriginalSize();
    } else {
        texture_ = TextureCache::getInstance().addImage(file);
        originalSize_ = texture_->getContentSize();
        rect_ = Rect(Vec2::ZERO, originalSize_);
    }
}

}  // namespace engine::ui
