/*
 * Creates the main scene and brings it from nothing to a running game. createScene wraps the layer
 * in a scene, and init loads the tables and stored values, makes the number objects, builds the
 * widgets, restores animals and skills, and then opens the prologue or starts play. Later steps of
 * init rely on what earlier ones made, so their order matters. The destructor gives back the
 * numbers and the signature points.
 */
#include "scene/HelloWorldScene.h"

#include <algorithm>
#include <cstdint>

#include "economy/StoredLevel.h"
#include "foundation/BigNum.h"
#include "foundation/GameManager.h"
#include "goals/DailyQuestIndex.h"
#include "platform/base/Log.h"
#include "platform/bridge/PluginSdk.h"
#include "platform/runtime/Director.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/EventListenerKeyboard.h"
#include "platform/scene/PointArray.h"
#include "platform/scene/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "scene/SceneKeys.h"

HelloWorldScene* HelloWorldScene::create() { return engine::createAndInit<HelloWorldScene>(); }

engine::Scene* HelloWorldScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    HelloWorldScene* layer = create();
    // When create gives null, the scene is still returned, without a layer.
    if (layer) {
        layer->setName("world");
        scene->addChild(layer);
    }
    return scene;
}

// The six numbers are owned through raw pointers that start null, so a scene whose init returned
// early can be destroyed too. The signature points are reference counted, hence release and not
// delete.
HelloWorldScene::~HelloWorldScene() {
    if (signaturePoints) signaturePoints->release();
    for (BigNum* number : {theLife, lifePerSecond, tapReward, absentReward, treeUpgradePrice, nextAnimalPrice}) {
        delete number;
    }
}

namespace {

// The stored life as a number the rules can compare and pay with. A damaged or edited text can hold negative
// groups, which would make a debt of the life (read as 0), or groups of 1000 and more, which the comparison
// reads as a smaller number than they are (carried into normal form). Each is told once.
void loadStoredLife(BigNum& life) {
    life.setNumFromFullNumberByDotSplitString(
        engine::KeyValueStore::getInstance().getStringForKey(scenekeys::kLife, "0"));
    const auto& groups = life.groups;
    // Negative groups are tested first: a text with both kinds of damage becomes 0 and nothing is
    // carried.
    if (std::any_of(groups.begin(), groups.end(), [](std::int32_t g) { return g < 0; })) {
        engine::log("the stored life has a negative group: it reads as 0");
        life.resetNum();
    } else if (std::any_of(groups.begin(), groups.end(), [](std::int32_t g) { return g > 999; })) {
        life.arrange();
        engine::log("the stored life has a group above 999: it reads as %s", life.getExpression().c_str());
    }
}

void startPlayService() {
    engine::PluginPlayService& playService = engine::PluginSdk::get().playService();
    playService.init();
    playService.signIn();
    // Logs the state right after the request. Nothing waits for the sign-in, and init goes on
    // whatever the answer.
    engine::logDebug("play service signed in: %s", playService.isSignedIn() ? "yes" : "no");
}

}  // namespace

bool HelloWorldScene::init() {
    // The one failure exit, taken before any number is allocated or the manager learns of the
    // scene.
    if (!World::init()) return false;
    startPlayService();
    loadAnimalCSV();
    loadRelicCSV();
    loadAnimalPriceCsv();
    GameManager* manager = GameManager::getInstance();
    manager->setWorld(this);

    absentReward = new BigNum();
    theLife = new BigNum();
    loadStoredLife(*theLife);
    economy::logStoredLevelsOutOfRange();
    lifePerSecond = new BigNum();
    // Read ahead of the builders because getVisibleSize answers from this field.
    visibleSize = engine::Director::getInstance()->getVisibleSize();
    tapReward = new BigNum();
    // Made here too, so that no reader ever meets a price that has not been computed yet.
    treeUpgradePrice = new BigNum();
    nextAnimalPrice = new BigNum();

    manager->layoutDirty = true;
    attackIcon = nullptr;

    // The order of the builders counts: buildPlantPage makes the row template that buildShopPage
    // copies last and lets go, and buildSpriteBatches comes before the sky and ground that follow
    // it.
    buildCornerButtons();
    buildMainLayout();
    buildTreeItem();
    buildRelicItem();
    buildAnimalItem();
    buildPlantPage();
    buildSkillButtons();
    buildTreeRowButtons();
    buildAnimalPage();
    buildPlantRows();
    buildListPanel();
    buildFieldView();
    buildCollectionPage();
    buildRelicPage();
    buildMapPage();
    buildShopPage();
    buildAchievementPage();
    buildSpriteBatches();
    buildSky();
    buildGround();
    buildTreeOfLife();
    buildMountainsAndRocks();
    disablePageScrollBars();
    buildTabButtons();
    buildFrameNodes();

    restoreFieldAnimals();
    updateTapReward();
    buildColourTestPanel();
    createLabelPool();

    setContentSize(engine::Size(1000, 1000));
    updateTapReward();
    schedule([this](float dt) { updateQuest(dt); }, 2.1f, "updateQuest");
    visibleTab = 0;
    updateMainButtons();
    updateMainTreeItem();
    updateSanhoImages();
    updateSanhoItems();
    // Must precede the two tests below. Both remaining times start at 0, so without this check a
    // skill still running by its stored use time would not get its effect back.
    CheckSkillTime();
    // A skill that was running when the game closed shows its effect again.
    if (buffTimeLeft > 0) showRainbow();
    if (autoTapTimeLeft > 0) showAurora();

    keyboardListener = engine::EventListenerKeyboard::create();
    keyboardListener->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event* event) {
        onKeyReleased(key, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyboardListener,
                                                                                                   this);

    updateNotification();
    engine::logDebug("updateNotification: helloworld");

    tapQuestCount = getQuestProgress(QUEST_TAP);
    // A stored count already at the goal, such as 200 of 200, starts the scene with the quest
    // done.
    tapQuestDone = tapQuestCount >= getQuestMaxCount(QUEST_TAP);

    updateNextAnimalPrice();
    updateTotalSanhoEffect();
    updateCurrencyLabels();
    runTreeIdleAnimation();

    // A missing key reads as false, so a first run gets the prologue, and startPlaying is left to
    // startGame once the prologue is dismissed.
    if (!engine::KeyValueStore::getInstance().getBoolForKey(scenekeys::kPrologueDone, false)) {
        showPrologue();
    } else {
        startPlaying();
    }
    restoreProtectionAndRain();
    countAttendance();

    // Scheduling only registers the step: the first moveUpdate runs on a later frame, when the
    // edge markers exist and init has finished.
    schedule([this](float dt) { moveUpdate(dt); }, "moveUpdate");
    scheduleOnce([this](float dt) { onPresentUpdate(dt); }, 60.0f, "onPresentUpdate");
    buildEdgeMarkers();

    engine::logDebug("init done");
    // Stays false until here so that the decorations updateSanhoImages placed above start no zoom.
    initDone = true;
    return true;
}
