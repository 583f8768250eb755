/*
 * Builds a logo sprite and a text label under `parent` and leaves the timing to the action system:
 * the call returns at once, and `then` runs later as the last step of the logo's own sequence.
 */
#include "scene/MakerLogo.h"

#include <vector>

#include "foundation/GameManager.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"

void addMakerLogo(engine::Node* parent, const engine::Size& area, float holdAfter, std::function<void()> then) {
    engine::Sprite* logo = engine::Sprite::create("zindle5.png");
    logo->setOpacity(0);
    logo->setPosition(area.width / 2, area.height / 2);
    logo->setScale(4.0f);
    parent->addChild(logo);
    std::vector<engine::FiniteTimeAction*> steps{engine::FadeIn::create(1), engine::DelayTime::create(1),
                                                 engine::FadeOut::create(1)};
    // A wait of zero or less adds no step: `then` comes 3 s after the start with 0, and 5 s after
    // it with 2.
    if (holdAfter > 0) steps.push_back(engine::DelayTime::create(holdAfter));
    steps.push_back(engine::CallFunc::create(std::move(then)));
    logo->runAction(engine::Sequence::create(steps));

    const std::string notice = GameManager::getText("data warn");
    const std::string font = GameManager::getLocalizedFont();
    engine::logDebug("logo: %s, font: %s", notice.c_str(), font.c_str());
    engine::Label* label = engine::Label::createWithTTF(notice, font, 30, engine::Size::ZERO,
                                                        engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    label->setWidth(area.width - 20);
    // The height is read only after the width is set, because wrapping decides how many lines the
    // label has.
    label->setPosition(area.width / 2, label->getContentSize().height);
    label->setTextColor(engine::Color4B(0, 0, 0, 255));
    parent->addChild(label);
}
