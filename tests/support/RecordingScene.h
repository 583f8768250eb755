/*
 * Lets a test watch chosen methods of the main scene. A Watch names the calls, and the scene's
 * overrides ask watched() to record them and to say whether the game's own body is skipped. Click
 * handlers go through clicked(), which adds the sender's tag first. The Watch has to be in place
 * before the scene is built, because the constructor takes it from a static slot and init()
 * already depends on it. Afterwards the test reads `calls`, or acts in the middle of a call
 * through `onCall`.
 */
#pragma once
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/scene/Node.h"
#include "scene/HelloWorldScene.h"

namespace testsupport {

// Which calls a RecordingScene watches, by the names it records them under. A stubbed call is recorded
// instead of run; a heard one is recorded, then run as the game runs it; every other call just runs.
// A bare scene is the layer alone, without the scene's start-up.
struct Watch {
    // Names must equal the strings the overrides pass to watched() or clicked(), without tag or
    // detail: stub({"plant"}) covers the plant handler for every tag. Repeated calls add to the
    // set, and returning the object allows chains such as Watch{}.stub({"wind"}).hear({"map"}).
    Watch& stub(std::initializer_list<std::string> names) {
        stubbed.insert(names);
        return *this;
    }
    Watch& hear(std::initializer_list<std::string> names) {
        heard.insert(names);
        return *this;
    }
    Watch& alone() {
        bare = true;
        return *this;
    }

    // A name in both sets acts as stubbed, since watched() takes its answer from this set alone.
    std::set<std::string> stubbed;
    std::set<std::string> heard;
    bool bare = false;
};

// The main scene with the calls a test watches recorded by name, in order. Handlers add their sender's tag
// when it has one ("plant 3"); the sparkles add their count ("sparkles 20", "... on life" on the life label).
class RecordingScene : public HelloWorldScene {
public:
    // createAndInit and the harness's scene makers take no arguments: the next scene made takes this watch.
    static Watch& nextWatch() {
        // One slot for the whole program. A watch left here waits until the next RecordingScene is
        // constructed, whoever makes it.
        static Watch next;
        return next;
    }
    static RecordingScene* create(Watch watch) {
        nextWatch() = std::move(watch);
        return engine::createAndInit<RecordingScene>();
    }
    // Taking the watch also empties the slot, so it applies to one scene and a later one made
    // without a watch records nothing. This happens in the constructor because init() reads
    // watch_.bare.
    RecordingScene() : watch_(std::exchange(nextWatch(), Watch{})) {}

    // The bare path skips HelloWorldScene::init(), so a method that relies on what is set up there
    // needs a stub or its own preparation in the test.
    bool init() override { return watch_.bare ? World::init() : HelloWorldScene::init(); }

    // Compares whole strings: count("plant") does not include "plant 3".
    int count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

    std::vector<std::string> calls;
    std::function<void(const std::string&)> onCall;  // runs at each recorded call, after it is recorded
    // What the stubbed calls answer, and what they were given.
    bool tutorialEndsFrame = false;
    // True makes the stubbed settleAbsentReward() answer false, the reverse of how
    // tutorialEndsFrame is passed on.
    bool absentRewardEndsFrame = false;
    // Holds the target of the latest watched sparkle call only; earlier ones are overwritten. It
    // is a plain pointer, so it does not keep the node alive.
    engine::Node* sparkleTarget = nullptr;
    engine::Ref* fieldTouchSender = nullptr;
    // Gains one entry per recorded "field animal", in the same order, so the nth such call belongs
    // to the nth pointer here.
    std::vector<Character*> pickedAnimals;

