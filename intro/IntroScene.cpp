/*
 * Opens the game behind the logo and hands over to the main scene on a touch. init registers the
 * intro, builds the main scene and starts the logo sequence, whose end calls hideLogo and through
 * it showIntro, which picks the cinematic or the title screen. Both paths leave `touchEnabled`
 * set, which lets a touch reach skip. `mainScene` holds one reference from init on, given up
 * either in skip or in the destructor. The layout assumes `screenSize` has its long side first,
 * and updateOrientation restores that shape after each fresh read of the window size.
 */
#include "intro/IntroScene.h"

#include <algorithm>
#include <utility>

#include "app/GameApp.h"
#include "foundation/GameManager.h"
#include "foundation/SoundEffects.h"
#include "platform/actions/Actions.h"
#include "platform/media/SkeletonAnimation.h"
#include "platform/runtime/Director.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/EventListenerTouch.h"
#include "platform/scene/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/MakerLogo.h"
#include "scene/SceneKeys.h"
#include "scene/WidgetLookup.h"

namespace {
const engine::Color4B kWhite(255, 255, 255, 255);
constexpr float kLogoHoldAfter = 1.0f;  // the logo's sequence lasts 4 s
// Measured along the frame's long side, so on a portrait screen the logo's centre lies this far
// below the top edge.
constexpr float kTitleLogoX = 228;
}  // namespace

// If the intro cannot be created, the caller still gets a scene, just an empty one.
engine::Scene* IntroScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (IntroScene* intro = create()) scene->addChild(intro);
    return scene;
}

IntroScene* IntroScene::create() { return engine::createAndInit<IntroScene>(); }

IntroScene::~IntroScene() {
    // Null once skip has run, so the reference is dropped here only if no touch ever handed over.
    if (mainScene) mainScene->release();
    GameManager* manager = GameManager::getInstance();
    // A newer intro overwrites this pointer in its init; the check keeps an older one from
    // clearing the newer one's registration.
    if (manager->introScene == this) {
        manager->introScene = nullptr;
        manager->introActive = false;
    }
}

bool IntroScene::init() {
    if (!Layer::init()) return false;
    GameManager* manager = GameManager::getInstance();
    manager->introScene = this;
    manager->introActive = true;
    // The main scene's whole start-up runs here, while the logo is still to come; its schedules and actions
    // wait until it becomes the running scene.
    mainScene = HelloWorldScene::createScene();
    // Nothing else is given the scene until skip, so the intro needs a reference of its own.
    mainScene->retain();

    const engine::Size window = engine::Director::getInstance()->getWinSize();
    manager->isPortrait = GameApp::isPortraitSize(window.width, window.height);
    // A 640 x 1136 window gives 1136 x 640 here, and so does a 1136 x 640 one.
    screenSize = engine::Size(std::max(window.width, window.height), std::min(window.width, window.height));
    // The logo stands in the landscape frame as a standing (short x long) page turned by -90 degrees, so it
    // is upright on either screen once the intro itself is turned for portrait.
    logoLayer = engine::LayerColor::create(kWhite, screenSize.height, screenSize.width);
    logoLayer->setAnchorPoint(engine::Vec2(0, 0));
    logoLayer->setRotation(-90);
    // Turned about its lower left corner, the page reaches left from its x, so it has to stand at
    // the right edge: a 640 x 1136 page at x 1136 covers 0 to 1136 across and 0 to 640 up.
    logoLayer->setPositionX(screenSize.width);
    addChild(logoLayer, 0);
    // updateOrientation's offsets count on the turn being about the lower left corner.
    setAnchorPoint(engine::Vec2(0, 0));
    addMakerLogo(logoLayer, logoLayer->getContentSize(), kLogoHoldAfter, [this] { hideLogo(); });

    updateOrientation();
    addListener();
    return true;
}

void IntroScene::hideLogo() {
    logoLayer->setVisible(false);
    logoShowing = false;
    showIntro();
}

