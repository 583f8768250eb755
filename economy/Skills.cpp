/*
 * Runs the timed skills by the game's clock. A click stores the moment of use, applies the effect
 * and starts its show; CheckSkillTime later works out each skill's phase from that stored time and
 * sets its button, rings and label to match. autoTapTimeLeft and buffTimeLeft are counted between
 * checks by updateAutoTap and updateBuff, and set again from the clock while their skill is
 * active. The life per tap has to be worked out again whenever the buff starts or ends.
 */
#include <cstdint>
#include <string>

#include "economy/SkillRules.h"
#include "economy/StoredLevel.h"
#include "foundation/BigNum.h"
#include "foundation/GameManager.h"
#include "foundation/SafeFormat.h"
#include "foundation/TimeManager.h"
#include "goals/DailyQuestIndex.h"
#include "platform/actions/Actions.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"
#include "scene/WidgetLookup.h"

namespace {

using economy::SkillPhase;
using economy::storedLevel;

std::int64_t now() { return TimeManager::getInstance()->getCurrentTime(); }

engine::KeyValueStore& store() { return engine::KeyValueStore::getInstance(); }

// "%s: %s": the skill's name and its description filled with the skill's figures. Both come from the
// language sheet, so they go through the safe formatter.
std::string skillToast(int skill, std::initializer_list<FormatArg> figures) {
    // The text keys end in the skill's number: skill 2 reads "skill name 2" and "skill description
    // 2", so renumbering the skills would swap their texts.
    const std::string index = std::to_string(skill);
    return safeFormat("%s: %s", {GameManager::getText("skill name " + index),
                                 safeFormat(GameManager::getText("skill description " + index), figures)});
}

// The ring shows the share left and runs down to 0 over the seconds left. Only the newest run is kept: they
// all end at 0 at the same moment, and a rest of hours would otherwise pile up one action per second.
void runRing(engine::ProgressTimer* ring, const economy::SkillState& state) {
    ring->setVisible(true);
    // The run starts from the ring's current value, so the share is set first: at 25 percent with
    // 30 seconds left, the ring falls from 25 to 0 in 30 seconds.
    ring->setPercentage(static_cast<float>(state.ringPercent));
    ring->stopActionByTag(HelloWorldScene::SKILL_RING_ACTION_TAG);
    engine::Action* run = engine::ProgressTo::create(static_cast<float>(state.secondsLeft), 0);
    run->setTag(HelloWorldScene::SKILL_RING_ACTION_TAG);
    ring->runAction(run);
}

// Taps' worth of life at today's life per tap, each payment its own rounded multiply.
void payTaps(BigNum& life, const BigNum& tapReward, int taps) {
    BigNum bonus;
    bonus.setNum(tapReward);
    bonus.multiply(static_cast<float>(taps));
    life.addNum(bonus);
}

}  // namespace

// Finds the stored level that belongs to the skill and passes it to the overload below; a skill
// without a case counts as level 0.
int HelloWorldScene::getSkillPersistTime(int skill) const {
    switch (skill) {
        case economy::SKILL_AUTO_TAP: return getSkillPersistTime(skill, storedLevel(scenekeys::kAutoTapLevel));
        case economy::SKILL_BIG_TAP: return getSkillPersistTime(skill, storedLevel(scenekeys::kBigTapLevel));
        case economy::SKILL_BUFF: return getSkillPersistTime(skill, storedLevel(scenekeys::kBuffLevel));
        default: return getSkillPersistTime(skill, 0);
    }
}

int HelloWorldScene::getSkillPersistTime(int skill, int level) const {
    // The relic sum for the auto tap time is handed over whatever the skill is, so it rests with
    // skillDuration which skills it affects.
    return economy::skillDuration(skill, level, getRelicEffectSum(RELIC_EFFECT_AUTO_TAP_TIME));
}

int HelloWorldScene::getSkillCoolTime(int skill) const {
    return economy::skillCoolDown(skill, getRelicEffectSum(RELIC_EFFECT_COOL_DOWN));
}

