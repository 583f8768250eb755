/*
 * Drives an attack that falls due once per clock hour, using one stored hour number as the mark of
 * what is already settled. A mark one behind the current hour resolves the attack, an equal mark
 * leaves this hour's attack pending, and a mark one ahead means the hour was closed early. The
 * per-frame check, the early close and the absence count all share that mark, so a change to its
 * meaning affects all three.
 */
#include <cstdint>

#include "foundation/TimeManager.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"

namespace {

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kWarningFrom = 1800;  // the icon shows from second 1801 of the hour
constexpr float kPulseStep = 0.15f;
constexpr float kPulseRate = 2.0f;

// Whole hours, rounded down: 7199 seconds gives 1, 7200 gives 2.
int hourOf(std::int64_t seconds) { return static_cast<int>(seconds / kHour); }

engine::ActionInterval* pulseTo(float scale) {
    return engine::EaseInOut::create(engine::ScaleTo::create(kPulseStep, scale), kPulseRate);
}

}  // namespace

int HelloWorldScene::getAttackerPower(int level) { return (level + 1) * 100; }

int HelloWorldScene::currentHour() { return hourOf(TimeManager::getInstance()->getCurrentTime()); }

void HelloWorldScene::checkHourlyAttack() {
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    const std::int64_t now = TimeManager::getInstance()->getCurrentTime();
    const int hour = hourOf(now);
    int last = store.getIntegerForKey(scenekeys::kLastAttackCheckTime, -1);

    // A popup in the second slot alone (the defence popup) does not hold the attack back.
    if (!popupFirst && !tutorialActive) {
        // With no mark yet, counting starts at the current hour, so nothing resolves before the
        // next one.
        if (last < 0) {
            last = hour;
            store.setIntegerForKey(scenekeys::kLastAttackCheckTime, last);
        } else if (static_cast<std::int64_t>(hour) - last == 1) {
            // Larger gaps are the absent-attack check's to settle.
            engine::logDebug("just defeneded");
            // This branch does not move the mark itself; while the gap stays 1, the next call can
            // enter it again.
            showAttackResult(doAttackIsSuccess(true), true);
        }
    }

    // `last` is this frame's reading, so after a result the icon goes on the next frame.
    if (!attackIcon && now % kHour > kWarningFrom && last <= hour && !tutorialActive) {
        attackIcon = engine::ui::Button::create("UI/icon/attack.png", "", "");
        attackIcon->setName("attackIcon");  // for scripts: world/attackIcon
        addChild(attackIcon, ATTACK_ICON_Z);
        attackIcon->addClickEventListener([this](engine::Ref*) { showAttackReady(); });
        const engine::Size size = attackIcon->getContentSize();
        attackIcon->setPosition(visibleSize.width - 2 * size.width / 3, visibleSize.height - 2 * size.height / 3);
        // Ends at full scale, so the loop restarts without a jump; one round takes five steps,
        // 0.75 seconds.
        attackIcon->runAction(engine::RepeatForever::create(engine::Sequence::create(
            pulseTo(0.7f), pulseTo(1.0f), pulseTo(0.8f), pulseTo(1.0f), engine::DelayTime::create(kPulseStep))));
    } else if (attackIcon && static_cast<std::int64_t>(last) == static_cast<std::int64_t>(hour) + 1) {
        attackIcon->removeFromParent();
        // A null pointer lets a later hour build a new icon.
        attackIcon = nullptr;
    }
}

void HelloWorldScene::closeAttackHour() {
    // Closing in hour 10 stores 11: the icon goes, hour 11 starts with a gap of 0, and the next
    // attack resolves at 12.
    engine::KeyValueStore::getInstance().setIntegerForKey(scenekeys::kLastAttackCheckTime, currentHour() + 1);
    updateNotification();
}

int HelloWorldScene::stampAbsentAttackHours() {
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    const int last = store.getIntegerForKey(scenekeys::kLastAttackCheckTime, -1);
    const int hour = currentHour();
    // Keeps a mark that is ahead, so an hour closed early is not reopened.
    if (last >= 0 && hour <= last) return 0;
    store.setIntegerForKey(scenekeys::kLastAttackCheckTime, hour);
    // A mark of 10 read in hour 13 returns 3; a first run returns 0.
    return last >= 0 ? hour - last : 0;
}