void IntroScene::showIntro() {
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    // A missing key reads as true, so a fresh install takes the cinematic path.
    const bool firstTime = store.getBoolForKey(scenekeys::kFirstTime, true);
    store.setBoolForKey(scenekeys::kFirstTime, false);
    if (firstTime) {
        playCinematic();
        return;
    }
    GameManager::getInstance()->playSoundEffect(MUSIC_TITLE);
    const engine::Vec2 centre(screenSize.width / 2, screenSize.height / 2);
    engine::Sprite* background = engine::Sprite::create("title_background.png");
    background->setPosition(centre);
    // The title art stands upright for a portrait screen: this -90 cancels the 90 degrees that
    // updateOrientation gives the whole layer.
    background->setRotation(-90);
    addChild(background, 0);
    engine::SkeletonAnimation* title = engine::SkeletonAnimation::createWithJsonFile("title.json.txt", "title.atlas", 1.0f);
    title->setPosition(centre);
    title->setRotation(-90);
    title->setAnimation(0, "animation", true);
    addChild(title, 0);
    engine::Sprite* logo = engine::Sprite::create("logotitle_b.png");
    logo->setPosition(kTitleLogoX, screenSize.height / 2);
    logo->setRotation(-90);
    logo->setScale(0.5f);
    addChild(logo, 0);
    touchEnabled = true;
    // The positions above needed the landscape shape. The raw window size may be portrait, so
    // updateOrientation has to follow at once to swap it back.
    screenSize = engine::Director::getInstance()->getWinSize();
    updateOrientation();
}

void IntroScene::startLabelBlink() {
    touchEnabled = true;
    auto* prompt = findWidget<engine::ui::Text>(introRoot, "lblTouch");
    // One blink lasts 0.3 + 0.5 + 0.3 = 1.1 s, and the next fade-in follows the fade-out without a
    // dark pause.
    prompt->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeIn::create(0.3f), engine::DelayTime::create(0.5f), engine::FadeOut::create(0.3f))));
    GameManager::getInstance()->playSoundEffect(MUSIC_TITLE);
}

void IntroScene::addListener() {
    auto* listener = engine::EventListenerTouchAllAtOnce::create();
    // Touches that end together arrive in one call, so lifting several fingers at once asks for a
    // single hand-over.
    listener->onTouchesEnded = [this](const std::vector<engine::Touch*>& touches, engine::Event* event) {
        onTouchesEnded(touches, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void IntroScene::onTouchesEnded(const std::vector<engine::Touch*>& /*touches*/, engine::Event* /*event*/) {
    if (logoShowing) return;
    if (touchEnabled) skip();
}

void IntroScene::skip() {
    // The scene switch waits for the next frame, so a second touch may come before it: the main scene is
    // handed over and released once.
    if (!mainScene) return;
    GameManager* manager = GameManager::getInstance();
    manager->introActive = false;
    // The director is given the scene before the intro's reference goes; releasing first could
    // destroy the scene.
    engine::Director::getInstance()->replaceScene(mainScene);
    manager->playSoundEffect(MUSIC_MAIN);
    // Clearing the field as it is released makes both a second skip and the destructor pass over
    // it.
    std::exchange(mainScene, nullptr)->release();
    for (const auto* strip : {&mountainStrip, &baobabStrip, &bushStrip, &farGrassStrip, &midGrassStrip, &nearGrassStrip}) {
        removeBackgroundItems(*strip);
    }
}

void IntroScene::removeBackgroundItems(engine::RefVector<engine::Sprite> strip) {
    for (engine::Sprite* sprite : strip) sprite->removeFromParentAndCleanup(true);
}

void IntroScene::updateOrientation() {
    if (GameManager::getInstance()->isPortrait) {
        // Swapping only when the height is larger makes repeated calls harmless to the shape.
        if (screenSize.height > screenSize.width) std::swap(screenSize.width, screenSize.height);
        setRotation(90);
        // The 90 degree turn about the lower left corner puts the frame below the screen; raising
        // it by its long side, 1136 for a 640 x 1136 window, brings it back into view.
        setPositionY(screenSize.width);
    } else {
        setRotation(0);
        setPositionY(0);
    }
}
