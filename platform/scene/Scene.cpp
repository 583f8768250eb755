/*
 * Sizes the root node to the director's window and centres its anchor, while its position ignores
 * that anchor.
 */
#include "platform/scene/Scene.h"

#include "platform/runtime/Director.h"

namespace engine {

Scene* Scene::create() { return createAndInit<Scene>(); }

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace engine