    // Refreshes and effects.
    void updateMainTreeItem() override { if (!watched("tree row")) HelloWorldScene::updateMainTreeItem(); }
    // The overrides in this class share one shape: watched() records the call if asked and returns
    // true only for a stub. Otherwise the game's version runs, named with its class, because an
    // unqualified call would dispatch back to this override and recurse.
    void updateTapReward() override { if (!watched("tap reward")) HelloWorldScene::updateTapReward(); }
    void updateTotalSanhoEffect() override { if (!watched("life per second")) HelloWorldScene::updateTotalSanhoEffect(); }
    void updateSanhoButtonsEnable() override { if (!watched("plant rows")) HelloWorldScene::updateSanhoButtonsEnable(); }
    void payLifePerSecond() override { if (!watched("income")) HelloWorldScene::payLifePerSecond(); }
    void payBigTap() override { if (!watched("big tap payment")) HelloWorldScene::payBigTap(); }
    void resetRelic() override { if (!watched("relic rows")) HelloWorldScene::resetRelic(); }
    void updateRelic() override { if (!watched("relic page")) HelloWorldScene::updateRelic(); }
    void updateAnimalTapDescription() override { if (!watched("animal page")) HelloWorldScene::updateAnimalTapDescription(); }
    void updateCollectionItems() override { if (!watched("collection")) HelloWorldScene::updateCollectionItems(); }
    void updateMap() override { if (!watched("map")) HelloWorldScene::updateMap(); }
    void updateShopItems() override { if (!watched("shop page")) HelloWorldScene::updateShopItems(); }
    void updateAchievementItems() override { if (!watched("achievements")) HelloWorldScene::updateAchievementItems(); }
    void updateMainMenuRedBean() override { if (!watched("red dots")) HelloWorldScene::updateMainMenuRedBean(); }
    void updateAnimalPickTab() override { if (!watched("draw price")) HelloWorldScene::updateAnimalPickTab(); }
    // The time step is passed on but not recorded, so each call reads just "quest window".
    void updateQuest(float dt) override { if (!watched("quest window")) HelloWorldScene::updateQuest(dt); }
    void updateSky() override { if (!watched("sky")) HelloWorldScene::updateSky(); }
    void showWind() override { if (!watched("wind")) HelloWorldScene::showWind(); }
    void showAurora() override { if (!watched("aurora")) HelloWorldScene::showAurora(); }
    void showRainbow() override { if (!watched("rainbow")) HelloWorldScene::showRainbow(); }
    void updateOrientation() override { if (!watched("relayout")) HelloWorldScene::updateOrientation(); }
    void showParticle(engine::Node* target, int count) override {
        // The null test matters while lifeLabel is itself null: without it a null target would
        // count as the life label. A count of 20 on that label is recorded as "sparkles 20 on
        // life".
        const std::string detail = std::to_string(count) + (target && target == lifeLabel ? " on life" : "");
        // Stored before watched() runs, so that onCall already sees the target of the call it is
        // told about.
        if (isWatched("sparkles")) sparkleTarget = target;
        if (!watched("sparkles", detail)) HelloWorldScene::showParticle(target, count);
    }

    // The main loop, the prologue and the hunter.
    bool updateTutorialStep(float dt) override {
        // A stub answers with the test's flag. A heard call makes watched() return false, so the
        // game's real answer comes back.
        return watched("tutorial") ? tutorialEndsFrame : HelloWorldScene::updateTutorialStep(dt);
    }
    bool settleAbsentReward() override {
        // The flag is inverted because this method answers true to let the frame go on. With the
        // default false a stub therefore returns true.
        return watched("absent reward") ? !absentRewardEndsFrame : HelloWorldScene::settleAbsentReward();
    }
    void checkAbsentAttack() override { if (!watched("absent attack")) HelloWorldScene::checkAbsentAttack(); }
    void showAttackResult(bool success, bool unattended) override {
        // Neither argument enters the record, so every outcome reads "attack result".
        if (!watched("attack result")) HelloWorldScene::showAttackResult(success, unattended);
    }
    void showAttackReady() override { if (!watched("attack ready")) HelloWorldScene::showAttackReady(); }
    void startGame() override { if (!watched("start game")) HelloWorldScene::startGame(); }

    // Touches.
    void onFieldTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override {
        // Indexed by the enum's numeric value, so this order must match TouchEventType: value 2 is
        // recorded as "field ended".
        static const char* const kTypes[] = {"began", "moved", "ended", "canceled"};
        if (isWatched("field")) fieldTouchSender = sender;
        if (!watched("field", kTypes[static_cast<int>(type)])) HelloWorldScene::onFieldTouch(sender, type);
    }
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override {
        // Records how many touches ended together: two fingers give "touches ended 2".
        if (!watched("touches ended", std::to_string(touches.size()))) HelloWorldScene::onTouchesEnded(touches, event);
    }
    void onAnimalOnFieldClick(Character* animal) override {
        // Guarded by isWatched() so that unwatched clicks leave the list alone, and done ahead of
        // watched() so that onCall finds the animal in it.
        if (isWatched("field animal")) pickedAnimals.push_back(animal);
        if (!watched("field animal")) HelloWorldScene::onAnimalOnFieldClick(animal);
    }
    void onPresentClick() override { if (!watched("present")) HelloWorldScene::onPresentClick(); }

