#pragma once
#include <cstddef>
#include <string>

#include "platform/scene/Node.h"

namespace engine {

class Texture;

// A group of sprites meant to share one texture. Here it is a plain grouping node: children draw themselves
// in the usual order (any kind of node, nested as deep as wanted, textures not enforced), so a misplaced or
// placeholder frame still shows. The capacity is only a hint.
class SpriteBatchNode : public Node {
public:
    static constexpr size_t DEFAULT_CAPACITY = 29;

    // A resource name; a placeholder texture when missing.
    static SpriteBatchNode* create(const std::string& filename, size_t capacity = DEFAULT_CAPACITY);
    static SpriteBatchNode* createWithTexture(Texture* texture, size_t capacity = DEFAULT_CAPACITY);
    using Node::init;
    bool init(Texture* texture, size_t capacity);

    Texture* getTexture() const { return texture_.get(); }
    void setTexture(Texture* texture);

    SpriteBatchNode();  // use create(); public so that createAndInit can build subclasses
    ~SpriteBatchNode() override;

private:
    RefPtr<Texture> texture_;
};

}  // namespace engine