void HelloWorldScene::CheckSkillTime() {
    // Stays false unless the auto tap or the buff is active; an active big tap does not hold back
    // the sky refresh at the end.
    bool effectRunning = false;
    // The rings are read at the same index as the button, so both ring lists must be as long as
    // the part of the button list walked here. With no buttons the loop is skipped and the sky is
    // still refreshed.
    for (int k = 0; k < static_cast<int>(skillButtons.size()) && k < SKILL_COUNT; ++k) {
        const economy::SkillState state = economy::skillState(
            economy::skillUseTimeFromStored(store().getDoubleForKey(scenekeys::kSkillUseTimes[k], 0)),
            getSkillPersistTime(k), getSkillCoolTime(k), now());
        engine::ui::Button* button = skillButtons.at(k);
        engine::ProgressTimer* ring = skillTimers.at(k);
        engine::ProgressTimer* grayRing = skillTimersGray.at(k);
        auto* timeLabel = findWidget<engine::ui::Text>(button, "lblTime");
        // Everything is hidden and disabled first, so each phase below only switches on what it
        // needs and nothing is left over from the phase before.
        timeLabel->setVisible(false);
        button->setEnabled(false);
        ring->setVisible(false);
        grayRing->setVisible(false);
        button->setOpacity(static_cast<std::uint8_t>(state.buttonOpacity));

        switch (state.phase) {
            case SkillPhase::Active:
                // The clock's value replaces the frames' countdown here, which corrects any drift
                // and also picks up a skill whose use time was stored in an earlier run.
                if (k == economy::SKILL_AUTO_TAP) autoTapTimeLeft = static_cast<float>(state.secondsLeft);
                if (k == economy::SKILL_BUFF) buffTimeLeft = static_cast<float>(state.secondsLeft);
                effectRunning = effectRunning || k == economy::SKILL_AUTO_TAP || k == economy::SKILL_BUFF;
                runRing(ring, state);
                break;
            case SkillPhase::Cooling:
                timeLabel->setVisible(true);
                // These calls repeat on each check throughout the cool-down, so both must cope
                // with an effect that is already gone.
                if (k == economy::SKILL_AUTO_TAP) stopAurora();
                if (k == economy::SKILL_BUFF) endBuffByClock();
                runRing(grayRing, state);
                break;
            case SkillPhase::Ready:
                ring->stopAllActions();
                grayRing->stopAllActions();
                button->setEnabled(true);
                break;
        }
        GameManager::setTimeLeft(timeLabel, state.secondsLeft);
    }
    if (!effectRunning) updateSky();
}

void HelloWorldScene::endBuffByClock() {
    // The clock's whole seconds can end the buff while the frames' countdown still holds a fraction.
    const bool wasRunning = buffTimeLeft > 0;
    // Set to 0 before the life per tap is worked out, because the buff counts as running while the
    // time left is above 0. removeBuffRainbow does that update itself, so the direct one is for a
    // buff that ends without a rainbow being removed, and wasRunning keeps later checks from
    // repeating it.
    buffTimeLeft = 0;
    if (!removeBuffRainbow() && wasRunning) updateTapReward();
}

// Returns true only when a rainbow was taken down. One that is still opening stays, and a later
// check during the cool-down removes it.
bool HelloWorldScene::removeBuffRainbow() {
    if (!rainbowNode || rainbowAppearing) return false;
    rainbowNode->removeFromParent();
    rainbowNode = nullptr;
    updateTapReward();
    findWidget<engine::Node>(skillButtons.at(economy::SKILL_BUFF), "sptEffect")->setVisible(false);
    return true;
}

