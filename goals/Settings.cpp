/*
 * Opens the settings popup and runs its three switches for music, sound effects and alerts. On
 * opening, each switch is drawn in its saved state without animation. A press flips the saved
 * value, applies it, and then has changeSettingState animate the switch. settingsPopup ties these
 * steps together: the switches are looked up under it and only while it hangs on this scene.
 */
#include "foundation/BigNum.h"
#include "foundation/GameManager.h"
#include "foundation/NativeInterface.h"
#include "foundation/SettingKeys.h"
#include "foundation/SoundEffects.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/bridge/Settings.h"
#include "platform/media/AudioEngine.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/FindByPath.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"
#include "scene/WidgetLookup.h"

namespace {

constexpr float kToggleStep = 0.2f;  // each part of a switch's animation
constexpr int kDoublings = 100;      // the developer grant doubles the life this often
constexpr int kGrantGems = 5000;

// The switch of each SettingKind, under the popup's root.
constexpr const char* kTogglePaths[] = {"frame/btnMusic", "frame/btnEffect", "frame/btnAlert"};

engine::KeyValueStore& store() { return engine::KeyValueStore::getInstance(); }

// The knob's place along the switch, shared by the instant and the animated change so both end at
// the same spot.
float knobX(bool on) { return on ? HelloWorldScene::SETTING_KNOB_ON_X : HelloWorldScene::SETTING_KNOB_OFF_X; }

// A null node or one that is not an image view is left alone.
void showImage(engine::Node* node, const char* file) {
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(node)) image->loadTexture(file);
}

}  // namespace

void HelloWorldScene::onSettingClick(engine::Ref*) {
    // A developer aid that would wreck a real player's balance: off unless configured.
    if (engine::Settings::shared().getBool(setting_keys::kDebugGrants)) grantDeveloperGifts();
    // Stops the popup while an animal is being created. The grant above has already run by then.
    if (creatingAnimal) return;
    engine::Node* root = engine::ui::LayoutLoader::createNode("Setting.csb");
    if (!openPopup(root, PopupPlace::FirstFree, false, {"btnBlock", "btnCloseBig"})) return;
    // Must be set before the changeSettingState calls below, which do nothing without it.
    settingsPopup = root;
    root->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    GameManager::setLocalizedString(findWidget<engine::ui::Text>(root, "frame/lblTitle"), "setting");
    GameManager::setLocalizedString(findWidget<engine::ui::Text>(root, "frame/lblMusic"), "music");
    GameManager::setLocalizedString(findWidget<engine::ui::Text>(root, "frame/lblEffect"), "sound effect");
    GameManager::setLocalizedString(findWidget<engine::ui::Text>(root, "frame/lblAlert"), "alert");

    findWidget<engine::ui::Button>(root, kTogglePaths[SETTING_MUSIC])->addClickEventListener([this](engine::Ref*) { onMusicClick(); });
    // With nothing stored, the music counts as on. The last argument places the switch at once,
    // since the popup is only just opening.
    changeSettingState(SETTING_MUSIC, store().getBoolForKey(scenekeys::kMusicOn, true), false);
    findWidget<engine::ui::Button>(root, kTogglePaths[SETTING_SOUND])->addClickEventListener([this](engine::Ref*) { onSoundEffectClick(); });
    changeSettingState(SETTING_SOUND, store().getBoolForKey(scenekeys::kSoundOn, true), false);
    findWidget<engine::ui::Button>(root, kTogglePaths[SETTING_ALERT])->addClickEventListener([this](engine::Ref*) { onAlertClick(); });
    // The alert state is asked of the game manager, which also stores it when onAlertClick changes
    // it.
    changeSettingState(SETTING_ALERT, GameManager::getInstance()->getNotificationOn(), false);

    auto* ok = findWidget<engine::ui::Button>(root, "frame/btnOk");
    ok->setTitleText(GameManager::getText("ok"));
    ok->addClickEventListener([this](engine::Ref*) { closePopup(); });
}

void HelloWorldScene::grantDeveloperGifts() {
    // Adding the number to itself doubles it, so 100 rounds multiply the life by 2^100, about
    // 1.27e30. A life of zero stays zero.
    for (int i = 0; i < kDoublings; ++i) theLife->addNum(*theLife);
    saveLife();
    GameManager::getInstance()->addGem(kGrantGems);
    engine::log("developer grant: life doubled %d times, %d gems", kDoublings, kGrantGems);
}

