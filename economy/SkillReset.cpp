#include <string>

#include "economy/SkillRules.h"
#include "foundation/GameManager.h"
#include "foundation/NativeInterface.h"
#include "foundation/TimeManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"
#include "scene/WidgetLookup.h"

namespace {
constexpr int kTrackedResetStep = 10;  // every tenth reset is reported
}  // namespace

void HelloWorldScene::onResetClick(engine::Ref*) {
    engine::Node* root = engine::ui::LayoutLoader::createNode("dialog.csb");
    // The first slot: a popup already there is closed first, never left on screen without its slot.
    if (!openPopup(root, PopupPlace::First)) return;
    GameManager::setLocalizedString(findWidget<engine::ui::Text>(root, "frame/lblTitle"), "ask reset skill");
    auto* ok = findWidget<engine::ui::Button>(root, "frame/btnOk");
    ok->setTitleText(GameManager::getText("yes"));
    ok->addClickEventListener([this](engine::Ref*) { onResetConfirmed(); });
    auto* cancel = findWidget<engine::ui::Button>(root, "frame/btnCancel");
    cancel->setTitleText(GameManager::getText("no"));
    cancel->addClickEventListener([this](engine::Ref*) { closePopup(); });
}

void HelloWorldScene::onResetConfirmed() {
    closePopup();
    // The reset comes with the video's reward; a video that does not complete resets nothing.
    GameManager::getInstance()->showVideo(VIDEO_REWARD_SKILL_RESET);
}

void HelloWorldScene::resetSkills() {
    stopAurora();
    // A running auto tap or buff keeps its seconds; only its aurora or rainbow goes.
    removeBuffRainbow();

    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    const std::int64_t now = TimeManager::getInstance()->getCurrentTime();
    for (int skill : {economy::SKILL_AUTO_TAP, economy::SKILL_BIG_TAP, economy::SKILL_BUFF}) {
        const std::int64_t ready = economy::resetUseTime(now, getSkillPersistTime(skill), getSkillCoolTime(skill));
        store.setDoubleForKey(scenekeys::kSkillUseTimes[skill], static_cast<double>(ready));
    }
    store.setDoubleForKey(scenekeys::kSkillUseTimes[economy::SKILL_RESET], static_cast<double>(now));

    const int count = store.getIntegerForKey(scenekeys::kSkillResetCount, 0) + 1;
    store.setIntegerForKey(scenekeys::kSkillResetCount, count);
    if (count % kTrackedResetStep == 0) {
        const std::string text = std::to_string(count);
        NativeInterface::NativeInterface::trackEvent("ad", "스킬 초기화", text.c_str(), "", "video", count);
    }
}
