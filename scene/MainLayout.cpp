/*
 * Loads the main layout and connects its widgets to the scene: the tree, relic and animal items,
 * the skill buttons and the tabs. buildMainLayout sets mainLayout, which the later builders
 * search, so it runs before them; buildCornerButtons does not need it and adds its buttons
 * straight to the scene. buildTreeItem has to come before buildTreeRowButtons, which uses the item
 * it finds. Widgets are looked up by name or by a path with slashes, so the names used here must
 * agree with those in the layout file.
 */
#include <string>

#include "foundation/GameManager.h"
#include "platform/base/Log.h"
#include "platform/scene/DrawNode.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/Text.h"
#include "platform/ui/TimelineAction.h"
#include "scene/HelloWorldScene.h"
#include "scene/ScreenLayout.h"
#include "scene/WidgetLookup.h"

using engine::ui::Button;
using engine::ui::Text;

namespace {

constexpr const char* kMainLayoutFile = "HorizontalLayer.csb";
constexpr const char* kBonusButtonImage = "res/fild_bounus.png";
const engine::Vec2 kCornerStart(0, -50);
const engine::Vec2 kOffScreen(-1000, 0);
constexpr float kUpgradeCopyScale = 0.8f;

}  // namespace

// For example, the stem btnSkill with number 2 gives btnSkill2; the number is not padded.
std::string HelloWorldScene::indexedName(const char* stem, int number) { return stem + std::to_string(number); }

void HelloWorldScene::bindClick(engine::ui::Widget* widget, ClickHandler handler) {
    // The lambda keeps a bare this and calls the member function through it, so a widget bound
    // here must not deliver clicks after the scene is gone. The sender is passed on unchanged, so
    // a handler shared by several rows can tell them apart by tag.
    widget->addClickEventListener([this, handler](engine::Ref* sender) { (this->*handler)(sender); });
}

// The button starts invisible and gets a fixed name, so it can be found on its row later. The row
// holds it; the returned pointer lets the caller finish the set-up, as buildPlantRows does with
// the plant's tag.
Button* HelloWorldScene::addBonusButton(engine::Node* row, ClickHandler handler) {
    Button* bonus = Button::create(kBonusButtonImage);
    row->addChild(bonus);
    bonus->setPosition(engine::Vec2(51, 50));
    bindClick(bonus, handler);
    bonus->setVisible(false);
    bonus->setName("btnBonus");
    return bonus;
}

void HelloWorldScene::buildCornerButtons() {
    // One record per corner button. The first entry points to a member of the scene, so a single
    // loop can store each new button in its own field.
    struct Corner {
        Button* HelloWorldScene::*field;
        const char* normal;
        const char* pressed;
        const char* disabled;
        int z;
        ClickHandler handler;
        bool shown;  // shown ones start at the corner's start point until the first layout
    };
    const Corner corners[] = {
        {&HelloWorldScene::captureButton, "capture_mode.png", "capture_mode.png", "capture_mode.png",
         CORNER_BUTTON_Z_ORDER, &HelloWorldScene::onScreenCaptureClick, true},
        {&HelloWorldScene::captureAllButton, "capture_off.png", "capture_on.png", "capture_on.png",
         CORNER_BUTTON_Z_ORDER, &HelloWorldScene::onScreenCaptureAllClick, false},
        {&HelloWorldScene::dailyQuestButton, "daily_quest_off.png", "daily_quest_on.png", "daily_quest_off.png",
         CORNER_BUTTON_Z_ORDER, &HelloWorldScene::onDailyQuestClick, true},
        {&HelloWorldScene::settingsButton, "option_off.png", "option_on.png", "option_off.png",
         CORNER_BUTTON_Z_ORDER, &HelloWorldScene::onSettingClick, true},
        {&HelloWorldScene::achievementButton, "achievement_2.png", "achievement_2.png", "achievement_2.png",
         CORNER_BUTTON_Z_ORDER, &HelloWorldScene::onAchievementServiceClick, true},
        {&HelloWorldScene::recordButton, "btnRecord.png", "", "", RECORD_BUTTON_Z_ORDER,
         &HelloWorldScene::onRecordClick, false},
    };
    for (const Corner& corner : corners) {
        Button* button = Button::create(corner.normal, corner.pressed, corner.disabled);
        this->*corner.field = button;
        addChild(button, corner.z);
        bindClick(button, corner.handler);
        if (corner.shown) {
            button->setPosition(kCornerStart);
        } else {
            button->setVisible(false);
        }
    }
    // Comes after the loop, because dailyQuestButton is set there.
    addRedBean(dailyQuestButton, engine::Vec2(15, 30));
}

