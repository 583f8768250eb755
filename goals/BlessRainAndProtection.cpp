/*
 * Runs two timed blessings, rain and Odin, each with an end time in the store and an icon with a
 * time-left label under the capture button. Starting one first lengthens the stored end and then
 * builds the effect, which reads that end for its label. Rain also drives a repeating schedule
 * that drops sprites on the field and refreshes the tap reward and currency labels when it starts
 * or stops.
 */
#include <cstdint>
#include <cstdlib>

#include "foundation/GameManager.h"
#include "foundation/TimeManager.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"

namespace {

constexpr int kIconZ = 10;
// The two offsets differ, so both icons fit below the capture button when the blessings run
// together.
constexpr float kOdinOffset = -80;
constexpr float kRainOffset = -190;
const engine::Color4B kOutline(57, 60, 51, 255);

// Negative once the end has passed, and also when no end is stored, since the default of -1 lies
// before the current time.
std::int64_t secondsUntil(const char* endKey) {
    return static_cast<std::int64_t>(engine::KeyValueStore::getInstance().getIntegerForKey(endKey, -1)) -
           TimeManager::getInstance()->getCurrentTime();
}

void removeIfSet(engine::Node* node) {
    if (node) node->removeFromParent();
}

// The icon sits under the capture button and its time-left label just below the icon.
engine::Label* addIconWithTimeLabel(HelloWorldScene* scene, engine::Sprite* icon, float offset,
                                           const char* endKey) {
    scene->addChild(icon, kIconZ);
    // The icon is placed before its label because the label takes its position from it.
    icon->setPosition(scene->captureButton->getPosition() + engine::Vec2(0, offset));
    engine::Label* label =
        engine::Label::createWithTTF(GameManager::getTimeLeftInString(secondsUntil(endKey)), "GodoB.ttf", 20);
    scene->addChild(label, kIconZ);
    // Half of each height is subtracted so that the edges meet: an icon 60 high and a label 24
    // high put the label's centre 42 below the icon's.
    label->setPosition(icon->getPosition() +
                       engine::Vec2(0, -label->getContentSize().height / 2 - icon->getContentSize().height / 2));
    label->enableOutline(kOutline);
    return label;
}

// The new end of a blessing of `length` seconds: the running one's end lengthened, else now + length, one
// second short either way. Worked out in 64 bits; the store keeps an int.
void lengthenBlessing(const char* endKey, std::int64_t length) {
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    const std::int64_t stored = store.getIntegerForKey(endKey, -1);
    const std::int64_t now = TimeManager::getInstance()->getCurrentTime();
    // With now at 1000 and a length of 600, a stored end of 1600 becomes 2199, while a past or
    // absent end gives 1599.
    store.setIntegerForKey(endKey, static_cast<int>((now < stored ? stored : now) + length - 1));
}

}  // namespace

void HelloWorldScene::startRaining(int minutes) {
    lengthenBlessing(scenekeys::kRainingEndTime, static_cast<std::int64_t>(minutes) * 60);
    createRainingEffect();
}

void HelloWorldScene::startOdin(int days) {
    lengthenBlessing(scenekeys::kOdinEndTime, static_cast<std::int64_t>(days) * 86400);
    createOdinEffect();
}

void HelloWorldScene::createRainingEffect() {
    // A rain that is lengthened keeps its one schedule.
    if (!isRaining) schedule([this](float dt) { raining(dt); }, 0.1f, "raining");
    // The old icon and label are taken off the scene before new ones replace them; otherwise they
    // would stay visible with nothing pointing to them.
    if (rainIcon) {
        rainIcon->removeFromParent();
        removeIfSet(rainTimeLabel);
    }
    engine::logDebug("sptRain created");
    rainIcon = engine::Sprite::create("UI/shop/rain.png");
    rainTimeLabel = addIconWithTimeLabel(this, rainIcon, kRainOffset, scenekeys::kRainingEndTime);
    // Set only after the schedule test at the top, which needs the earlier value: set sooner, a
    // new rain would never get its schedule.
    isRaining = true;
    updateTapReward();
    updateCurrencyLabels();
    updateTotalSanhoEffect();
}

