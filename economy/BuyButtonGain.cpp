/*
 * Puts an icon beside a button's gain text and finds it again by name, so repeated calls add no
 * second one.
 */
#include "economy/BuyButtonGain.h"

#include "foundation/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"

void placeBuyButtonGain(engine::ui::Button* buy, engine::Node* gainLabel, const char* iconFile, float iconScale) {
    engine::Node* plusIcon = buy->getChildByName("plusIcon");
    if (!plusIcon) {
        plusIcon = engine::ui::ImageView::create(iconFile);
        buy->addChild(plusIcon);
        plusIcon->setScale(iconScale);
        plusIcon->setPosition(gainLabel->getPosition());
        plusIcon->setName("plusIcon");
    }
    // Content width leaves scale out: 200 at scale 0.5 centres on x 50.
    GameManager::alignToCenter(plusIcon, gainLabel, 5, buy->getContentSize().width * buy->getScaleX() / 2, 0);
}
