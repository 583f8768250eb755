/*
 * Draws three skill effects on the field: a rocking rainbow, a falling aurora column and a gust of
 * drifting notes. The rainbow plays its opening frames once, then a scheduled call switches it to
 * a loop, and rainbowAppearing marks the time between. The aurora is a stack of strips held in
 * auroraSprites, laid by showAurora and then moved, thinned and refilled by the scheduled
 * updatingAurora. The notes are kept in no list: each carries its own actions and removes itself.
 */
#include <cstdlib>

#include "foundation/GameManager.h"
#include "foundation/SoundEffects.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TimelineAction.h"
#include "scene/HelloWorldScene.h"
#include "scene/WidgetLookup.h"

namespace {

using engine::Vec2;

constexpr const char* kRainbowFile = "rainbow.csb";
constexpr const char* kAuroraFile = "Aurora_loop.png";
// Far below 0, so the rainbow and the aurora draw behind siblings with a higher order, such as the
// notes at 0.
constexpr int kWeatherZ = -9979;
constexpr int kGlowZ = 100;
constexpr float kRainbowX = 740;
constexpr float kRainbowAboveField = 400;
constexpr float kRainbowOpening = 0.25f;
constexpr float kRainbowRock = 3;
constexpr float kAuroraX = 530;
constexpr float kAuroraScale = 2;
constexpr float kAuroraTop = 750;
constexpr float kAuroraFall = 180;  // points a second
constexpr int kWindNotes = 30;

// The glow stays on until stopAurora or removeBuffRainbow hides it again; the wind lights none.
void showGlow(engine::Node* button) {
    auto* glow = findWidget<engine::Node>(button, "sptEffect");
    glow->setVisible(true);
    glow->setLocalZOrder(kGlowZ);
}

// Makes a new timeline from the rainbow's layout on each call, so it suits only nodes built from
// that file. When no timeline can be made, the node stays as it is.
void playTimeline(engine::Node* node, int from, int to, bool loop) {
    engine::ui::TimelineAction* timeline = engine::ui::LayoutLoader::createTimeline(kRainbowFile);
    if (!timeline) return;
    node->runAction(timeline);
    timeline->gotoFrameAndPlay(from, to, loop);
}

}  // namespace

void HelloWorldScene::showRainbow() {
    showGlow(skillButtons.at(2));
    GameManager::getInstance()->playSoundEffect(SOUND_SKILL_RAINBOW);
    // A reset just after a buff can meet a rainbow still opening: the old one goes first.
    if (rainbowNode) rainbowNode->removeFromParent();
    // Assigned before the check, so after a failed load the member is null and no longer points at
    // the node just removed.
    rainbowNode = engine::ui::LayoutLoader::createNode(kRainbowFile);
    if (!rainbowNode) {
        engine::log("rainbow: no layout %s", kRainbowFile);
        return;
    }
    // While this is set, removeBuffRainbow refuses to take the rainbow down.
    rainbowAppearing = true;
    addChild(rainbowNode, kWeatherZ);
    rainbowNode->setPosition(Vec2(kRainbowX, fieldView->getPositionY() + kRainbowAboveField));
    playTimeline(rainbowNode, 0, 15, false);
    scheduleOnce([this](float dt) { startRainbowShin(dt); }, kRainbowOpening, "startRainbowShin");
    // Turns of +3 and -3 degrees cancel out, so the rocking ends each round at the angle it began
    // with.
    rainbowNode->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::RotateBy::create(0.25f, kRainbowRock), engine::RotateBy::create(0.25f, -kRainbowRock))));
}

// Ends the opening: from here removeBuffRainbow may take the rainbow down, and frames 16 to 57
// repeat until the node goes.
void HelloWorldScene::startRainbowShin(float) {
    rainbowAppearing = false;
    if (!rainbowNode) return;
    playTimeline(rainbowNode, 16, 57, true);
}

// Appends to the back of auroraSprites, and updatingAurora relies on that order: the last entry is
// the topmost strip. The position is left to the caller.
engine::Sprite* HelloWorldScene::addAuroraStrip() {
    engine::Sprite* strip = engine::Sprite::create(kAuroraFile);
    addChild(strip, kWeatherZ);
    auroraSprites.pushBack(strip);
    strip->setScale(kAuroraScale);
    return strip;
}