void HelloWorldScene::stopRainingEffect() {
    // May be called when no rain is running: then nothing is taken down, but the rewards and
    // labels are still refreshed.
    if (isRaining) {
        unschedule("raining");
        if (rainIcon) {
            engine::logDebug("sptRain destroyed");
            rainIcon->removeFromParent();
            // Cleared along with the label, so a later start or stop does not try to remove nodes
            // that are already gone.
            rainIcon = nullptr;
            removeIfSet(rainTimeLabel);
            rainTimeLabel = nullptr;
        }
    }
    isRaining = false;
    updateTapReward();
    updateCurrencyLabels();
    updateTotalSanhoEffect();
}

void HelloWorldScene::raining(float) {
    // Ten drops per tick of 0.1 seconds make about a hundred a second. They start at x 0 to 2767
    // and y 750 to 1049, with an opacity of 50 to 199.
    for (int i = 0; i < 10; ++i) {
        engine::Sprite* drop = engine::Sprite::createWithSpriteFrameName("sun.png");
        const float x = static_cast<float>(std::rand() % 2768);
        const float y = static_cast<float>(std::rand() % 300 + 750);
        drop->setPosition(engine::Vec2(x, y));
        drop->setScale(0.02f, 0.6f);
        drop->setRotation(190);
        drop->setOpacity(static_cast<uint8_t>(std::rand() % 150 + 50));
        drop->setAnchorPoint(engine::Vec2(0.5f, 1));
        // The fall of 750 ends at a height between 0 and 299, which spreads the splashes over a
        // band of ground instead of one line.
        drop->runAction(engine::Sequence::create(engine::MoveBy::create(0.4f, engine::Vec2(-100, -750)),
                                                 engine::CallFuncN::create([this](engine::Node* fallen) {
                                                     onRainDropHitGround(fallen);
                                                 })));
        fieldView->addChild(drop, 0);
    }
}

void HelloWorldScene::onRainDropHitGround(engine::Ref* dropRef) {
    auto* drop = static_cast<engine::Node*>(dropRef);
    engine::Sprite* splash = engine::Sprite::createWithSpriteFrameName("sun.png");
    splash->setPosition(drop->getPosition());
    splash->setScale(0.3f, 0.1f);
    splash->setOpacity(static_cast<uint8_t>(std::rand() % 150 + 50));
    splash->runAction(engine::Spawn::create(
        engine::FadeOut::create(0.5f),
        engine::Sequence::create(engine::ScaleTo::create(0.5f, 0.6f, 0.2f), engine::RemoveSelf::create())));
    // The very low order puts splashes behind the drops, which are added at 0.
    fieldView->addChild(splash, -900);
    // The drop shrinks and then removes itself; without that last step the landed drops would pile
    // up in fieldView.
    drop->runAction(engine::Sequence::create(engine::ScaleTo::create(0.07f, 0.02f), engine::RemoveSelf::create()));
}

void HelloWorldScene::createOdinEffect() {
    if (protectionIcon) {
        protectionIcon->removeFromParent();
        removeIfSet(protectionTimeLabel);
    }
    engine::logDebug("sptShield created");
    protectionIcon = engine::Sprite::create("UI/shop/odin.png");
    // The icon shrinks, sends out a beat, springs back and rests, a cycle of 1.2 seconds that
    // lasts as long as the icon does.
    protectionIcon->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(0.1f, 0.7f), engine::CallFunc::create([this] { onOdinHeartHit(); }),
        engine::EaseBackOut::create(engine::ScaleTo::create(0.1f, 1.0f)), engine::DelayTime::create(1.0f))));
    protectionTimeLabel = addIconWithTimeLabel(this, protectionIcon, kOdinOffset, scenekeys::kOdinEndTime);
}

void HelloWorldScene::destroyOdinEffect() {
    if (!protectionIcon) return;
    protectionIcon->removeFromParent();
    removeIfSet(protectionTimeLabel);
    protectionIcon = nullptr;
    protectionTimeLabel = nullptr;
}

void HelloWorldScene::onOdinHeartHit() {
    if (!protectionIcon) return;
    // The beat is a sprite of its own, so growing and fading it leaves the icon alone. It lies one
    // step above the icons and removes itself after 0.3 seconds, well before the next one.
    engine::Sprite* beat = engine::Sprite::create("UI/shop/odin.png");
    beat->setPosition(protectionIcon->getPosition());
    beat->runAction(engine::Spawn::create(
        engine::FadeOut::create(0.3f),
        engine::Sequence::create(engine::ScaleTo::create(0.3f, 1.5f), engine::RemoveSelf::create())));
    addChild(beat, 11);
}
