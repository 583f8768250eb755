#include "scene/HelloWorldScene.h"

// Stand-in for the field tap's sparkles, which the economy owns. It goes when that lands.
void HelloWorldScene::showParticle(engine::Node* /*target*/, int /*count*/) {}

// Stand-in for the field's press and release, which the economy owns: the tap pays nothing yet.
void HelloWorldScene::onFieldTouch(engine::Ref* /*sender*/, engine::ui::Widget::TouchEventType /*type*/) {}