    // The handlers the main screen binds.
    void onScreenCaptureClick(engine::Ref* s) override { if (!clicked("capture", s)) HelloWorldScene::onScreenCaptureClick(s); }
    void onScreenCaptureAllClick(engine::Ref* s) override { if (!clicked("capture all", s)) HelloWorldScene::onScreenCaptureAllClick(s); }
    void onDailyQuestClick(engine::Ref* s) override { if (!clicked("daily quest", s)) HelloWorldScene::onDailyQuestClick(s); }
    void onSettingClick(engine::Ref* s) override { if (!clicked("settings", s)) HelloWorldScene::onSettingClick(s); }
    void onAchievementServiceClick(engine::Ref* s) override { if (!clicked("play achievements", s)) HelloWorldScene::onAchievementServiceClick(s); }
    void onRecordClick(engine::Ref* s) override { if (!clicked("record", s)) HelloWorldScene::onRecordClick(s); }
    void onShopItemClick(engine::Ref* s) override { if (!clicked("shop", s)) HelloWorldScene::onShopItemClick(s); }
    // One letter away from "achievements", which names the refresh of the items; this name is for
    // the click.
    void onAchievementItemClick(engine::Ref* s) override { if (!clicked("achievement", s)) HelloWorldScene::onAchievementItemClick(s); }
    void OnAppearClick(engine::Ref* s) override { if (!clicked("appear", s)) HelloWorldScene::OnAppearClick(s); }
    void OnHideClick(engine::Ref* s) override { if (!clicked("hide", s)) HelloWorldScene::OnHideClick(s); }
    void onMainMenuClick(engine::Ref* s) override { if (!clicked("tab", s)) HelloWorldScene::onMainMenuClick(s); }
    void onUpgrade10Click(engine::Ref* s) override { if (!clicked("upgrade 10", s)) HelloWorldScene::onUpgrade10Click(s); }
    void onUpgrade100Click(engine::Ref* s) override { if (!clicked("upgrade 100", s)) HelloWorldScene::onUpgrade100Click(s); }
    void onAutoTapSkillClick(engine::Ref* s) override { if (!clicked("auto tap", s)) HelloWorldScene::onAutoTapSkillClick(s); }
    void onBigTapSkillClick(engine::Ref* s) override { if (!clicked("big tap", s)) HelloWorldScene::onBigTapSkillClick(s); }
    void onBuffSkillClick(engine::Ref* s) override { if (!clicked("buff", s)) HelloWorldScene::onBuffSkillClick(s); }
    void onResetClick(engine::Ref* s) override { if (!clicked("reset", s)) HelloWorldScene::onResetClick(s); }
    void onUpgradeMainTreeClick(engine::Ref* s) override { if (!clicked("tree", s)) HelloWorldScene::onUpgradeMainTreeClick(s); }
    void onBonusMainTreeClick(engine::Ref* s) override { if (!clicked("tree bonus", s)) HelloWorldScene::onBonusMainTreeClick(s); }
    void onUpgradeDecoClick(engine::Ref* s) override { if (!clicked("deco", s)) HelloWorldScene::onUpgradeDecoClick(s); }
    void onUpgradeSanhoClick(engine::Ref* s) override { if (!clicked("plant", s)) HelloWorldScene::onUpgradeSanhoClick(s); }
    // Names are matched whole, so stubbing "plant" leaves this handler running as usual.
    void onBonusSanhoClick(engine::Ref* s) override { if (!clicked("plant bonus", s)) HelloWorldScene::onBonusSanhoClick(s); }
    void onRelicSlotClick(engine::Ref* s) override { if (!clicked("relic slot", s)) HelloWorldScene::onRelicSlotClick(s); }
    void onGochaRelicClick(engine::Ref* s) override { if (!clicked("relic draw", s)) HelloWorldScene::onGochaRelicClick(s); }
    void onRelicManageClick(engine::Ref* s) override { if (!clicked("relic manage", s)) HelloWorldScene::onRelicManageClick(s); }
    void onManageCharacterClick(engine::Ref* s) override { if (!clicked("animal manage", s)) HelloWorldScene::onManageCharacterClick(s); }
    void onPickNormalAnimalClick(engine::Ref* s) override { if (!clicked("normal draw", s)) HelloWorldScene::onPickNormalAnimalClick(s); }
    void onPickRareAnimalClick(engine::Ref* s) override { if (!clicked("rare draw", s)) HelloWorldScene::onPickRareAnimalClick(s); }
    void onAnimalDetailClick(engine::Ref* s) override { if (!clicked("animal detail", s)) HelloWorldScene::onAnimalDetailClick(s); }

private:
    // True for stubbed and heard names alike. It records nothing, so overrides can use it to save
    // arguments before they call watched().
    bool isWatched(const std::string& name) const { return watch_.stubbed.count(name) || watch_.heard.count(name); }
    // Records the call when it is watched; true when it is stubbed, so the game's own body must not run.
    bool watched(const std::string& name, const std::string& detail = "") {
        // An unwatched call leaves no trace and does not reach onCall; the false sends the caller
        // on to the game's version.
        if (!isWatched(name)) return false;
        // The detail only shapes the recorded text. Lookups use the bare name, so a single tag or
        // count cannot be stubbed by itself.
        const std::string call = detail.empty() ? name : name + " " + detail;
        calls.push_back(call);
        // Passes the local string, not the vector's element: the callback may trigger more
        // recorded calls, and the vector may then move its contents. For a heard call, this runs
        // before the game's body.
        if (onCall) onCall(call);
        return watch_.stubbed.count(name) > 0;
    }
    bool clicked(const std::string& name, engine::Ref* sender) {
        // Gives null for a null sender and for one that is not a Node; the call is then recorded
        // under its name alone.
        auto* node = dynamic_cast<engine::Node*>(sender);
        const bool tagged = node && node->getTag() != engine::Node::INVALID_TAG;
        // A sender tagged 3 turns "relic slot" into "relic slot 3", while an untagged one leaves
        // "relic slot".
        return watched(name, tagged ? std::to_string(node->getTag()) : "");
    }

    Watch watch_;
};

}  // namespace testsupport
