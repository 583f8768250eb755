/*
 * Runs the present that comes up on the field and offers a video for a reward. onPresentUpdate
 * puts it there, a tap removes it, plans the next one and opens a dialog with a random offer, and
 * a yes shows the video. presentCharacter is null while no present stands on the field, and
 * presentKind carries the offer from the tap to the confirmation.
 */
#include <string>

#include "animals/Character.h"
#include "foundation/GameManager.h"
#include "foundation/NativeInterface.h"
#include "foundation/SafeFormat.h"
#include "foundation/UniformRandom.h"
#include "platform/actions/Actions.h"
#include "platform/media/SkeletonAnimation.h"
#include "platform/scene/Sprite.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"
#include "scene/WidgetLookup.h"

namespace {

constexpr int kOfferCount = 4;
const engine::Vec2 kPresentSpot(1420, 160);  // in the field's content, right of the tree
const engine::Vec2 kHitMarkerPosition(0, 30);
const engine::Size kHitMarkerSize(80, 80);

}  // namespace

// Maps an offer from 0 to 3 to its video reward. Anything outside that range gives -1.
int HelloWorldScene::getPresentVideoKind(int offer) {
    static constexpr int kKinds[kOfferCount] = {VIDEO_REWARD_BLESS_RAIN, VIDEO_REWARD_GEM, VIDEO_REWARD_RELIC_POINT,
                                                VIDEO_REWARD_LIFE};
    return offer >= 0 && offer < kOfferCount ? kKinds[offer] : -1;
}

std::string HelloWorldScene::getPresentOfferText(int offer) {
    return safeFormat("%s\n[%s]", {GameManager::getText("watch video for good"),
                                   getVideoRewardTitle(getPresentVideoKind(offer))});
}

void HelloWorldScene::onPresentUpdate(float /*dt*/) {
    // One present at a time: with one already out, or no field to put it on, the call does nothing
    // and plans no later try.
    if (presentCharacter || !fieldView) return;
    Character* present = Character::create();
    presentCharacter = present;
    present->setSpine("present.json.txt", "present.atlas");
    present->setPosForFirstTime();
    present->startMove();
    if (engine::SkeletonAnimation* skeleton = present->skeleton) {
        skeleton->update(0);
        skeleton->setAnchorPoint(engine::Vec2(0, 0));
    }
    present->setAnchorPoint(engine::Vec2(0, 0));
    // It stays where it came up: nothing of its own runs, and the field's animal updates leave it out.
    present->setPosition(kPresentSpot);
    present->unscheduleAllCallbacks();
    present->setName("animal");
    fieldView->addChild(present, 0);

    // The returned value is used as the length of the entrance in seconds. The idle loop starts
    // after it, or at once when it is 0 or less.
    const float appearing = present->runAnimation("show_up", false);
    if (appearing > 0) {
        present->runAction(engine::Sequence::create(engine::DelayTime::create(appearing),
                                                    engine::CallFunc::create([this] { onPresentAppearDone(); })));
    } else {
        onPresentAppearDone();  // a skeleton without its entrance simply waits
    }

    // The field's touch handler tests a square around this marker; the marker itself is never seen.
    engine::Sprite* marker = engine::Sprite::create("icon_frame.png");
    marker->setName("sptRect");
    marker->setPosition(kHitMarkerPosition);
    marker->setVisible(false);
    marker->setContentSize(kHitMarkerSize);
    present->addChild(marker);
}

void HelloWorldScene::onPresentAppearDone() {
    // The pointer is null if the present was tapped away in the meantime.
    if (presentCharacter) presentCharacter->runAnimation("idle", true);
}

void HelloWorldScene::onPresentClick() {
    if (!presentCharacter) return;
    presentCharacter->removeFromParent();
    // Cleared so that the planned onPresentUpdate finds the place free. Left set, it would turn
    // back at its first line and no further present would come.
    presentCharacter = nullptr;
    // Planned before the dialog is opened, so the next present comes whether the offer is
    // accepted, declined or cannot be shown.
    scheduleOnce([this](float dt) { onPresentUpdate(dt); }, PRESENT_DELAY, "onPresentUpdate");
    // Gives 0 to 3, the range getPresentVideoKind accepts.
    presentKind = uniformRandomInt() % kOfferCount;

    engine::Node* root = engine::ui::LayoutLoader::createNode("dialog.csb");
    if (!openPopup(root, PopupPlace::First, true, {"btnBlock", "frame/btnCloseBig", "frame/btnCancel"})) return;
    GameManager::setStringWithLocalizedFont(getPresentOfferText(presentKind),
                                            findWidget<engine::ui::Text>(root, "frame/lblTitle"));
    auto* ok = findWidget<engine::ui::Button>(root, "frame/btnOk");
    ok->setTitleText(GameManager::getText("yes"));
    ok->addClickEventListener([this](engine::Ref*) { onPresentConfirmed(); });
    findWidget<engine::ui::Button>(root, "frame/btnCancel")->setTitleText(GameManager::getText("no"));
}

void HelloWorldScene::onPresentConfirmed() {
    // Closing the dialog does not lose the offer, as presentKind is a member of the scene.
    closePopup();
    GameManager::getInstance()->showVideo(getPresentVideoKind(presentKind));
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    // Counts confirmed offers, not videos watched to the end: nothing here waits for the video.
    const int taken = store.getIntegerForKey(scenekeys::kPresentUseCount, 0) + 1;
    store.setIntegerForKey(scenekeys::kPresentUseCount, taken);
    // Only counts that are multiples of PRESENT_TRACKED_STEP are reported, each with the running
    // total.
    if (taken % PRESENT_TRACKED_STEP == 0) {
        const std::string count = std::to_string(taken);
        NativeInterface::NativeInterface::trackEvent("ad", "두더쥐 선물", count.c_str(), "", "video", taken);
    }
}