// Disables the button at once, so the skill cannot be clicked again before CheckSkillTime next
// looks at it. The stored time is what the phases are worked out from; a double holds whole
// numbers exactly up to 2^53, so the conversion loses nothing in practice.
void HelloWorldScene::recordSkillUse(int skill) {
    skillButtons.at(skill)->setEnabled(false);
    store().setDoubleForKey(scenekeys::kSkillUseTimes[skill], static_cast<double>(now()));
    addQuestProgress(QUEST_USE_SKILL, 1);
    store().setIntegerForKey(scenekeys::kTotalSkillUse, store().getIntegerForKey(scenekeys::kTotalSkillUse, 0) + 1);
}

void HelloWorldScene::onAutoTapSkillClick(engine::Ref*) {
    autoTapTimeLeft =
        static_cast<float>(getSkillPersistTime(economy::SKILL_AUTO_TAP, storedLevel(scenekeys::kAutoTapLevel)));
    recordSkillUse(economy::SKILL_AUTO_TAP);
    // Whole minutes with the rest cut off: 630 seconds are shown as 10.
    const int minutes = static_cast<int>(autoTapTimeLeft / 60);
    GameManager::showDisposableMessage(skillToast(economy::SKILL_AUTO_TAP, {minutes}).c_str(), this);
    showAurora();
    updateSky();
}

void HelloWorldScene::onBigTapSkillClick(engine::Ref*) {
    bigTapPending = true;
    recordSkillUse(economy::SKILL_BIG_TAP);
    const int taps = economy::bigTapFirstTaps(getRelicEffectRate(RELIC_EFFECT_BIG_TAP, 1.0f));
    payTaps(*theLife, *tapReward, taps);
    saveLife();  // with the use time stored above
    GameManager::showDisposableMessage(skillToast(economy::SKILL_BIG_TAP, {taps}).c_str(), this);
    showWind();
    showLifeEffect();
}

// Pays at the life per tap of the moment it is called, not that of the click. Unlike the click it
// neither saves nor refreshes the display, which is left to the caller.
void HelloWorldScene::payBigTap() {
    payTaps(*theLife, *tapReward, economy::bigTapSecondTaps(storedLevel(scenekeys::kAutoTapLevel)));
}

// Two stored levels take part: kTapBuffLevel goes into the multiplier and kBuffLevel into the
// duration. Both results are set before updateTapReward, so that the new life per tap can include
// them.
void HelloWorldScene::onBuffSkillClick(engine::Ref*) {
    buffMultiplier =
        economy::buffMultiplier(storedLevel(scenekeys::kTapBuffLevel), getRelicEffectSum(RELIC_EFFECT_BUFF));
    buffTimeLeft = static_cast<float>(getSkillPersistTime(economy::SKILL_BUFF, storedLevel(scenekeys::kBuffLevel)));
    recordSkillUse(economy::SKILL_BUFF);
    showRainbow();
    const int minutes = static_cast<int>(buffTimeLeft / 60);
    GameManager::showDisposableMessage(skillToast(economy::SKILL_BUFF, {minutes, buffMultiplier}).c_str(), this);
    updateTapReward();
    updateSky();
}

void HelloWorldScene::updateAutoTap(float dt) {
    // Only raises a flag instead of paying, so several raises before the flag is read count as one
    // tap.
    if (economy::advanceAutoTap(autoTapTimeLeft, autoTapTimer, dt)) tapPending = true;
}

// The rainbow is not taken down here; it stays until CheckSkillTime finds the skill cooling.
void HelloWorldScene::updateBuff(float dt) {
    if (economy::advanceBuff(buffTimeLeft, dt)) updateTapReward();
}

void HelloWorldScene::stopAurora() {
    if (!skillButtons.empty()) {
        findWidget<engine::Node>(skillButtons.at(economy::SKILL_AUTO_TAP), "sptEffect")->setVisible(false);
    }
    // The callback has to go along with the strips: on an empty list updatingAurora would start a
    // new column from 0. The button check lets this run before the buttons exist.
    unschedule("updatingAurora");
    for (engine::Sprite* strip : auroraSprites) strip->removeFromParent();
    auroraSprites.clear();
}