void HelloWorldScene::buildMainLayout() {
    mainLayout = engine::ui::LayoutLoader::createNode(kMainLayoutFile);
    const bool loaded = mainLayout != nullptr;
    if (!loaded) mainLayout = engine::Node::create();  // logged by the loader; the lookups stand in
    // The size is set before doLayout runs below, so the children are arranged for the visible
    // area and not for the size stored in the file.
    mainLayout->setContentSize(visibleSize);
    mainLayout->setPosition(engine::Vec2(0, 0));
    mainLayout->setAnchorPoint(engine::Vec2(0, 0));
    // A file that did not load is not read again for its timeline: it is named in the log once.
    engine::ui::TimelineAction* timeline = loaded ? engine::ui::LayoutLoader::createTimeline(kMainLayoutFile) : nullptr;
    if (timeline) {
        mainLayout->runAction(timeline);
        timeline->gotoFrameAndPlay(0, true);
    }
    engine::ui::doLayout(mainLayout);
    addChild(mainLayout, 1);

    Button* appear = findWidget<Button>(mainLayout, "btnAppear");
    bindClick(appear, &HelloWorldScene::OnAppearClick);
    appear->setPositionX(appear->getPositionX() + screenlayout::kFoldButtonShift);
    Button* hidden = findWidget<Button>(mainLayout, "btnHidden");
    bindClick(hidden, &HelloWorldScene::OnHideClick);
    hidden->setPositionX(hidden->getPositionX() + screenlayout::kFoldButtonShift);

    // The slash steps down into a child: lblLifeCount is looked up inside pnlStatus.
    // runOneSecondTick writes the life total to this label without a check, so it must be set
    // before the loop starts.
    lifeLabel = findWidget<Text>(mainLayout, "pnlStatus/lblLifeCount");
}

void HelloWorldScene::buildTreeItem() {
    treeItem = findWidget<engine::ui::Widget>(mainLayout, "itemTree");
    // Picture 0 is the tree's; the plants take 1 and up in buildPlantRows.
    findWidget<engine::ui::ImageView>(treeItem, "sptIcon")->loadTexture("res/ui-icons/fild_0.png");
    Button* buy = findWidget<Button>(treeItem, "btnUpgrade");
    tabPages.pushBack(treeItem);
    // Copied before the tree's own handler is bound (buildTreeRowButtons), so each copy answers only to its own.
    const std::pair<Button* HelloWorldScene::*, ClickHandler> copies[] = {
        {&HelloWorldScene::upgrade10Button, &HelloWorldScene::onUpgrade10Click},
        {&HelloWorldScene::upgrade100Button, &HelloWorldScene::onUpgrade100Click},
    };
    for (const auto& [field, handler] : copies) {
        auto* copy = static_cast<Button*>(buy->clone());
        // The fields are plain pointers and the copies have no parent yet; buildPlantPage adds
        // them to the main layout. Their start position at x = -1000 keeps them out of sight until
        // they are placed.
        this->*field = copy;
        bindClick(copy, handler);
        copy->setScale(kUpgradeCopyScale);
        copy->setPosition(kOffScreen);
    }
}

void HelloWorldScene::buildRelicItem() {
    relicItem = findWidget<engine::ui::Widget>(mainLayout, "itemRelic");
    for (int slot = 0; slot < RELIC_SLOT_COUNT; ++slot) {
        // A slot's button and its price are found separately: slot 2 uses btn2 and slot2/lblPrice.
        // Every slot shows the same relicSlotPrice, which must hold its value before this runs.
        bindClick(findWidget<Button>(relicItem, indexedName("btn", slot)), &HelloWorldScene::onRelicSlotClick);
        Text* price = findWidget<Text>(relicItem, indexedName("slot", slot) + "/lblPrice");
        price->setString(std::to_string(relicSlotPrice));
    }
    Button* draw = findWidget<Button>(relicItem, "btnUpgrade");
    bindClick(draw, &HelloWorldScene::onGochaRelicClick);
    addRedBean(draw, engine::Vec2(0, 0));
    bindClick(findWidget<Button>(relicItem, "btnManage"), &HelloWorldScene::onRelicManageClick);
}

