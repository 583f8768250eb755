/*
 * Puts bubbles over the animals on the field and pays out when a picture bubble is tapped. A timer
 * in updateTalkBox picks who speaks, showTalkBox builds the bubble and schedules its positioning,
 * and a tap passes through onTalkTouched to the scene's handler for that kind. The kind travels as
 * the tag of the bubble's background. An animal has at most one bubble, and while its relicPending
 * is set the random draw passes it over, so small talk cannot replace a relic bubble.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "animals/Character.h"
#include "foundation/BigNum.h"
#include "foundation/GameManager.h"
#include "foundation/SoundEffects.h"
#include "foundation/UniformRandom.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/media/SkeletonAnimation.h"
#include "platform/scene/Label.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/WidgetLookup.h"

namespace {

constexpr float kTalkInterval = 7.0f;
constexpr int kAskShareTexts = 40;
constexpr int kCommonTexts = 11;
constexpr int kLifeBubbleTapFactor = 10;
const char* const kPositionKey = "talkBoxPosition";

constexpr float kRewardFontSize = 25;
constexpr float kRewardRise = 200;
constexpr float kRewardRiseTime = 1.5f;
constexpr float kRewardFadeDelay = 0.5f;
constexpr float kRewardFadeTime = 1.0f;
constexpr int kRewardLabelZOrder = 10;

HelloWorldScene* mainScene() { return dynamic_cast<HelloWorldScene*>(GameManager::getInstance()->getWorld()); }

// Text bubbles grow with their text, counted in bytes.
const char* textLayoutFor(const std::string& text) {
    // The longest limit is tested first. A character that takes three bytes counts three times, so
    // seven of them (21 bytes) already get talkBox2.csb.
    if (text.size() >= 20) return "talkBox2.csb";
    if (text.size() >= 10) return "talkBox1.csb";
    return "talkBox0.csb";
}

void playAnimalTap() {
    // Adds 0 or 1, so the second tap sound must directly follow the first in numbering.
    GameManager::getInstance()->playSoundEffect(SOUND_ANIMAL_TAP_1 + uniformRandomInt() % 2);
}

std::string relicGetToday(int id) { return "relic_get_today_" + std::to_string(id); }

}  // namespace

void Character::showTalkBox(int kind, const std::string& text) {
    // Clears the previous bubble and its scheduled positioning before talkBox is overwritten;
    // otherwise the old node would stay on the animal with nothing pointing to it.
    removeTalkBox();
    std::string layout = textLayoutFor(text);
    std::string image;
    float factor = 1;
    engine::Vec2 offset;
    if (kind == TALK_LIFE) {
        layout = "talkBoxIcon.csb";
        image = "text_buble_s_leaf.png";
    } else if (kind == TALK_RELIC) {
        layout = "talkBoxIcon.csb";
        image = "icon_relic.png";
        factor = 0.5f;
        offset = engine::Vec2(0, 6);
    }
    talkBox = engine::ui::LayoutLoader::createNode(layout);
    if (!talkBox) return;  // the loader has said why
    // A negative height means not yet measured. It is reset before the call below, which would
    // otherwise place this bubble by the height measured for the last one.
    talkBoxSkeletonHeight = -1;
    updateTalkboxPosition(0);
    addChild(talkBox, TALK_BOX_Z_ORDER);
    if (!image.empty()) {
        auto* background = findWidget<engine::ui::ImageView>(talkBox, "sptBackground");
        auto* icon = findWidget<engine::ui::ImageView>(talkBox, "sptBackground/sptIcon");
        icon->loadTexture(image);
        icon->setScaleX(icon->getScaleX() * factor);
        icon->setScaleY(icon->getScaleY() * factor);
        icon->setPosition(icon->getPosition() + offset);
        // onTalkTouched reads the kind back from this tag, and the touched node is the background,
        // so the tag belongs here and not on talkBox.
        background->setTag(kind);
        background->setTouchEnabled(true);
        background->addClickEventListener([this](engine::Ref* node) { onTalkTouched(node); });
    }
    if (!text.empty()) findWidget<engine::ui::Text>(talkBox, "sptBackground/lblText")->setString(text);
    schedule([this](float dt) { updateTalkboxPosition(dt); }, kPositionKey);
}

void Character::onTalkTouched(engine::Ref* node) {
    auto* touched = dynamic_cast<engine::Node*>(node);
    HelloWorldScene* scene = mainScene();
    if (touched && scene) {
        switch (touched->getTag()) {
        case TALK_LIFE: scene->onLifeOnAnimalTouched(this); break;
        case TALK_ASK_SHARE: scene->onGemOnAnimalTouched(this); break;
        case TALK_RELIC: scene->onRelicOnAnimalTouched(this); break;
        default: break;
        }
    }
    // Comes after the switch because the touched node is part of the bubble. The bubble goes even
    // when no main scene was found to take the tap.
    removeTalkBox();
}

void Character::removeTalkBox() {
    unschedule(kPositionKey);
    if (!talkBox) return;
    talkBox->removeFromParentAndCleanup(true);
    talkBox = nullptr;
}

void Character::updateTalkboxPosition(float) {
    if (!talkBox || !skeleton) return;
    // The skeleton's height is measured once per bubble (a pose is costly with a hundred animals on the field)
    // and follows the depth scale the main loop gives the skeleton.
    const float scale = std::abs(skeleton->getScaleY());
    // Dividing by the scale stores the unscaled height, so later depth changes need no new
    // measurement: 300 at scale 0.5 is kept as 600, and at scale 0.4 the bubble sits at 240. At
    // scale 0 the measurement waits for a later call.
    if (talkBoxSkeletonHeight < 0 && scale > 0) talkBoxSkeletonHeight = skeleton->getBoundingBox().size.height / scale;
    const float w = skeleton->getContentSize().width;
    const float h = std::max(talkBoxSkeletonHeight, 0.0f) * scale;
    // These two stand tall and thin: the bubble sits at their middle.
    const bool midway = animalIndex == 31 || animalIndex == 42;
    talkBox->setPosition(engine::Vec2(w / 2, midway ? h / 2 : h));
}

void HelloWorldScene::updateTalkBox(float dt) {
    talkBoxTimer -= dt;
    if (talkBoxTimer >= 0) return;
    // Set afresh rather than added to, so a long frame does not lead to several rounds in a row.
    talkBoxTimer = kTalkInterval;
    const int count = static_cast<int>(fieldAnimals.size());
    // Kept as it always was: only the first n animals of the list are drawn to speak.
    const int n = count / 10 + 1;
    if (count > 0) {
        for (int draw = 0; draw < n; ++draw) {
            // For a field with animals n is at most count, so the index is valid: 1 animal gives n
            // = 1, 25 give n = 3. An animal can be drawn twice in a round, and its second bubble
            // then replaces the first.
            Character* animal = fieldAnimals.at(static_cast<size_t>(uniformRandomInt() % n));
            if (animal->relicPending) continue;
            const int kind = uniformRandomInt() % 3;
            std::string text;
            if (kind == Character::TALK_ASK_SHARE) {
                text = GameManager::getText("ask share " + std::to_string(uniformRandomInt() % kAskShareTexts));
            } else if (kind == Character::TALK_COMMON) {
                text = GameManager::getText("talk common" + std::to_string(uniformRandomInt() % kCommonTexts));
            }
            animal->showTalkBox(kind, text);
        }
    }
    // Runs after the random draw, so a requested relic bubble replaces any small talk this round
    // gave the same animal. The request is cleared once served; as it is looked at when the timer
    // runs out, it can wait a full interval.
    for (Character* animal : fieldAnimals) {
        if (!animal->relicShowRequest) continue;
        animal->relicShowRequest = false;
        animal->showTalkBox(Character::TALK_RELIC, "");
    }
}

void HelloWorldScene::showAnimalRewardLabel(Character* animal, const std::string& text) {
    engine::Label* label = engine::Label::createWithTTF(text, GameManager::FONT_DEFAULT, kRewardFontSize);
    if (!label || !fieldView) return;
    label->enableOutline(engine::Color4B::BLACK, -1);
    const float lift = animal->skeleton ? animal->skeleton->getBoundingBox().size.height / 2 : 0;
    label->setPosition(animal->getPosition() + engine::Vec2(0, lift));
    label->setOpacity(255);
    fieldView->addChild(label, kRewardLabelZOrder);
    label->runAction(engine::MoveBy::create(kRewardRiseTime, engine::Vec2(0, kRewardRise)));
    // Runs alongside the rise: 0.5 s of waiting and 1 s of fading end with the 1.5 s climb, and
    // RemoveSelf then takes the label off the field. It must stay last in the sequence.
    label->runAction(engine::Sequence::create(engine::DelayTime::create(kRewardFadeDelay),
                                              engine::FadeOut::create(kRewardFadeTime), engine::RemoveSelf::create()));
}

void HelloWorldScene::onLifeOnAnimalTouched(Character* animal) {
    engine::logDebug("life touched");
    playAnimalTap();
    // The factor is applied to a separate BigNum, so tapReward keeps its value. The label and the
    // credit use the same number.
    BigNum reward;
    reward.setNum(*tapReward);
    reward.multiply(kLifeBubbleTapFactor);
    showAnimalRewardLabel(animal, reward.getExpression());
    theLife->addNum(reward);
    saveLife();
}

void HelloWorldScene::onRelicOnAnimalTouched(Character* animal) {
    playAnimalTap();
    showAnimalRewardLabel(animal, "+1");
    // Lets the random draw pick this animal again.
    animal->relicPending = false;
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    // Counts the relics collected from this one animal, under a key made from its animalId.
    const std::string key = relicGetToday(animal->animalId);
    store.setIntegerForKey(key, store.getIntegerForKey(key, 0) + 1);
    engine::Vec2 from = animal->getPosition();
    // The animal's position is relative to its parent, so the parent's position and the field
    // view's vertical shift are added before it serves as the start of the icon's flight.
    if (animal->getParent()) from = from + animal->getParent()->getPosition();
    if (fieldView) from.y += fieldView->getPositionY();
    const engine::Vec2 to = getPosInWorld(findWidget<engine::ui::ImageView>(mainLayout, "pnlStatus/iconRelic"));
    moveIconToPosition(ICON_RELIC, from, to, 0);
    updateCurrencyLabels();
}

void HelloWorldScene::onGemOnAnimalTouched(Character*) {
    playAnimalTap();
    showAnimalShare();
}