void HelloWorldScene::showAurora() {
    showGlow(skillButtons.at(0));
    GameManager::getInstance()->playSoundEffect(SOUND_SKILL_AURORA);
    float y = 0;
    // The strips are drawn at twice their size, so a picture 200 high puts them at 0 and 400; the
    // next y, 800, is past 750 and ends the loop.
    while (y <= kAuroraTop) {
        engine::Sprite* strip = addAuroraStrip();
        const float height = strip->getContentSize().height;
        strip->setPosition(Vec2(kAuroraX, y));
        // Without a picture of some height the column would never reach the top.
        if (height <= 0) {
            engine::log("aurora: %s has no height", kAuroraFile);
            break;
        }
        y += height * kAuroraScale;
    }
    // Runs until stopAurora unschedules it by this same name.
    schedule([this](float dt) { updatingAurora(dt); }, "updatingAurora");
}

void HelloWorldScene::updatingAurora(float dt) {
    for (size_t i = 0; i < auroraSprites.size(); ++i) {
        engine::Sprite* strip = auroraSprites.at(i);
        if (strip->getPositionY() < -strip->getContentSize().height) {
            strip->removeFromParent();
            auroraSprites.erase(i);
            // Erasing moves the next strip into index i, so the loop stops here; another strip
            // that is due goes on the next call.
            break;
        }
    }
    int reachingTop = 0;
    for (engine::Sprite* strip : auroraSprites) {
        strip->setPositionY(strip->getPositionY() - kAuroraFall * dt);
        // With the anchor at the foot, the position is the strip's lower edge, which the sum for
        // its top depends on. Strips laid by showAurora first get this anchor here.
        strip->setAnchorPoint(Vec2(0.5f, 0));
        const float top = strip->getPositionY() + strip->getContentSize().height * strip->getScaleY();
        if (top > kAuroraTop) ++reachingTop;
    }
    // Two strips reaching above 750 are enough for now. With fewer, one more is set on the top
    // edge of the last strip, or at 0 when the list is empty.
    if (reachingTop > 1) return;
    float base = 0;
    if (!auroraSprites.empty()) {
        const engine::Sprite* last = auroraSprites.back();
        base = last->getPositionY() + last->getContentSize().height * last->getScaleY();
    }
    engine::Sprite* strip = addAuroraStrip();
    strip->setAnchorPoint(Vec2(0.5f, 0));
    strip->setPosition(Vec2(kAuroraX, base));
}

// Each note runs three actions side by side: a fade of 0.5 + 2 + 0.5 = 3 seconds, a crossing of 3
// to 3.99 seconds that ends by removing the note, and an endless bob. The crossing is never
// shorter than the fade, so a note has faded out by the time it is removed.
void HelloWorldScene::showWind() {
    GameManager::getInstance()->playSoundEffect(SOUND_SKILL_WIND);
    for (int i = 0; i < kWindNotes; ++i) {
        const int k = std::rand() % 5;
        engine::Sprite* note = engine::Sprite::create("note_" + std::to_string(k) + ".png");
        addChild(note, 0);
        note->setOpacity(0);
        // The minus applies before the remainder, which keeps its sign, so x lies between -1499
        // and 0 and the notes arrive staggered. A shift of 2000 takes the furthest one to 501.
        const int x = -(std::rand()) % 1500;
        const int y = std::rand() % 1334;
        note->setPosition(Vec2(static_cast<float>(x), static_cast<float>(y)));
        note->runAction(engine::Sequence::create(engine::FadeIn::create(0.5f), engine::DelayTime::create(2.0f),
                                                 engine::FadeOut::create(0.5f)));
        const float crossing = static_cast<float>(std::rand() % 100) * 0.01f + 3.0f;
        note->runAction(engine::Sequence::create(engine::MoveBy::create(crossing, Vec2(2000, 0)),
                                                 engine::RemoveSelf::create(true)));
        const float up = static_cast<float>(std::rand() % 40) * 0.01f + 1.0f;
        const float down = static_cast<float>(std::rand() % 40) * 0.01f + 1.0f;
        note->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveBy::create(up, Vec2(0, 40)), engine::MoveBy::create(down, Vec2(0, -40)))));
    }
}