void HelloWorldScene::buildAnimalItem() {
    animalItem = findWidget<engine::ui::Widget>(mainLayout, "itemAnimal");
    tabPages.pushBack(animalItem);
    Button* manage = findWidget<Button>(animalItem, "btnManageAnimal");
    bindClick(manage, &HelloWorldScene::onManageCharacterClick);
    // Both draw items contain a btnUpgrade; the first part of the path keeps them apart. The paths
    // start at animalItem, not at the main layout.
    const std::pair<const char*, ClickHandler> draws[] = {
        {"itemAnimal_0/btnUpgrade", &HelloWorldScene::onPickNormalAnimalClick},
        {"itemAnimal_1/btnUpgrade", &HelloWorldScene::onPickRareAnimalClick},
    };
    for (const auto& [path, handler] : draws) {
        Button* draw = findWidget<Button>(animalItem, path);
        bindClick(draw, handler);
        addRedBean(draw, engine::Vec2(0, 0));
    }
    updateAnimalPickTab();

    const std::pair<const char*, const char*> texts[] = {
        {"itemAnimal_0/btnUpgrade/lblDescription", "create"},
        {"itemAnimal_1/btnUpgrade/lblDescription", "create"},
        {"itemAnimal_0/lblDescription", "get normal animal"},
        {"itemAnimal_0/lblDescription_0", "normal animal description"},
        {"itemAnimal_1/lblDescription", "get rare animal"},
        {"itemAnimal_1/lblDescription_0", "rare animal description"},
        {"btnManageAnimal/lblDescription", "manage"},
    };
    for (const auto& [path, key] : texts) GameManager::setLocalizedString(findWidget<Text>(animalItem, path), key);
    engine::logDebug("manage: %s", findWidget<Text>(manage, "lblDescription")->getString().c_str());
}

void HelloWorldScene::buildSkillButtons() {
    // The index ties everything together: entry i serves the button, the picture and the name with
    // number i, and its place in skillButtons, skillTimers and skillTimersGray. A larger
    // SKILL_COUNT needs more entries here, or the remaining handlers are null.
    const ClickHandler handlers[SKILL_COUNT] = {
        &HelloWorldScene::onAutoTapSkillClick,
        &HelloWorldScene::onBigTapSkillClick,
        &HelloWorldScene::onBuffSkillClick,
        &HelloWorldScene::onResetClick,
    };
    for (int i = 0; i < SKILL_COUNT; ++i) {
        Button* button = findWidget<Button>(mainLayout, indexedName("btnSkill", i));
        bindClick(button, handlers[i]);
        skillButtons.pushBack(button);

        engine::DrawNode* draw = engine::DrawNode::create();
        draw->setLineWidth(2);
        draw->setName("draw");
        draw->setVisible(false);
        button->addChild(draw);

        const std::string image = indexedName("skill", i) + ".png";
        const engine::Size& size = button->getContentSize();
        const engine::Vec2 centre(size.width / 2, size.height / 2);
        // The grey ring (cool-down) is added after the coloured one (active time), so it draws above it.
        for (engine::RefVector<engine::ProgressTimer>* rings : {&skillTimers, &skillTimersGray}) {
            // Each ring gets a sprite of its own, so greying one leaves the other in colour.
            engine::Sprite* sprite = engine::Sprite::create(image);
            if (rings == &skillTimersGray) sprite->setColor(engine::Color3B::GRAY);
            engine::ProgressTimer* ring = engine::ProgressTimer::create(sprite);
            ring->setType(engine::ProgressTimer::Type::RADIAL);
            button->addChild(ring);
            ring->setPosition(centre);
            rings->pushBack(ring);
        }
        // The rings join the button after its time label, so at an equal z they would cover the
        // digits.
        findWidget<Text>(button, "lblTime")->setLocalZOrder(SKILL_TIME_Z_ORDER);
    }
}

void HelloWorldScene::buildTreeRowButtons() {
    bindClick(findWidget<Button>(treeItem, "btnUpgrade"), &HelloWorldScene::onUpgradeMainTreeClick);
    // The tree has a bonus handler to itself, so this button gets no tag, unlike those of the
    // plant rows.
    addBonusButton(treeItem, &HelloWorldScene::onBonusMainTreeClick);
}

void HelloWorldScene::buildTabButtons() {
    for (int tab = 0; tab < MAIN_TAB_COUNT; ++tab) {
        Button* button = findWidget<Button>(mainLayout, indexedName("mainMenu", tab));
        mainMenuButtons.pushBack(button);
        // The tag is the tab's number. The numbering agrees with the cases in runOneSecondTick, so
        // moving a tab means changing both.
        button->setTag(tab);
        bindClick(button, &HelloWorldScene::onMainMenuClick);
        // The animal, relic, shop and achievement tabs can call for attention.
        if (tab == 1 || tab == 3 || tab == 5 || tab == 6) {
            addRedBean(button, engine::Vec2(30, findWidget<engine::Node>(button, "icon")->getPositionY()));
        }
    }
}

void HelloWorldScene::buildFrameNodes() {
    uiTop = findWidget<engine::Node>(mainLayout, "uiTop");
    uiBackground = findWidget<engine::Node>(mainLayout, "uiBackground");
}
