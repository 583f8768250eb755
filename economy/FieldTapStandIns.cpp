#include "scene/HelloWorldScene.h"

// Stand-in for the field tap's sparkles, which the economy owns. It goes when that lands.
void HelloWorldScene::showParticle(engine::Node* /*target*/, int /*count*/) {}