void HelloWorldScene::changeSettingState(int kind, bool on, bool animate) {
    // The switches belong to the popup this scene opened, wherever it sits on the stack; once it is closed a
    // late call changes nothing.
    if (kind < SETTING_MUSIC || kind > SETTING_ALERT || !settingsPopup || settingsPopup->getParent() != this) return;
    engine::Node* toggle = engine::ui::findByPath(settingsPopup.get(), kTogglePaths[kind]);
    engine::Node* background = toggle ? engine::ui::findByPath(toggle, "sptOnOff") : nullptr;
    engine::Node* knob = toggle ? engine::ui::findByPath(toggle, "sptButton") : nullptr;
    if (!background || !knob) return;
    // Sets the end state directly: the background's picture and the knob's x. Its height is left
    // as the layout has it.
    if (!animate) {
        showImage(background, on ? "frame_on.png" : "frame_off.png");
        knob->setPositionX(knobX(on));
        return;
    }
    // Ends a change still running from a quick earlier press, whose callback would otherwise put
    // up the picture of the old state.
    background->stopAllActions();
    // Waits until 0.2 seconds, fades out until 0.4, changes the picture while it cannot be seen,
    // and fades in until 0.6.
    background->runAction(engine::Sequence::create(
        engine::DelayTime::create(kToggleStep), engine::FadeOut::create(kToggleStep),
        engine::CallFuncN::create([this, on](engine::Node* node) {
            if (on) changeItToSettingOn(node); else changeItToSettingOff(node);
        }),
        engine::FadeIn::create(kToggleStep)));
    // Has to come before both knob actions below, as it would stop either one started earlier.
    knob->stopAllActions();
    knob->runAction(engine::EaseBackOut::create(
        engine::MoveTo::create(kToggleStep, engine::Vec2(knobX(on), SETTING_KNOB_SLIDE_Y))));
    // The knob wears this picture only while it slides. The action below, running beside the
    // slide, puts button_1.png back after 0.2 seconds.
    showImage(knob, "button_2.png");
    knob->runAction(engine::Sequence::create(
        engine::DelayTime::create(kToggleStep),
        engine::CallFuncN::create([this](engine::Node* node) { changeSettingButtonToOn(node); })));
}

void HelloWorldScene::changeItToSettingOn(engine::Node* background) { showImage(background, "frame_on.png"); }
void HelloWorldScene::changeItToSettingOff(engine::Node* background) { showImage(background, "frame_off.png"); }
// Runs at the end of every animated slide, to off as well as to on.
void HelloWorldScene::changeSettingButtonToOn(engine::Node* knob) { showImage(knob, "button_1.png"); }

void HelloWorldScene::onMusicClick() {
    // The default matches the one used when the popup opens: with nothing stored the first press
    // turns the music off.
    const bool on = !store().getBoolForKey(scenekeys::kMusicOn, true);
    store().setBoolForKey(scenekeys::kMusicOn, on);
    GameManager* manager = GameManager::getInstance();
    // The volume is raised before the track is started below, so the music does not begin at
    // volume zero.
    manager->setMusicVolumn(on ? 1.0f : 0.0f);
    if (on) {
        manager->playSoundEffect(MUSIC_MAIN);  // plays only while the effects are on too
    } else {
        engine::AudioEngine::getInstance().stopBackgroundMusic();
    }
    changeSettingState(SETTING_MUSIC, on, true);
}

void HelloWorldScene::onSoundEffectClick() {
    const bool on = !store().getBoolForKey(scenekeys::kSoundOn, true);
    store().setBoolForKey(scenekeys::kSoundOn, on);
    GameManager::getInstance()->setSoundVolumn(on ? 1.0f : 0.0f);
    changeSettingState(SETTING_SOUND, on, true);
}

void HelloWorldScene::onAlertClick() {
    GameManager* manager = GameManager::getInstance();
    const bool on = !manager->getNotificationOn();
    // Saved before the branch, so updateNotification already runs with alerts on. Turning them off
    // cancels the local notifications instead.
    manager->setNotificationOn(on);  // stores "PushAlarm"
    if (on) {
        updateNotification();
    } else {
        NativeInterface::NativeInterface::cancelAllLocalNotification();
    }
    changeSettingState(SETTING_ALERT, on, true);
}
