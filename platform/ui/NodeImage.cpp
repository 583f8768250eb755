/*
 * Tries the node's class against each supported one and passes the picture to that class's loader;
 * a null node matches none and gives false.
 */
#include "platform/ui/NodeImage.h"

#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"

namespace engine::ui {

bool showNodeImage(Node* node, const std::string& name, TextureResType type) {
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        // The sprite takes no type argument, so the type picks the call.
        if (type == TextureResType::LOCAL) sprite->setTexture(name);
        else sprite->setSpriteFrame(name);
        return true;
    }
    if (auto* image = dynamic_cast<ImageView*>(node)) {
        image->loadTexture(name, type);
        return true;
    }
    if (auto* button = dynamic_cast<Button*>(node)) {
        button->loadTextureNormal(name, type);
        return true;
    }
    return false;
}

}  // namespace engine::ui
