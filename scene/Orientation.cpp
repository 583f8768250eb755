/*
 * Lays the main screen out again for the current orientation and fold state. updateOrientation
 * first settles visibleSize, then derives the menu column's left edge, the fold drop and the
 * field's Y, and places the widgets from those. While prologueNode is set it hands over to
 * layOutForPrologue, which parks the game off screen instead. Some nodes jump to their place and
 * others glide there through moveTo. Towards the end the visible tab's page is opened again, which
 * has to follow the loop that changes the pages' visibility.
 */
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "foundation/GameManager.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/runtime/Director.h"
#include "platform/scene/SpriteBatchNode.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/ScreenLayout.h"
#include "scene/WidgetLookup.h"

using engine::Size;
using engine::Vec2;

namespace {

// Landscape puts the menu column at the right edge beside the field, portrait below the field.
constexpr float kLastTabX = 696;  // the last tab's centre in the column
constexpr float kPanelInset = 12;
constexpr float kSkillRowYPortrait = 664;
constexpr float kSkillRowYLandscape = 86;
constexpr float kSkillGap = 24;
constexpr float kCornerGap = 15;
constexpr float kProtectionIconDrop = 80;
constexpr float kRainIconDrop = 190;
constexpr float kRainbowX = 740;
constexpr float kRainbowAboveField = 400;
constexpr float kSunBelowTop = 517;
constexpr float kTutorialTextHeight = 500;
constexpr float kTutorialOrderAboveTwoThirds = 100;

// Starts a timed move from the node's current position and leaves its running actions alone; a
// caller that wants those gone stops them first.
void moveTo(engine::Node* node, const Vec2& to) {
    node->runAction(engine::MoveTo::create(HelloWorldScene::LAYOUT_MOVE_TIME, to));
}

void setX(engine::Node* node, float x) {
    if (node) node->setPositionX(x);
}

void placeIfSet(engine::Node* node, const Vec2& at) {
    if (node) node->setPosition(at);
}

// A label hung under an icon, touching it.
void hangUnder(engine::Node* label, const engine::Node* icon) {
    if (!label) return;
    // Half of each height separates the two centres: a 60 high icon with a 20 high label puts the
    // label 40 lower. This holds for nodes that are anchored at their centres and share a parent.
    label->setPosition(icon->getPosition() -
                       Vec2(0, label->getContentSize().height / 2 + icon->getContentSize().height / 2));
}

// Near the top-right corner by two thirds of its own size.
void placeInTopRight(engine::Node* node, const Size& screen) {
    if (!node) return;
    const Size& size = node->getContentSize();
    // For a node anchored at its centre this leaves a gap of a sixth of its size: with a width of
    // 120 the centre is 80 from the edge and the right side 20.
    node->setPosition(Vec2(screen.width - size.width * 2 / 3, screen.height - size.height * 2 / 3));
}

}  // namespace

// Two screen heights put the menu below the screen and the field and sky above it, without
// touching their visible flags. The prologue node has to be placed before the draw node, whose
// offset is computed from the prologue node's position.
void HelloWorldScene::layOutForPrologue() {
    const float width = visibleSize.width, height = visibleSize.height;
    if (mainLayout) mainLayout->setPositionY(-2 * height);
    if (fieldView) fieldView->setPositionY(2 * height);
    if (skyBatch) skyBatch->setPositionY(2 * height);
    prologueNode->setPosition(Vec2(width / 2, height / 2));
    // The signature pad's strokes are drawn in layer coordinates: its draw node sits at the layer's origin.
    engine::Node* pad = findWidget<engine::Node>(prologueNode, "scrollView");
    findWidget<engine::Node>(prologueNode, "scrollView/drawNode")
        ->setPosition(-pad->getPosition() - prologueNode->getPosition());
}

