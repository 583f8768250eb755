/*
 * Plays out the hunter's attack: one popup announces it with a countdown, a comparison of the
 * herd's survival power with the hunter's attack power decides it, and another popup tells the
 * result. startDefense hands the verdict of doAttackIsSuccess to showAttackResult, which settles
 * the relic, the lost animal and the hunter's level before it opens its popup. The hunter's level
 * lives in the key-value store and is read again wherever it is needed. A set protectionIcon wins
 * the attack and also freezes that level. updateNotification stands apart and plans the alert for
 * the next attack from the clock.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "animals/AnimalKeys.h"
#include "foundation/GameManager.h"
#include "foundation/NativeInterface.h"
#include "foundation/SafeFormat.h"
#include "foundation/TimeManager.h"
#include "foundation/TruncateToInt.h"
#include "foundation/UniformRandom.h"
#include "platform/base/Log.h"
#include "platform/scene/Sprite.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"
#include "scene/WidgetLookup.h"

namespace {

// In seconds. Dividing the clock by it numbers the hours, so an hour here is a slot of that clock
// and not sixty minutes since the last attack.
constexpr std::int64_t kHour = 3600;
constexpr int kAlertTexts = 3;  // "attack alert 0" to "attack alert 2"
const std::vector<std::string> kResultClosers = {"btnBlock", "frame/btnCloseBig", "frame/btnOk"};

engine::KeyValueStore& store() { return engine::KeyValueStore::getInstance(); }

std::int64_t now() { return TimeManager::getInstance()->getCurrentTime(); }

int storedHunterLevel() { return store().getIntegerForKey(scenekeys::kAttackerLevel, 0); }

// Stored levels count from 0 and shown ones from 1, so a stored 4 reads "Lv.5". Widening before
// the addition keeps the largest int from overflowing.
std::string levelText(int level) { return "Lv." + std::to_string(static_cast<std::int64_t>(level) + 1); }

// "Time left 00:12:34": to the end of the current hour, when the unattended attack comes.
std::string timeLeftInHour() {
    // The difference does not reach 0: 754 seconds into the hour leave 2846, and the exact start
    // of an hour gives the full 3600.
    return GameManager::getText("time left") + " " + GameManager::getTimeLeftInStringHMS(kHour - now() % kHour);
}

engine::ui::Text* textAt(engine::Node* root, const std::string& path) {
    return findWidget<engine::ui::Text>(root, path);
}

}  // namespace

// For text that is already final, such as numbers and joined strings; setPopupTextOfKey takes a
// text key instead.
void HelloWorldScene::setPopupText(engine::Node* root, const std::string& path, const std::string& text) {
    GameManager::setStringWithLocalizedFont(text, textAt(root, path));
}

void HelloWorldScene::setPopupTextOfKey(engine::Node* root, const std::string& path, const std::string& key) {
    GameManager::setLocalizedString(textAt(root, path), key);
}

// A tie goes to the herd: survival 100 against attack power 100 holds when attended. The
// unattended cut stays a float and is not rounded, so a fraction of a point can decide.
bool HelloWorldScene::isAttackDefended(bool protection, int survivalPower, int hunterLevel, bool unattended) {
    if (protection) return true;
    const float factor = unattended ? UNATTENDED_FACTOR : 1.0f;
    const float held = factor * static_cast<float>(survivalPower);
    return held - static_cast<float>(getAttackerPower(hunterLevel)) >= 0.0f;
}

// Reads the level and the herd's power at the moment of the call, so it has to run before
// showAttackResult, which can change both.
bool HelloWorldScene::doAttackIsSuccess(bool unattended) {
    const int level = storedHunterLevel();
    const int survival = getTotalSurvivalPower();
    engine::logDebug("attacker: %d, survival: %d(%d)", getAttackerPower(level), survival, unattended ? 0 : survival);
    return isAttackDefended(protectionIcon != nullptr, survival, level, unattended);
}

void HelloWorldScene::showAttackReady() {
    closePopup();
    engine::Node* root = engine::ui::LayoutLoader::createNode("defenseReady.csb");
    // When the popup is refused nothing is scheduled or filled in, so no countdown runs for it.
    if (!openPopup(root, PopupPlace::Second)) return;
    schedule([this](float dt) { updateAttackReady(dt); }, 1.0f, ATTACK_READY_SCHEDULE);
    // Written once here so that the title does not wait for the first tick of the schedule.
    setPopupText(root, "frame/lblTitle", timeLeftInHour());

    auto* ok = findWidget<engine::ui::Button>(root, "frame/btnOk");
    ok->addClickEventListener([this](engine::Ref*) { startDefense(); });
    if (protectionIcon) {
        // The shield over the button: this attack is held off whatever the herd.
        engine::Sprite* shield = engine::Sprite::create("UI/shop/odin.png");
        // In the button's own coordinates this is its top left corner.
        shield->setPosition(0, ok->getContentSize().height);
        ok->addChild(shield);
    }
    setPopupTextOfKey(root, "frame/btnOk/lblText", "get off");

    const int level = storedHunterLevel();
    const int survival = getTotalSurvivalPower();
    setPopupText(root, "frame/lblResultValue0", levelText(level));
    setPopupText(root, "frame/lblResultValue1", std::to_string(getAttackerPower(level)));
    setPopupText(root, "frame/lblResultValue2", std::to_string(survival));
    // The share the unattended cut takes, from the factor itself.
    const int cutPercent = truncateToInt((1.0f - UNATTENDED_FACTOR) * 100.0f + 0.5f);
    // The shown power is truncated while isAttackDefended compares the uncut float: were the
    // factor 0.7, a survival power of 105 would show as 73 and fight as about 73.5.
    setPopupText(root, "frame/lblResultValue3",
            std::to_string(truncateToInt(static_cast<float>(survival) * UNATTENDED_FACTOR)) + " (-" +
                std::to_string(cutPercent) + "%)");
    setPopupTextOfKey(root, "frame/lblResultTitle0", "hunter");
    setPopupTextOfKey(root, "frame/lblResultTitle1", "attack power");
    setPopupTextOfKey(root, "frame/lblResultTitle2", "survival power when defense");
    setPopupTextOfKey(root, "frame/lblResultTitle3", "survival power when unattended");

    // The flag is stored before the finger appears, so the tutorial is not started again even if
    // the player leaves without pressing the button.
    if (!store().getBoolForKey(scenekeys::kTutorialAttackDone, false)) {
        tutorialActive = true;
        store().setBoolForKey(scenekeys::kTutorialAttackDone, true);
        tutorialStep = TUTORIAL_ATTACK;
        removeAndCreateTutorialNode();
        pointTutorialFingerAt(ok);
    }
}

void HelloWorldScene::updateAttackReady(float) {
    if (popupSecond) setPopupText(popupSecond, "frame/lblTitle", timeLeftInHour());
}

// An answered attack counts the full survival power. The verdict is an argument, so it is settled
// before showAttackResult begins to change the store.
void HelloWorldScene::startDefense() { showAttackResult(doAttackIsSuccess(false), false); }

// The caller brings the verdict; the unattended flag only scales the survival power shown here and
// decides nothing.
void HelloWorldScene::showAttackResult(bool success, bool unattended) {
    closePopup();
    GameManager* manager = GameManager::getInstance();
    manager->playSoundEffect(MUSIC_MAIN);

    // Stays empty after a win and after an animal was taken.
    std::string lostText;
    if (success) {
        const int won = store().getIntegerForKey(scenekeys::kRewardRelicCount, 0);
        // This counter stops at its limit, while the relic point added further down is given for
        // every win.
        if (won < REWARD_RELIC_COUNT_LIMIT) store().setIntegerForKey(scenekeys::kRewardRelicCount, won + 1);
    } else if (!rollHunt()) {
        lostText = GameManager::getText("none");
    }
    closeAttackHour();
    engine::logDebug("**showAttackResult");

    // The result counts whether or not its popup can show.
    const int level = storedHunterLevel();
    const int survival = getTotalSurvivalPower();  // without an animal just taken
    if (success) {
        addRelicPoint(1);
        updateCurrencyLabels();
    }
    // The old level and the survival power were read above, so the popup shows the level that was
    // fought and not the one stored here.
    storeHunterLevel(level + (success ? LEVEL_AFTER_DEFENCE : LEVEL_AFTER_LOSS));
    // Read back instead of computed, because storeHunterLevel leaves the store alone under
    // protection; the popup then names the unchanged level.
    const int newLevel = storedHunterLevel();
    recordBestHunterLevel();

    engine::Node* root = engine::ui::LayoutLoader::createNode("defenseFailed.csb");
    if (!openPopup(root, PopupPlace::Second, true, kResultClosers)) return;
    setPopupTextOfKey(root, "frame/lblTitle", success ? "defense success" : "defense failed");
    setPopupTextOfKey(root, "frame/btnOk/lblText", success ? "defense success ok" : "defense failed ok");

    engine::ui::Text* lostName = textAt(root, "frame/lblResultLostAnimalName");
    lostName->setVisible(!success);
    setPopupText(root, "frame/lblResultValue0", levelText(level));
    setPopupText(root, "frame/lblResultValue1", std::to_string(getAttackerPower(level)));
    const float factor = unattended ? UNATTENDED_FACTOR : 1.0f;
    // Scaled by the same factor as in the verdict, then truncated for display.
    setPopupText(root, "frame/lblResultValue2", std::to_string(truncateToInt(static_cast<float>(survival) * factor)));
    engine::ui::Text* received = textAt(root, "frame/lblResultValue3");
    if (success) {
        received->setString("1");
    } else {
        findWidget<engine::ui::ImageView>(root, "frame/sptImage")->loadTexture("attack_failed.png");
        // "None" when the hunters took nothing; the taken animal itself is not named.
        setPopupText(root, "frame/lblResultLostAnimalName", lostText);
        received->setVisible(false);
    }
    findWidget<engine::ui::ImageView>(root, "frame/sptRelic")->setVisible(success);

    setPopupTextOfKey(root, "frame/lblResultTitle0", "hunter");
    setPopupTextOfKey(root, "frame/lblResultTitle1", "attack power");
    setPopupTextOfKey(root, "frame/lblResultTitle2", "defense survival power");
    setPopupTextOfKey(root, "frame/lblResultTitle3", success ? "receive" : "animal lost");
    setPopupText(root, "frame/lblResultTitle4",
            safeFormat(GameManager::getText(success ? "hunter level rose" : "hunter level reduce"),
                       {static_cast<std::int64_t>(newLevel) + 1}));
}

// True only when an animal was really taken. huntAnimal stands last in the condition because it
// changes the store: the chance and the field size must both allow the hunt before it runs. A
// field of exactly HUNT_FIELD_MINIMUM animals is spared.
bool HelloWorldScene::rollHunt() {
    // The draw comes first, so every loss takes one draw whatever the field holds.
    const bool due = uniformRandomInt() % 100 < HUNT_CHANCE_PERCENT;
    if (!due || static_cast<int>(fieldAnimals.size()) <= HUNT_FIELD_MINIMUM || !huntAnimal()) return false;
    // The lost animal's multiplier leaves the life per tap and per second at once.
    updateTapReward();
    updateTotalSanhoEffect();
    updateCurrencyLabels();
    return true;
}

// Takes one animal out of both records: the count of its species, which feeds the survival power,
// and the area of its id, which feeds ownership and the life multipliers. Changing one without the
// other would make them disagree.
bool HelloWorldScene::huntAnimal() {
    // One draw among the owned ids: the field may hold animals without an id, and a draw by id until one is
    // owned would never end without any.
    const int issued = std::max(0, store().getIntegerForKey(animalkeys::kNextId, 0));
    // Ids run from 0 up to the next id to be issued. The cap keeps a damaged, huge next id from
    // stalling the loop.
    std::vector<int> owned;
    for (int id = 0; id < issued && id < MAX_RESTORED_ANIMAL_IDS; ++id) {
        if (isOwnedArea(getArea(id))) owned.push_back(id);
    }
    if (owned.empty()) {
        engine::log("the hunters found no owned animal to take");
        return false;
    }
    // The draw is over positions in the list, so gaps left by animals no longer owned do not
    // matter: with ids 2, 5 and 9 owned, a draw of 7 gives position 1, id 5.
    const int id = owned[static_cast<size_t>(uniformRandomInt()) % owned.size()];
    subtractAccumulatedAnimalCount(getAnimalIndexForID(id));
    setAnimalArea(id, AREA_HUNTED);
    // An owned animal need not be drawn on the field. The loop then finds nothing, and the stored
    // loss stands all the same.
    for (size_t i = 0; i < fieldAnimals.size(); ++i) {
        Character* animal = fieldAnimals.at(i);
        if (animal->animalId != id) continue;
        // Holds a reference until the end of this pass, since erasing from the list and removing
        // from the parent may each drop the last other one.
        const engine::RefPtr<Character> leaving(animal);
        // Cleared so that the selection does not keep pointing at an animal that is gone.
        if (selectedNode == animal) selectedNode = nullptr;
        fieldAnimals.erase(i);
        // One the main loop has taken off the screen has no parent.
        if (animal->getParent()) animal->removeFromParent();
        // Erasing shifts the later entries down, so the loop must not go on with the old position.
        break;
    }
    return true;
}

void HelloWorldScene::storeHunterLevel(int level) {
    // Under protection the hunter neither grows nor weakens.
    if (!protectionIcon) store().setIntegerForKey(scenekeys::kAttackerLevel, level);
}

// The record only rises. It reads the stored level, so it has to be called after storeHunterLevel.
void HelloWorldScene::recordBestHunterLevel() {
    const int level = storedHunterLevel();
    if (store().getIntegerForKey(scenekeys::kBestHunterLevel, 0) < level) {
        store().setIntegerForKey(scenekeys::kBestHunterLevel, level);
    }
}

void HelloWorldScene::updateNotification() {
    if (!GameManager::getInstance()->getNotificationOn()) return;
    // Cancelling first keeps repeated calls from piling up alerts.
    NativeInterface::NativeInterface::cancelAllLocalNotification();
    const std::int64_t time = now();
    const std::int64_t second = time % kHour;
    const std::int64_t hour = time / kHour;
    const int attackHour = store().getIntegerForKey(scenekeys::kLastAttackCheckTime, -1);
    engine::logDebug("hour: %lld, lastCheckHour: %d", static_cast<long long>(hour), attackHour);
    const std::string text = GameManager::getText("attack alert " + std::to_string(uniformRandomInt() % kAlertTexts));
    // Once this hour's attack is settled the next one comes at the start of the hour after next.
    const bool settled = attackHour != -1 && attackHour > hour;
    // At 20 minutes past the hour, second is 1200: an open attack gives 2400 seconds, to the next
    // full hour, and a settled one 6000, an hour later. The result is at most 7200, so it fits the
    // narrower type below.
    const std::int64_t delay = (settled ? 2 * kHour : kHour) - second;
    NativeInterface::NativeInterface::Push_Notification(text.c_str(), static_cast<std::int32_t>(delay));
}
