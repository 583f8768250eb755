#include "platform/ui/NodeImage.h"

#include "platform/scene/Sprite.h"

namespace engine::ui {

bool showNodeImage(Node* node, const std::string& name, ImageSource source) {
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        if (source == ImageSource::FILE) sprite->setTexture(name);
        else sprite->setSpriteFrame(name);
        return true;
    }
    return false;
}

}  // namespace engine::ui
