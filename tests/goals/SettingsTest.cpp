/*
 * Drives the settings popup by tapping the built scene and checks what its three switches show,
 * store and apply to the audio and the notifications. Each test calls start() first, since the
 * scene and the recording Java side exist only after it, then openSettings(), after which the
 * helpers find a switch by its kind under world->popupFirst. A flip takes effect in two stages:
 * the stored value and the sound change with the tap, while the pictures settle only after the
 * slide has been stepped through. restart() rebuilds the fixture inside a test, so that stored
 * values are read back by a new scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/BigNum.h"
#include "foundation/GameManager.h"
#include "foundation/NativeInterface.h"
#include "foundation/SettingKeys.h"
#include "foundation/SoundEffects.h"
#include "platform/bridge/RecordingJavaSide.h"
#include "platform/bridge/Settings.h"
#include "platform/media/AudioEngine.h"
#include "platform/store/FileUtils.h"
#include "platform/ui/FindByPath.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"
#include "tests/support/AssetOverlay.h"
#include "tests/support/GameHarness.h"

namespace {

using State = engine::RecordingAudioBackend::State;

// Indexed by HelloWorldScene's SETTING_ constants, so the order here has to match their values:
// music, sound, alert.
constexpr const char* kTogglePaths[] = {"frame/btnMusic", "frame/btnEffect", "frame/btnAlert"};
constexpr float kSlideSeconds = 0.7f;  // the switch's whole animation, with a frame to spare

class SettingsTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The main music as a file, so the recording audio holds it when it plays.
        testsupport::overlayFile(assets.fsPath(), kSoundEffects[MUSIC_MAIN].file, "music");
        // Comes after the overlay is written and before start() builds the scene, so the scene
        // already finds its files through the overlay.
        engine::FileUtils::getInstance().setResourceRoot(assets.path());
    }

    // A returning player's main scene, with a Java side that records the game's calls.
    void start() {
        returningPlayer();
        buildScene();
        // Made after the scene is built, so its call counts leave out whatever the building itself
        // sends to Java.
        javaSide = std::make_unique<engine::RecordingJavaSide>(NativeInterface::kActivityClassPath);
    }
    // The same data folder, played again.
    void restart() {
        // The recorder goes before the fixture is torn down, and start() makes a new one, so the
        // call counts begin again at zero after a restart.
        javaSide.reset();
        TearDown();
        SetUp();
        start();
    }

    // True means only that the tap was sent, not that it had an effect. A null node fails the cast
    // and gives false, as does a widget that would not take a touch at its centre, so a mistyped
    // path shows up as a failed tap rather than a crash.
    bool tapWidget(engine::Node* node) {
        auto* widget = dynamic_cast<engine::ui::Widget*>(node);
        if (!widget) return false;
        const engine::Vec2 centre = worldCentre(widget);
        if (!widget->acceptsTouchAt(centre)) return false;
        tapAt(centre);
        return true;
    }
    // Expects no popup to be in the way of the button. A failed ASSERT leaves this helper only;
    // the calling test runs on.
    void openSettings() {
        ASSERT_TRUE(tapWidget(world->settingsButton));
        ASSERT_NE(world->popupFirst, nullptr);
    }
    // Looked up afresh on each call, because closing and reopening the popup or restarting
    // replaces the nodes.
    engine::Node* toggle(int kind) const { return engine::ui::findByPath(world->popupFirst, kTogglePaths[kind]); }
    engine::ui::ImageView* background(int kind) const {
        return engine::ui::findByPath<engine::ui::ImageView>(toggle(kind), "sptOnOff");
    }
    engine::ui::ImageView* knob(int kind) const {
        return engine::ui::findByPath<engine::ui::ImageView>(toggle(kind), "sptButton");
    }
    // The switch shows the state: its knob's place and picture, and the background's picture.
    void expectShows(int kind, bool on) const {
        SCOPED_TRACE(kTogglePaths[kind]);
        ASSERT_NE(knob(kind), nullptr);
        EXPECT_FLOAT_EQ(knob(kind)->getPositionX(),
                        on ? HelloWorldScene::SETTING_KNOB_ON_X : HelloWorldScene::SETTING_KNOB_OFF_X);
        // The resting knob has the same picture in both states, so this tells settled from moving,
        // not on from off. Together with the position and the full opacity below it makes the
        // check fail during a slide; step kSlideSeconds after a flip before calling this.
        EXPECT_EQ(knob(kind)->getTextureFile(), "button_1.png");
        EXPECT_EQ(background(kind)->getTextureFile(), on ? "frame_on.png" : "frame_off.png");
        EXPECT_EQ(background(kind)->getOpacity(), 255);
    }
    // Stored values may be checked right after this returns; pictures and positions only once the
    // slide is over.
    bool flip(int kind) { return tapWidget(toggle(kind)); }

    static float effectsVolume() { return engine::AudioEngine::getInstance().getEffectsVolume(); }
    // Compares just the end of the path, because the folder in front of it is this test's
    // temporary one.
    bool mainMusicPlays() const {
        return audio->music().state == State::Playing && audio->music().path.ends_with(kSoundEffects[MUSIC_MAIN].file);
    }
    size_t cancelledAlerts() const { return javaSide->calls().count("cancelAllLocalNotification"); }

    testsupport::TempDir assets;
    std::unique_ptr<engine::RecordingJavaSide> javaSide;
};

// The life count is set to a known 3 and the gems are noted before the popup opens, so the
// unchanged values afterwards show that opening it gives nothing away. The popup is then closed
// twice, once by each of its two ways out.
TEST_F(SettingsTest, AFreshInstallOpensTheSettingsInTheMiddleWithEverySwitchOn) {
    start();
    world->theLife->setNumFromFullNumberByDotSplitString("3");
    const int gems = manager()->getGem();
    openSettings();
    engine::Node* popup = world->popupFirst;
    EXPECT_EQ(popup->getParent(), world);
    EXPECT_EQ(popup->getLocalZOrder(), HelloWorldScene::POPUP_Z_ORDER);
    EXPECT_EQ(popup->getPosition(), engine::Vec2(kWidth / 2, kHeight / 2));
    EXPECT_EQ(popup->getScale(), 1.0f) << "no pop-in";
    const struct {
        const char* path;
        const char* key;
    } texts[] = {{"frame/lblTitle", "setting"}, {"frame/lblMusic", "music"}, {"frame/lblEffect", "sound effect"},
                 {"frame/lblAlert", "alert"}};
    for (const auto& text : texts) {
        EXPECT_EQ(engine::ui::findByPath<engine::ui::Text>(popup, text.path)->getString(), GameManager::getText(text.key));
    }
    for (int kind : {HelloWorldScene::SETTING_MUSIC, HelloWorldScene::SETTING_SOUND, HelloWorldScene::SETTING_ALERT}) {
        // Nothing is stepped between opening and this check, so the switches must appear in their
        // settled look instead of sliding into it.
        expectShows(kind, true);
        EXPECT_FLOAT_EQ(knob(kind)->getPositionY(), HelloWorldScene::SETTING_KNOB_SLIDE_Y) << "the layout's own y";
    }
    EXPECT_EQ(world->theLife->getFullNumberStringByDotSplit(), "3") << "no grant unless configured";
    EXPECT_EQ(manager()->getGem(), gems);

    ASSERT_TRUE(tapWidget(engine::ui::findByPath(popup, "frame/btnOk")));
    EXPECT_EQ(world->popupFirst, nullptr);
    openSettings();
    ASSERT_TRUE(tapWidget(engine::ui::findByPath(world->popupFirst, "btnCloseBig")));
    EXPECT_EQ(world->popupFirst, nullptr);
}

// One long sequence in which every flip builds on the earlier ones: effects off, music off, music
// on, effects on, music off and on, alert off and on. Moving or removing a flip inverts what the
// later taps on the same switch do.
TEST_F(SettingsTest, EachSwitchFlipsItsSettingAndAppliesIt) {
    start();
    manager()->playSoundEffect(MUSIC_MAIN);
    ASSERT_TRUE(mainMusicPlays());
    openSettings();

    // The sound effects first: switching them off leaves the music playing.
    ASSERT_TRUE(flip(HelloWorldScene::SETTING_SOUND));
    // The default passed here is the opposite of the expected value, as in the other switch reads
    // of this test, so a key that was never written fails too.
    EXPECT_FALSE(store().getBoolForKey(scenekeys::kSoundOn, true));
    EXPECT_FLOAT_EQ(store().getFloatForKey("SoundVolumn"), 0.0f);
    EXPECT_FLOAT_EQ(effectsVolume(), 0.0f);
    EXPECT_TRUE(mainMusicPlays());

    // Music off stops it; on again while the effects are off it is stored on but stays silent.
    ASSERT_TRUE(flip(HelloWorldScene::SETTING_MUSIC));
    EXPECT_FALSE(store().getBoolForKey(scenekeys::kMusicOn, true));
    EXPECT_FLOAT_EQ(store().getFloatForKey("MusicVolumn"), 0.0f);
    EXPECT_FLOAT_EQ(audio->music().volume, 0.0f);
    EXPECT_EQ(audio->music().state, State::Stopped);
    // The base for the two play counts below; it is taken while the music is stopped.
    const int plays = audio->music().plays;
    ASSERT_TRUE(flip(HelloWorldScene::SETTING_MUSIC));
    EXPECT_TRUE(store().getBoolForKey(scenekeys::kMusicOn, false));
    EXPECT_FLOAT_EQ(store().getFloatForKey("MusicVolumn"), 1.0f);
    EXPECT_EQ(audio->music().plays, plays) << "no music while the effects are off";

    // With the effects back on, music on restarts the main music.
    ASSERT_TRUE(flip(HelloWorldScene::SETTING_SOUND));
    EXPECT_TRUE(store().getBoolForKey(scenekeys::kSoundOn, false));
    EXPECT_FLOAT_EQ(effectsVolume(), 1.0f);
    // The music is already stored as on, though silent, so the first tap switches it off and the
    // second one on.
    ASSERT_TRUE(flip(HelloWorldScene::SETTING_MUSIC));
    ASSERT_TRUE(flip(HelloWorldScene::SETTING_MUSIC));
    EXPECT_TRUE(mainMusicPlays());
    // Just one start since the base count: bringing the effects back does not start the music by
    // itself.
    EXPECT_EQ(audio->music().plays, plays + 1);
    EXPECT_FLOAT_EQ(audio->music().volume, 1.0f);

    // The alert: off cancels every pending notification; on books the next attack's alert afresh.
    const size_t pushed = javaSide->calls().count("Push_Notification");
    ASSERT_TRUE(flip(HelloWorldScene::SETTING_ALERT));
    EXPECT_FALSE(store().getBoolForKey("PushAlarm", true));
    EXPECT_FALSE(manager()->getNotificationOn());
    EXPECT_EQ(cancelledAlerts(), 1u);
    EXPECT_EQ(javaSide->calls().count("Push_Notification"), pushed);
    ASSERT_TRUE(flip(HelloWorldScene::SETTING_ALERT));
    EXPECT_TRUE(store().getBoolForKey("PushAlarm", false));
    // Switching on cancels as well, which takes the count from 1 to 2, and then exactly one new
    // alert is booked.
    EXPECT_EQ(cancelledAlerts(), 2u);
    EXPECT_EQ(javaSide->calls().count("Push_Notification"), pushed + 1);
}

// Follows one switch through three flips, on to off, to on and back to off, looking at it right
// after a tap, partway through a slide and at rest.
TEST_F(SettingsTest, TheSwitchSlidesToItsNewPlaceAndSettlesOnItsPictures) {
    start();
    openSettings();
    const int kind = HelloWorldScene::SETTING_ALERT;
    ASSERT_TRUE(flip(kind));
    EXPECT_EQ(knob(kind)->getTextureFile(), "button_2.png") << "the moving knob";
    EXPECT_EQ(background(kind)->getTextureFile(), "frame_on.png") << "swapped only while faded out";
    stepSeconds(kSlideSeconds);
    expectShows(kind, false);
    EXPECT_FLOAT_EQ(knob(kind)->getPositionY(), HelloWorldScene::SETTING_KNOB_SLIDE_Y);

    // A second tap while it slides starts again from where the knob is and ends on the last state.
    ASSERT_TRUE(flip(kind));
    stepSeconds(0.1f);
    const float midway = knob(kind)->getPositionX();
    // The on place has the smaller x, so a knob leaving the off place for on moves to a lower x,
    // and one turning back moves to a higher x again.
    EXPECT_LT(midway, HelloWorldScene::SETTING_KNOB_OFF_X);
    ASSERT_TRUE(flip(kind));
    stepSeconds(0.05f);
    EXPECT_GT(knob(kind)->getPositionX(), midway) << "turned back from the midway point";
    stepSeconds(kSlideSeconds);
    expectShows(kind, false);
    EXPECT_FALSE(manager()->getNotificationOn());
}

// Two restarts, the first with everything off and the second with everything on, so neither result
// can come from a default alone.
TEST_F(SettingsTest, SwitchesStayAsSetAcrossARestartAndKeepTheAudioMuted) {
    start();
    openSettings();
    for (int kind : {HelloWorldScene::SETTING_MUSIC, HelloWorldScene::SETTING_SOUND, HelloWorldScene::SETTING_ALERT}) {
        ASSERT_TRUE(flip(kind));
    }
    stepSeconds(kSlideSeconds);

    restart();
    // Checked before the popup is opened, so the muting has to come from the launch and not from
    // the settings popup.
    EXPECT_FLOAT_EQ(audio->music().volume, 0.0f) << "muted from the launch on";
    EXPECT_FLOAT_EQ(effectsVolume(), 0.0f);
    EXPECT_FALSE(manager()->getNotificationOn());
    openSettings();
    for (int kind : {HelloWorldScene::SETTING_MUSIC, HelloWorldScene::SETTING_SOUND, HelloWorldScene::SETTING_ALERT}) {
        expectShows(kind, false);
    }

    // And back on, which the next launch keeps as well.
    for (int kind : {HelloWorldScene::SETTING_MUSIC, HelloWorldScene::SETTING_SOUND, HelloWorldScene::SETTING_ALERT}) {
        // The order matters: the music goes on while the effects are still off, which stores it as
        // on but starts nothing. The volumes checked after the restart are thus those the new
        // launch sets.
        ASSERT_TRUE(flip(kind));
    }
    stepSeconds(kSlideSeconds);
    restart();
    EXPECT_FLOAT_EQ(audio->music().volume, 1.0f);
    EXPECT_FLOAT_EQ(effectsVolume(), 1.0f);
    EXPECT_TRUE(store().getBoolForKey(scenekeys::kMusicOn, false));
    EXPECT_TRUE(store().getBoolForKey(scenekeys::kSoundOn, false));
    EXPECT_TRUE(manager()->getNotificationOn());
}

// Each press multiplies the life by two to the hundredth and adds 5000 gems. The expected strings
// list groups of three digits with the lowest first: 3 times 2^100 is
// 3,802,951,800,684,688,204,490,109,616,128 and so reads 128.616.109 and so on up to 802.3.
TEST_F(SettingsTest, TheDeveloperGrantPaysOnEveryPressWhenConfiguredEvenWithoutThePopup) {
    start();
    // Set after the scene is built and still effective, so the grant is decided at the press and
    // not at the start.
    engine::Settings::shared().set(setting_keys::kDebugGrants, "on");
    world->theLife->setNumFromFullNumberByDotSplitString("3");
    const int gems = manager()->getGem();
    openSettings();
    const std::string threeTimesTwoToTheHundred = "128.616.109.490.204.688.684.800.951.802.3";
    EXPECT_EQ(world->theLife->getFullNumberStringByDotSplit(), threeTimesTwoToTheHundred);
    EXPECT_EQ(store().getStringForKey(scenekeys::kLife), threeTimesTwoToTheHundred) << "stored with the change";
    EXPECT_EQ(manager()->getGem(), gems + 5000);
    EXPECT_TRUE(logged("developer grant"));
    // Closes the popup, so that the null check after the next press really shows that none was
    // opened.
    ASSERT_TRUE(tapWidget(engine::ui::findByPath(world->popupFirst, "frame/btnOk")));

    // While an animal is being made the grant still comes, but no popup.
    world->theLife->setNumFromFullNumberByDotSplitString("1");
    world->creatingAnimal = true;
    // Tapped directly, because openSettings() would fail when no popup appears.
    ASSERT_TRUE(tapWidget(world->settingsButton));
    EXPECT_EQ(world->popupFirst, nullptr);
    EXPECT_EQ(world->theLife->getFullNumberStringByDotSplit(), "376.205.703.496.401.229.228.600.650.267.1");
    EXPECT_EQ(manager()->getGem(), gems + 10000);
}

}  // namespace
