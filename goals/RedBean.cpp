/*
 * Hangs a hidden notice dot on a node and later shows or hides it, found again by its child name;
 * a node without a dot is left as it is.
 */
#include "platform/ui/ImageView.h"
#include "scene/HelloWorldScene.h"

void HelloWorldScene::addRedBean(engine::Node* node, const engine::Vec2& point) {
    if (!node) return;
    engine::ui::ImageView* dot = engine::ui::ImageView::create("notice_point_2.png");
    node->addChild(dot);
    // The origin stands for the default place: a dot 20 wide on a node 60 high goes to (-10, 30).
    if (point == engine::Vec2(0, 0)) {
        dot->setPosition(engine::Vec2(-dot->getContentSize().width / 2, node->getContentSize().height / 2));
    } else {
        dot->setPosition(point);
    }
    dot->setName("redBean");
    dot->setVisible(false);
}

void HelloWorldScene::showRedBean(engine::Node* node, bool visible) {
    if (!node) return;
    if (engine::Node* dot = node->getChildByName("redBean")) dot->setVisible(visible);
}
