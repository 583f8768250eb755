#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/GameManager.h"
#include "foundation/SafeFormat.h"
#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutLoader.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"
#include "scene/WidgetLookup.h"

namespace {

engine::KeyValueStore& store() { return engine::KeyValueStore::getInstance(); }

}  // namespace

void HelloWorldScene::checkAbsentAttack() {
    absentAttackPending = false;
    // The current hour becomes the attack hour: its own attack comes with its warning icon as usual.
    const int missed = stampAbsentAttackHours();
    if (missed <= 0) {
        engine::logDebug("attack count: %d", missed);
        return;
    }
    updateNotification();

    const int levelBefore = store().getIntegerForKey(scenekeys::kAttackerLevel, 0);
    int level = levelBefore;
    int defended = 0, lost = 0, taken = 0;
    // Hours beyond the last ten are dropped.
    for (int i = 0; i < std::min(missed, MAX_ABSENT_ATTACKS); ++i) {
        // Each attack meets the level the one before it left, under the protection of now.
        const bool ok = doAttackIsSuccess(true);
        if (ok) {
            ++defended;
        } else {
            ++lost;
            if (rollHunt()) ++taken;
        }
        level += ok ? LEVEL_AFTER_DEFENCE : LEVEL_AFTER_LOSS;
        storeHunterLevel(level);
    }
    const int relicPoints = defended;
    addRelicPoint(relicPoints);
    updateCurrencyLabels();
    const int levelAfter = store().getIntegerForKey(scenekeys::kAttackerLevel, 0);
    recordBestHunterLevel();

    // Whatever is open gives way, so the summary always finds a slot.
    closePopup();
    engine::Node* root = engine::ui::LayoutLoader::createNode("defenseMultiple.csb");
    if (!openPopup(root, PopupPlace::FirstFree, true, {"btnBlock", "frame/btnCloseBig", "frame/btnOk"})) return;
    setPopupTextOfKey(root, "frame/lblTitle", "defense result");
    setPopupTextOfKey(root, "frame/btnOk/lblText", "ok");
    setPopupText(root, "frame/lblResultValue1", std::to_string(defended));
    setPopupText(root, "frame/lblResultValue2", std::to_string(lost));
    findWidget<engine::ui::ImageView>(root, "frame/sptImage")->loadTexture("attack_ready.png");
    setPopupText(root, "frame/lblResultValue3", std::to_string(relicPoints));
    setPopupText(root, "frame/lblResultValue4", std::to_string(taken));
    setPopupTextOfKey(root, "frame/lblResultTitle1", "defense success");
    setPopupTextOfKey(root, "frame/lblResultTitle2", "defense failed");
    setPopupTextOfKey(root, "frame/lblResultTitle3", "receive");
    setPopupTextOfKey(root, "frame/lblResultTitle4", "animal lost");
    // A rise only when the hunter ends higher than he started, however the stored level moved.
    setPopupText(root, "frame/lblResultTitle5",
            safeFormat(GameManager::getText(levelBefore < level ? "hunter level rose" : "hunter level reduce"),
                       {static_cast<std::int64_t>(levelAfter) + 1}));
}
