#include "platform/ui/ImageRenderer.h"

namespace engine::ui {

void ImageRenderer::load(const std::string& file, TextureResType type) {
    file_ = file;
    type_ = type;
    size_ = Size::ZERO;
}

}  // namespace engine::ui
