/*
 * Holds a texture reference on an otherwise ordinary node; drawing and child handling are left to
 * Node.
 */
#include "platform/scene/SpriteBatchNode.h"

#include "platform/media/Texture.h"
#include "platform/media/TextureCache.h"

namespace engine {

SpriteBatchNode::SpriteBatchNode() = default;
SpriteBatchNode::~SpriteBatchNode() = default;

SpriteBatchNode* SpriteBatchNode::create(const std::string& filename, size_t capacity) {
    return createWithTexture(TextureCache::getInstance().addImage(filename), capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture* texture, size_t capacity) {
    return createAndInit<SpriteBatchNode>(texture, capacity);
}

// The capacity is ignored, so no value of it can make init fail.
bool SpriteBatchNode::init(Texture* texture, size_t /*capacity*/) {
    if (!Node::init()) return false;
    texture_ = texture;
    return true;
}

// Children keep the textures they have; only this node's reference changes.
void SpriteBatchNode::setTexture(Texture* texture) { texture_ = texture; }

}  // namespace engine