void HelloWorldScene::updateOrientation() {
    const Size screen = engine::Director::getInstance()->getVisibleSize();
    // The raw size is stored first because layOutForPrologue reads visibleSize; it also stays in
    // place when the function returns early below.
    visibleSize = screen;
    if (prologueNode) {
        layOutForPrologue();
        return;
    }
    if (!mainLayout || !fieldView) {
        engine::log("layout: the main screen is not built yet");
        return;
    }
    const bool portrait = GameManager::getInstance()->isPortrait;
    const bool folded = isMenuFolded();
    const float longSide = std::max(screen.width, screen.height);
    const float shortSide = std::min(screen.width, screen.height);
    // The flag decides which side is the width, not the reported size: 1280 x 720 with isPortrait
    // set becomes 720 x 1280.
    visibleSize = portrait ? Size(shortSide, longSide) : Size(longSide, shortSide);
    const float width = visibleSize.width, height = visibleSize.height;

    // The menu column's left edge, the folded drop and the rows that follow the orientation.
    const float columnX = portrait ? 0 : width - screenlayout::kMenuColumnWidth;
    const float layoutY = folded ? -screenlayout::kMenuFoldDrop : 0;
    const float fieldY = fieldStartY();
    // Folding raises the row only in landscape, from 86 by the fold drop; in portrait it is 664
    // either way.
    const float skillRowY =
        portrait ? kSkillRowYPortrait : kSkillRowYLandscape + (folded ? screenlayout::kMenuFoldDrop : 0);

    const std::vector<engine::Node*> tabs(mainMenuButtons.begin(), mainMenuButtons.end());
    GameManager::arrange(columnX, width, tabs);
    const float foldButtonX = portrait ? screenlayout::kFoldButtonXPortrait : screenlayout::kFoldButtonXLandscape;
    findWidget<engine::Node>(mainLayout, "btnAppear")->setPositionX(foldButtonX);
    findWidget<engine::Node>(mainLayout, "btnHidden")->setPositionX(foldButtonX);
    const float markerY = portrait ? height * 3 / 4 : height / 2;
    placeIfSet(edgeBubble0, Vec2(0, markerY));
    placeIfSet(edgeBubble2, Vec2(0, markerY));
    placeIfSet(edgeBubble1, Vec2(width, markerY));
    placeIfSet(edgeBubble3, Vec2(width, markerY));

    placeIfSet(dailyQuestPopup, Vec2(0, height));
    // A move left over from an earlier layout would otherwise go on pulling the field to its old
    // place.
    fieldView->stopAllActions();
    moveTo(fieldView, Vec2(width / 2, fieldY));

    for (size_t i = 0; i < tabs.size(); ++i) {
        const float tabWidth = tabs[i]->getContentSize().width;
        // The last tab has a fixed centre, the others follow their own width: with columnX 560 and
        // tabs 100 wide the first two land at 610 and 710, the last at 1256.
        tabs[i]->setPositionX(i + 1 == tabs.size() ? columnX + kLastTabX
                                                   : columnX + tabWidth * (static_cast<float>(i) + 0.5f));
    }
    placeIfSet(rainbowNode, Vec2(kRainbowX, fieldView->getPositionY() + kRainbowAboveField));

    setX(findWidget<engine::Node>(mainLayout, "pnlStatus"), columnX + kPanelInset);
    for (engine::Node* item : {treeItem, mapItem, animalItem, achievementItem, relicItem}) {
        setX(item, columnX + kPanelInset);
    }
    if (uiBgPanel) uiBgPanel->setVisible(portrait);
    for (engine::Node* page : std::initializer_list<engine::Node*>{uiTop, uiBackground, plantListView,
                                                                   animalListView, collectionView, relicListView,
                                                                   mapView, shopView}) {
        setX(page, columnX);
    }

    // Folded, the layout sinks and the tabs rise inside it by as much: they stay where they were on screen.
    moveTo(mainLayout, Vec2(0, layoutY));
    // Both moves take LAYOUT_MOVE_TIME, so they cancel out during the slide as well as at its end.
    // Only Y changes here, since X was set directly in the loop above.
    for (engine::Node* tab : tabs) moveTo(tab, Vec2(tab->getPositionX(), -layoutY));

    // The corner row along the top-left, each button placed by its centre.
    if (captureButton && dailyQuestButton && settingsButton && achievementButton) {
        // Each position adds up the widths to its left, so all four buttons are needed; if one is
        // missing, the protection and rain icons are not placed either. With buttons 80 wide the
        // centres fall at 55, 150, 245 and 340.
        const Size capture = captureButton->getContentSize();
        const Size quest = dailyQuestButton->getContentSize();
        const Size settings = settingsButton->getContentSize();
        const Size achievement = achievementButton->getContentSize();
        const float g = kCornerGap;
        captureButton->setPosition(Vec2(g + capture.width / 2, height - capture.height / 2 - g));
        dailyQuestButton->setPosition(
            Vec2(2 * g + capture.width + quest.width / 2, height - quest.height / 2 - g));
        placeIfSet(captureAllButton, dailyQuestButton->getPosition());
        settingsButton->setPosition(Vec2(3 * g + capture.width + quest.width + settings.width / 2,
                                         height - settings.height / 2 - g));
        achievementButton->setPosition(
            Vec2(4 * g + capture.width + quest.width + settings.width + achievement.width / 2,
                 height - settings.height / 2 - g));
        if (protectionIcon) {
            protectionIcon->setPosition(captureButton->getPosition() - Vec2(0, kProtectionIconDrop));
            hangUnder(protectionTimeLabel, protectionIcon);
        }
        if (rainIcon) {
            rainIcon->setPosition(captureButton->getPosition() - Vec2(0, kRainIconDrop));
            hangUnder(rainTimeLabel, rainIcon);
        }
    }

    // Skill buttons: from the right edge leftwards in portrait, from the left edge rightwards in landscape.
    const size_t skillCount = skillButtons.size();
    for (size_t i = 0; i < skillCount; ++i) {
        const float skillWidth = skillButtons.at(i)->getContentSize().width;
        const float step = (skillWidth + kSkillGap) * static_cast<float>(i);
        if (portrait) {
            // The index is mirrored so that the buttons keep their left-to-right order although
            // the row is filled from the right. With three buttons 100 wide on a 720 wide screen,
            // button 2 goes to 646, button 1 to 522 and button 0 to 398.
            engine::Node* button = skillButtons.at(skillCount - 1 - i);
            moveTo(button, Vec2(screen.width - kSkillGap - skillWidth / 2 - step, skillRowY));
        } else {
            moveTo(skillButtons.at(i), Vec2(skillWidth / 2 + kSkillGap + step, skillRowY));
        }
    }

    fieldView->setContentSize(Size(width, fieldView->getContentSize().height));
    // Every page shows for a moment; re-opening the visible tab below leaves only its own.
    for (size_t i = 0; i < tabPages.size(); ++i) {
        tabPages.at(i)->setVisible(tabPages.at(i)->getTag() == static_cast<int>(i));
    }
    const Size& inner = fieldView->getInnerContainerSize();
    engine::logDebug("w: %f, h: %f", inner.width, inner.height);
    mainLayout->setContentSize(visibleSize);
    engine::ui::doLayout(mainLayout);

    placeIfSet(sunMoonWheel, Vec2(width / 2, height - kSunBelowTop));
    for (engine::Sprite* ray : sunRays) ray->setPositionY(height);
    updateSky();

    // openTabPage is called directly, without onTabChange, so a relayout does not count as a tab
    // change: selectedTab is not rewritten and the bulk-upgrade buttons are not hidden here.
    openTabPage(visibleTab);
    updateMainButtons();

    placeIfSet(popupSecond, Vec2(width / 2, height / 2));
    placeIfSet(popupFirst, Vec2(width / 2, height / 2));
    placeInTopRight(recordButton, visibleSize);
    placeInTopRight(attackIcon, visibleSize);

    engine::Node* innerContainer = fieldView->getInnerContainer();
    // A scroll still running would carry the container away again, so it is stopped first. The
    // target brings the home point of the container to the middle of the field: for a width of 720
    // and a home of 1000, x is 360 - 1000 = -640.
    innerContainer->stopAllActions();
    innerContainer->runAction(engine::MoveTo::create(
        0, Vec2(width / 2 - (portrait ? screenlayout::kInnerHomePortrait : screenlayout::kInnerHomeLandscape), 0)));

    if (tutorialNode) {
        findWidget<engine::Node>(tutorialNode, "imgGrayBar")->setPosition(Vec2(width / 2, height / 2));
        // Beside the menu column in landscape: the middle of the field's visible part.
        const float textWidth = portrait ? screenlayout::kMenuColumnWidth : width - screenlayout::kMenuColumnWidth;
        auto* order = findWidget<engine::ui::Text>(tutorialNode, "lblOrder");
        order->setPosition(portrait ? Vec2(width / 2, height * 2 / 3 + kTutorialOrderAboveTwoThirds)
                                    : Vec2(textWidth / 2, height / 2));
        order->setContentSize(Size(textWidth, kTutorialTextHeight));
        findWidget<engine::ui::Text>(tutorialNode, "imgGrayBar/lblDescription")
            ->setContentSize(Size(textWidth, kTutorialTextHeight));
    }
}
