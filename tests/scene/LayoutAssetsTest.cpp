/*
 * Checks the shipped layout files against what the game's code expects of them: node paths and
 * kinds, sizes, tags, visibility and animation lengths. kExpected drives the broad test, which
 * loads each file named there once, looks up its paths and also demands that the loader logged
 * nothing about it. The other tests check properties the code depends on without setting them. The
 * fixture points the file system at the source assets, so an edited layout is tested as it stands.
 * The last test runs and draws the main screen.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/media/Image.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Director.h"
#include "platform/runtime/View.h"
#include "platform/scene/Sprite.h"
#include "platform/store/FileUtils.h"
#include "platform/ui/Button.h"
#include "platform/ui/FindByPath.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TimelineAction.h"
#include "scene/HelloWorldScene.h"
#include "scene/ScreenLayout.h"
#include "tests/platform/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace engine;

// One value for each class the code casts a looked-up node to. The values are not exclusive: a
// button found in a layout is also a Node, so isKind decides what each one accepts.
enum class Kind { Node, Panel, Text, Button, ImageView, ScrollView, Slider, LoadingBar, TextField, Sprite };

// Asks by dynamic_cast, the same question the game's own cast puts, so it goes by the node's real
// class and not by its name. A null node gives false for every kind, because dynamic_cast of null
// is null and the Node case tests for it, so a path that was not found can be passed straight in.
bool isKind(Node* node, Kind kind) {
    switch (kind) {
    // The loosest kind: whatever was found will do. It fits rows where the code needs no more than
    // a plain node, such as "uiTop" or the slots of the relic page.
    case Kind::Node: return node != nullptr;
    // The second cast turns scroll views away. Without it a scroll view that had taken the place
    // of a panel could pass as a Layout, and the mistake would go unseen.
    case Kind::Panel: return dynamic_cast<ui::Layout*>(node) && !dynamic_cast<ui::ScrollView*>(node);
    // Excludes input fields for the same reason as above: a TextField must be listed as such and
    // not slip through as a plain Text.
    case Kind::Text: return dynamic_cast<ui::Text*>(node) && !dynamic_cast<ui::TextField*>(node);
    case Kind::Button: return dynamic_cast<ui::Button*>(node) != nullptr;
    case Kind::ImageView: return dynamic_cast<ui::ImageView*>(node) != nullptr;
    case Kind::ScrollView: return dynamic_cast<ui::ScrollView*>(node) != nullptr;
    case Kind::Slider: return dynamic_cast<ui::Slider*>(node) != nullptr;
    case Kind::LoadingBar: return dynamic_cast<ui::LoadingBar*>(node) != nullptr;
    case Kind::TextField: return dynamic_cast<ui::TextField*>(node) != nullptr;
    // A Sprite is not the same as an ImageView, and a name does not tell which one it is:
    // "frame/sptIcon" in rewardPopup.csb is an ImageView, "frame/sptLogo" in animalShare.csb is a
    // Sprite, and "sptDescription" in animalDetail.csb is a Text.
    case Kind::Sprite: return dynamic_cast<Sprite*>(node) != nullptr;
    }
    // Reached only by a value outside the enumeration. The switch has no default on purpose of
    // use: a compiler can then warn when a new kind is added without a case.
    return false;
}

// One row of the table: a node that must exist in a file. When the code starts to look up a new
// path, a row here is what brings it under test; a file gets loaded by the first test only if at
// least one row names it.
struct Expected {
    const char* file;
    // Child names joined by slashes, starting below the root of the file. The root itself is not
    // part of the path.
    const char* path;
    Kind kind;
};

// Every name path the game's code looks up, with the kind it casts to.
const Expected kExpected[] = {
    {"HorizontalLayer.csb", "svField", Kind::ScrollView},
    {"HorizontalLayer.csb", "pnlUIBG", Kind::Panel},
    {"HorizontalLayer.csb", "uiBackground", Kind::Node},
    {"HorizontalLayer.csb", "pnlStatus", Kind::Panel},
    {"HorizontalLayer.csb", "pnlStatus/lblLifeCount", Kind::Text},
    {"HorizontalLayer.csb", "pnlStatus/lblTime", Kind::Text},
    {"HorizontalLayer.csb", "pnlStatus/lblTap", Kind::Text},
    {"HorizontalLayer.csb", "pnlStatus/iconRelic", Kind::ImageView},
    {"HorizontalLayer.csb", "pnlStatus/lblRelic", Kind::Text},
    {"HorizontalLayer.csb", "pnlStatus/iconGem", Kind::ImageView},
    {"HorizontalLayer.csb", "pnlStatus/lblGem", Kind::Text},
    {"HorizontalLayer.csb", "itemTree", Kind::Panel},
    {"HorizontalLayer.csb", "itemTree/sptIcon", Kind::ImageView},
    {"HorizontalLayer.csb", "itemTree/lblDescription", Kind::Text},
    {"HorizontalLayer.csb", "itemTree/lblDescription_0", Kind::Text},
    {"HorizontalLayer.csb", "itemTree/btnUpgrade", Kind::Button},
    {"HorizontalLayer.csb", "itemTree/btnUpgrade/lblDescription", Kind::Text},
    {"HorizontalLayer.csb", "itemTree/btnUpgrade/sptIcon", Kind::ImageView},
    {"HorizontalLayer.csb", "itemTree/btnUpgrade/lblPrice", Kind::Text},
    {"HorizontalLayer.csb", "itemAnimal", Kind::Panel},
    {"HorizontalLayer.csb", "itemAnimal/itemAnimal_0", Kind::Node},
    {"HorizontalLayer.csb", "itemAnimal/itemAnimal_0/btnUpgrade", Kind::Button},
    {"HorizontalLayer.csb", "itemAnimal/itemAnimal_0/btnUpgrade/lblDescription", Kind::Text},
    {"HorizontalLayer.csb", "itemAnimal/itemAnimal_0/btnUpgrade/sptIcon", Kind::ImageView},
    {"HorizontalLayer.csb", "itemAnimal/itemAnimal_0/btnUpgrade/lblPrice", Kind::Text},
    {"HorizontalLayer.csb", "itemAnimal/itemAnimal_0/lblDescription", Kind::Text},
    {"HorizontalLayer.csb", "itemAnimal/itemAnimal_0/lblDescription_0", Kind::Text},
    {"HorizontalLayer.csb", "itemAnimal/itemAnimal_1", Kind::Node},
    {"HorizontalLayer.csb", "itemAnimal/itemAnimal_1/btnUpgrade", Kind::Button},
    {"HorizontalLayer.csb", "itemAnimal/itemAnimal_1/btnUpgrade/lblDescription", Kind::Text},
    {"HorizontalLayer.csb", "itemAnimal/itemAnimal_1/lblDescription", Kind::Text},
    {"HorizontalLayer.csb", "itemAnimal/itemAnimal_1/lblDescription_0", Kind::Text},
    {"HorizontalLayer.csb", "itemAnimal/btnManageAnimal", Kind::Button},
    {"HorizontalLayer.csb", "itemAnimal/btnManageAnimal/lblDescription", Kind::Text},
    {"HorizontalLayer.csb", "itemAnimal/lblAnimalCount", Kind::Text},
    {"HorizontalLayer.csb", "itemAnimal/lblSurvivalPower", Kind::Text},
    {"HorizontalLayer.csb", "itemAnimal/lbProgress", Kind::LoadingBar},
    {"HorizontalLayer.csb", "itemAnimal/lblPercent", Kind::Text},
    {"HorizontalLayer.csb", "itemRelic", Kind::Panel},
    {"HorizontalLayer.csb", "itemRelic/btn0", Kind::Button},
    {"HorizontalLayer.csb", "itemRelic/slot0", Kind::Node},
    {"HorizontalLayer.csb", "itemRelic/slot0/sptLock", Kind::ImageView},
    {"HorizontalLayer.csb", "itemRelic/slot0/sptIcon", Kind::ImageView},
    {"HorizontalLayer.csb", "itemRelic/slot0/lblPrice", Kind::Text},
    {"HorizontalLayer.csb", "itemRelic/btn1", Kind::Button},
    {"HorizontalLayer.csb", "itemRelic/slot1", Kind::Node},
    {"HorizontalLayer.csb", "itemRelic/slot1/sptLock", Kind::ImageView},
    {"HorizontalLayer.csb", "itemRelic/slot1/sptIcon", Kind::ImageView},
    {"HorizontalLayer.csb", "itemRelic/slot1/lblPrice", Kind::Text},
    {"HorizontalLayer.csb", "itemRelic/btn2", Kind::Button},
    {"HorizontalLayer.csb", "itemRelic/slot2", Kind::Node},
    {"HorizontalLayer.csb", "itemRelic/slot2/sptLock", Kind::ImageView},
    {"HorizontalLayer.csb", "itemRelic/slot2/sptIcon", Kind::ImageView},
    {"HorizontalLayer.csb", "itemRelic/slot2/lblPrice", Kind::Text},
    {"HorizontalLayer.csb", "itemRelic/btn3", Kind::Button},
    {"HorizontalLayer.csb", "itemRelic/slot3", Kind::Node},
    {"HorizontalLayer.csb", "itemRelic/slot3/sptLock", Kind::ImageView},
    {"HorizontalLayer.csb", "itemRelic/slot3/sptIcon", Kind::ImageView},
    {"HorizontalLayer.csb", "itemRelic/slot3/lblPrice", Kind::Text},
    {"HorizontalLayer.csb", "itemRelic/btn4", Kind::Button},
    {"HorizontalLayer.csb", "itemRelic/slot4", Kind::Node},
    {"HorizontalLayer.csb", "itemRelic/slot4/sptLock", Kind::ImageView},
    {"HorizontalLayer.csb", "itemRelic/slot4/sptIcon", Kind::ImageView},
    {"HorizontalLayer.csb", "itemRelic/slot4/lblPrice", Kind::Text},
    {"HorizontalLayer.csb", "itemRelic/btnUpgrade", Kind::Button},
    {"HorizontalLayer.csb", "itemRelic/btnUpgrade/lblDescription", Kind::Text},
    {"HorizontalLayer.csb", "itemRelic/btnUpgrade/sptIcon", Kind::ImageView},
    {"HorizontalLayer.csb", "itemRelic/btnUpgrade/lblPrice", Kind::Text},
    {"HorizontalLayer.csb", "itemRelic/btnManage", Kind::Button},
    {"HorizontalLayer.csb", "itemRelic/btnManage/lblDescription", Kind::Text},
    {"HorizontalLayer.csb", "itemMap", Kind::Panel},
    {"HorizontalLayer.csb", "itemAchievement", Kind::Panel},
    {"HorizontalLayer.csb", "itemAchievement/lblPlayTime", Kind::Text},
    {"HorizontalLayer.csb", "itemAchievement/lblRelicPoint", Kind::Text},
    {"HorizontalLayer.csb", "itemAchievement/lblAnimalCreate", Kind::Text},
    {"HorizontalLayer.csb", "itemAchievement/lblRareAnimalCreate", Kind::Text},
    {"HorizontalLayer.csb", "itemAchievement/lblTotalTap", Kind::Text},
    {"HorizontalLayer.csb", "itemAchievement/lblBestHunterLevel", Kind::Text},
    {"HorizontalLayer.csb", "itemAchievement/lblSkillUse", Kind::Text},
    {"HorizontalLayer.csb", "itemAchievement/svAchievement", Kind::ScrollView},
    {"HorizontalLayer.csb", "itemAchievement/svAchievement/btnTemp", Kind::Button},
    {"HorizontalLayer.csb", "itemAchievement/svAchievement/btnTemp/lblTitle", Kind::Text},
    {"HorizontalLayer.csb", "itemAchievement/svAchievement/btnTemp/lblDescription_0", Kind::Text},
    {"HorizontalLayer.csb", "itemAchievement/svAchievement/btnTemp/sptIcon", Kind::ImageView},
    {"HorizontalLayer.csb", "itemAchievement/svAchievement/btnTemp/lblPrice", Kind::Text},
    {"HorizontalLayer.csb", "itemAchievement/svAchievement/btnTemp/lblButtonText", Kind::Text},
    {"HorizontalLayer.csb", "svSkill", Kind::ScrollView},
    {"HorizontalLayer.csb", "svSkill/sanhoItem", Kind::ImageView},
    {"HorizontalLayer.csb", "svSkill/sanhoItem/sptIconBg", Kind::ImageView},
    {"HorizontalLayer.csb", "svSkill/sanhoItem/sptIcon", Kind::ImageView},
    {"HorizontalLayer.csb", "svSkill/sanhoItem/lblDescription", Kind::Text},
    {"HorizontalLayer.csb", "svSkill/sanhoItem/lblDescription_0", Kind::Text},
    {"HorizontalLayer.csb", "svSkill/sanhoItem/timeIcon", Kind::ImageView},
    {"HorizontalLayer.csb", "svSkill/sanhoItem/btnUpgrade", Kind::Button},
    {"HorizontalLayer.csb", "svSkill/sanhoItem/btnUpgrade/lblDescription", Kind::Text},
    {"HorizontalLayer.csb", "svSkill/sanhoItem/btnUpgrade/sptIcon", Kind::ImageView},
    {"HorizontalLayer.csb", "svSkill/sanhoItem/btnUpgrade/lblPrice", Kind::Text},
    {"HorizontalLayer.csb", "svSkill/sanhoItem/sptLock", Kind::ImageView},
    {"HorizontalLayer.csb", "svSkill/sanhoItem/sptCheck0", Kind::ImageView},
    {"HorizontalLayer.csb", "svSkill/sanhoItem/sptCheck1", Kind::ImageView},
    {"HorizontalLayer.csb", "svSkill/sanhoItem/lblCondition0", Kind::Text},
    {"HorizontalLayer.csb", "svSkill/sanhoItem/lblCondition1", Kind::Text},
    {"HorizontalLayer.csb", "svSkill/item0", Kind::ImageView},
    {"HorizontalLayer.csb", "svSkill/item0/sptIconBg", Kind::ImageView},
    {"HorizontalLayer.csb", "svSkill/item0/sptIcon", Kind::ImageView},
    {"HorizontalLayer.csb", "svSkill/item0/lblDescription", Kind::Text},
    {"HorizontalLayer.csb", "svSkill/item0/lblDescription_0", Kind::Text},
    {"HorizontalLayer.csb", "svSkill/item0/timeIcon", Kind::ImageView},
    {"HorizontalLayer.csb", "svSkill/item0/btnUpgrade", Kind::Button},
    {"HorizontalLayer.csb", "svSkill/item0/btnUpgrade/lblDescription", Kind::Text},
    {"HorizontalLayer.csb", "svSkill/item0/btnUpgrade/sptIcon", Kind::ImageView},
    {"HorizontalLayer.csb", "svSkill/item0/btnUpgrade/lblPrice", Kind::Text},
    {"HorizontalLayer.csb", "svCharacter", Kind::ScrollView},
    {"HorizontalLayer.csb", "svCollection", Kind::ScrollView},
    {"HorizontalLayer.csb", "svRelic", Kind::ScrollView},
    {"HorizontalLayer.csb", "svMap", Kind::ScrollView},
    {"HorizontalLayer.csb", "svShop", Kind::ScrollView},
    {"HorizontalLayer.csb", "mainMenu0", Kind::Button},
    {"HorizontalLayer.csb", "mainMenu0/icon", Kind::ImageView},
    {"HorizontalLayer.csb", "mainMenu0/lbl", Kind::Text},
    {"HorizontalLayer.csb", "mainMenu1", Kind::Button},
    {"HorizontalLayer.csb", "mainMenu1/icon", Kind::ImageView},
    {"HorizontalLayer.csb", "mainMenu1/lbl", Kind::Text},
    {"HorizontalLayer.csb", "mainMenu2", Kind::Button},
    {"HorizontalLayer.csb", "mainMenu2/icon", Kind::ImageView},
    {"HorizontalLayer.csb", "mainMenu2/lbl", Kind::Text},
    {"HorizontalLayer.csb", "mainMenu3", Kind::Button},
    {"HorizontalLayer.csb", "mainMenu3/icon", Kind::ImageView},
    {"HorizontalLayer.csb", "mainMenu3/lbl", Kind::Text},
    {"HorizontalLayer.csb", "mainMenu4", Kind::Button},
    {"HorizontalLayer.csb", "mainMenu4/icon", Kind::ImageView},
    {"HorizontalLayer.csb", "mainMenu4/lbl", Kind::Text},
    {"HorizontalLayer.csb", "mainMenu5", Kind::Button},
    {"HorizontalLayer.csb", "mainMenu5/icon", Kind::ImageView},
    {"HorizontalLayer.csb", "mainMenu5/lbl", Kind::Text},
    {"HorizontalLayer.csb", "mainMenu6", Kind::Button},
    {"HorizontalLayer.csb", "mainMenu6/icon", Kind::ImageView},
    {"HorizontalLayer.csb", "mainMenu6/lbl", Kind::Text},
    {"HorizontalLayer.csb", "btnSkill0", Kind::Button},
    {"HorizontalLayer.csb", "btnSkill0/lblTime", Kind::Text},
    {"HorizontalLayer.csb", "btnSkill0/sptEffect", Kind::ImageView},
    {"HorizontalLayer.csb", "btnSkill1", Kind::Button},
    {"HorizontalLayer.csb", "btnSkill1/lblTime", Kind::Text},
    {"HorizontalLayer.csb", "btnSkill1/sptEffect", Kind::ImageView},
    {"HorizontalLayer.csb", "btnSkill2", Kind::Button},
    {"HorizontalLayer.csb", "btnSkill2/lblTime", Kind::Text},
    {"HorizontalLayer.csb", "btnSkill2/sptEffect", Kind::ImageView},
    {"HorizontalLayer.csb", "btnSkill3", Kind::Button},
    {"HorizontalLayer.csb", "btnSkill3/lblTime", Kind::Text},
    {"HorizontalLayer.csb", "btnSkill3/sptEffect", Kind::ImageView},
    {"HorizontalLayer.csb", "btnHidden", Kind::Button},
    {"HorizontalLayer.csb", "btnAppear", Kind::Button},
    {"HorizontalLayer.csb", "uiTop", Kind::Node},
    {"HorizontalLayer.csb", "testNode", Kind::Panel},
    {"HorizontalLayer.csb", "testNode/sliderR", Kind::Slider},
    {"HorizontalLayer.csb", "testNode/lblR", Kind::Text},
    {"HorizontalLayer.csb", "testNode/sliderG", Kind::Slider},
    {"HorizontalLayer.csb", "testNode/lblG", Kind::Text},
    {"HorizontalLayer.csb", "testNode/sliderB", Kind::Slider},
    {"HorizontalLayer.csb", "testNode/lblB", Kind::Text},
    {"HorizontalLayer.csb", "testNode/sliderR_0", Kind::Slider},
    {"HorizontalLayer.csb", "testNode/lblR_0", Kind::Text},
    {"HorizontalLayer.csb", "testNode/sliderG_0", Kind::Slider},
    {"HorizontalLayer.csb", "testNode/lblG_0", Kind::Text},
    {"HorizontalLayer.csb", "testNode/sliderB_0", Kind::Slider},
    {"HorizontalLayer.csb", "testNode/lblB_0", Kind::Text},
    {"Prologue.csb", "lblTitle", Kind::Text},
    {"Prologue.csb", "lblPrologue0", Kind::Text},
    {"Prologue.csb", "lblPrologue1", Kind::Text},
    {"Prologue.csb", "btnCover", Kind::Button},
    {"Prologue.csb", "scrollView", Kind::ScrollView},
    {"Prologue.csb", "btnOk", Kind::Button},
    {"TutorialNode.csb", "lblOrder", Kind::Text},
    {"TutorialNode.csb", "imgGrayBar", Kind::ImageView},
    {"TutorialNode.csb", "imgGrayBar/lblDescription", Kind::Text},
    {"TutorialNode.csb", "btnBack", Kind::Button},
    {"TutorialNode.csb", "imgFinger", Kind::ImageView},
    {"dialog.csb", "btnBlock", Kind::Button},
    {"dialog.csb", "frame", Kind::Panel},
    {"dialog.csb", "frame/lblTitle", Kind::Text},
    {"dialog.csb", "frame/btnCloseBig", Kind::Button},
    {"dialog.csb", "frame/btnOk", Kind::Button},
    {"dialog.csb", "frame/btnCancel", Kind::Button},
    {"popup.csb", "btnBlock", Kind::Button},
    {"popup.csb", "frame", Kind::Panel},
    {"popup.csb", "frame/lblTitle", Kind::Text},
    {"popup.csb", "frame/btnCloseBig", Kind::Button},
    {"popup.csb", "btnOk", Kind::Button},
    {"InputDialog.csb", "btnBlock", Kind::Button},
    {"InputDialog.csb", "frame", Kind::Panel},
    {"InputDialog.csb", "frame/lblTitle", Kind::Text},
    {"InputDialog.csb", "frame/btnCloseBig", Kind::Button},
    {"InputDialog.csb", "frame/btnOk", Kind::Button},
    {"InputDialog.csb", "tfInput", Kind::TextField},
    {"rewardPopup.csb", "btnBlock", Kind::Button},
    {"rewardPopup.csb", "frame", Kind::Panel},
    {"rewardPopup.csb", "frame/lblTitle", Kind::Text},
    {"rewardPopup.csb", "frame/btnCloseBig", Kind::Button},
    {"rewardPopup.csb", "frame/sptIcon", Kind::ImageView},
    {"rewardPopup.csb", "frame/btnOk", Kind::Button},
    {"rewardPopup.csb", "frame/btnOk/lblText", Kind::Text},
    {"relicGot.csb", "btnBlock", Kind::Button},
    {"relicGot.csb", "frame", Kind::Panel},
    {"relicGot.csb", "frame/lblTitle", Kind::Text},
    {"relicGot.csb", "frame/btnCloseBig", Kind::Button},
    {"relicGot.csb", "frame/sptIconBg", Kind::ImageView},
    {"relicGot.csb", "frame/lblRelicName", Kind::Text},
    {"relicGot.csb", "frame/lblEffect0", Kind::Text},
    {"relicGot.csb", "frame/lblEffect1", Kind::Text},
    {"relicGot.csb", "frame/btnOk", Kind::Button},
    {"relicGet.csb", "btnBlock", Kind::Button},
    {"relicGet.csb", "frame", Kind::Panel},
    {"relicGet.csb", "frame/lblTitle", Kind::Text},
    {"relicGet.csb", "frame/btnCloseBig", Kind::Button},
    {"relicGet.csb", "frame/lblDescription", Kind::Text},
    {"relicGet.csb", "frame/btnRelic", Kind::Button},
    {"relicGet.csb", "frame/btnRelic/lblDescription", Kind::Text},
    {"relicGet.csb", "frame/btnRelic/sptIcon", Kind::ImageView},
    {"relicGet.csb", "frame/btnRelic/lblPrice", Kind::Text},
    {"relicGet.csb", "frame/btnGem", Kind::Button},
    {"relicGet.csb", "frame/btnGem/lblDescription", Kind::Text},
    {"relicGet.csb", "frame/btnGem/sptIcon", Kind::ImageView},
    {"relicGet.csb", "frame/btnGem/lblPrice", Kind::Text},
    {"rareAnimalGet.csb", "btnBlock", Kind::Button},
    {"rareAnimalGet.csb", "frame", Kind::Panel},
    {"rareAnimalGet.csb", "frame/lblTitle", Kind::Text},
    {"rareAnimalGet.csb", "frame/btnCloseBig", Kind::Button},
    {"rareAnimalGet.csb", "frame/lblDescription", Kind::Text},
    {"rareAnimalGet.csb", "frame/btnRelic", Kind::Button},
    {"rareAnimalGet.csb", "frame/btnRelic/lblDescription", Kind::Text},
    {"rareAnimalGet.csb", "frame/btnRelic/sptIcon", Kind::ImageView},
    {"rareAnimalGet.csb", "frame/btnRelic/lblPrice", Kind::Text},
    {"rareAnimalGet.csb", "frame/btnGem", Kind::Button},
    {"rareAnimalGet.csb", "frame/btnGem/lblDescription", Kind::Text},
    {"rareAnimalGet.csb", "frame/btnGem/sptIcon", Kind::ImageView},
    {"rareAnimalGet.csb", "frame/btnGem/lblPrice", Kind::Text},
    {"defenseReady.csb", "btnBlock", Kind::Button},
    {"defenseReady.csb", "frame", Kind::Panel},
    {"defenseReady.csb", "frame/lblTitle", Kind::Text},
    {"defenseReady.csb", "frame/btnCloseBig", Kind::Button},
    {"defenseReady.csb", "frame/lblResultTitle0", Kind::Text},
    {"defenseReady.csb", "frame/lblResultValue0", Kind::Text},
    {"defenseReady.csb", "frame/lblResultTitle1", Kind::Text},
    {"defenseReady.csb", "frame/lblResultValue1", Kind::Text},
    {"defenseReady.csb", "frame/lblResultTitle2", Kind::Text},
    {"defenseReady.csb", "frame/lblResultValue2", Kind::Text},
    {"defenseReady.csb", "frame/lblResultTitle3", Kind::Text},
    {"defenseReady.csb", "frame/lblResultValue3", Kind::Text},
    {"defenseReady.csb", "frame/sptImage", Kind::ImageView},
    {"defenseReady.csb", "frame/btnOk", Kind::Button},
    {"defenseReady.csb", "frame/btnOk/lblText", Kind::Text},
    {"defenseFailed.csb", "btnBlock", Kind::Button},
    {"defenseFailed.csb", "frame", Kind::Panel},
    {"defenseFailed.csb", "frame/lblTitle", Kind::Text},
    {"defenseFailed.csb", "frame/btnCloseBig", Kind::Button},
    {"defenseFailed.csb", "frame/lblResultTitle0", Kind::Text},
    {"defenseFailed.csb", "frame/lblResultValue0", Kind::Text},
    {"defenseFailed.csb", "frame/lblResultTitle1", Kind::Text},
    {"defenseFailed.csb", "frame/lblResultValue1", Kind::Text},
    {"defenseFailed.csb", "frame/lblResultTitle2", Kind::Text},
    {"defenseFailed.csb", "frame/lblResultValue2", Kind::Text},
    {"defenseFailed.csb", "frame/lblResultTitle3", Kind::Text},
    {"defenseFailed.csb", "frame/lblResultValue3", Kind::Text},
    {"defenseFailed.csb", "frame/lblResultTitle4", Kind::Text},
    {"defenseFailed.csb", "frame/lblResultLostAnimalName", Kind::Text},
    {"defenseFailed.csb", "frame/sptImage", Kind::ImageView},
    {"defenseFailed.csb", "frame/sptRelic", Kind::ImageView},
    {"defenseFailed.csb", "frame/btnOk", Kind::Button},
    {"defenseFailed.csb", "frame/btnOk/lblText", Kind::Text},
    {"defenseMultiple.csb", "btnBlock", Kind::Button},
    {"defenseMultiple.csb", "frame", Kind::Panel},
    {"defenseMultiple.csb", "frame/lblTitle", Kind::Text},
    {"defenseMultiple.csb", "frame/btnCloseBig", Kind::Button},
    {"defenseMultiple.csb", "frame/lblResultTitle1", Kind::Text},
    {"defenseMultiple.csb", "frame/lblResultValue1", Kind::Text},
    {"defenseMultiple.csb", "frame/lblResultTitle2", Kind::Text},
    {"defenseMultiple.csb", "frame/lblResultValue2", Kind::Text},
    {"defenseMultiple.csb", "frame/lblResultTitle3", Kind::Text},
    {"defenseMultiple.csb", "frame/lblResultValue3", Kind::Text},
    {"defenseMultiple.csb", "frame/lblResultTitle4", Kind::Text},
    {"defenseMultiple.csb", "frame/lblResultValue4", Kind::Text},
    {"defenseMultiple.csb", "frame/lblResultTitle5", Kind::Text},
    {"defenseMultiple.csb", "frame/sptImage", Kind::ImageView},
    {"defenseMultiple.csb", "frame/btnOk", Kind::Button},
    {"defenseMultiple.csb", "frame/btnOk/lblText", Kind::Text},
    {"screenShare.csb", "btnBlock", Kind::Button},
    {"screenShare.csb", "frame", Kind::Panel},
    {"screenShare.csb", "frame/lblTitle", Kind::Text},
    {"screenShare.csb", "frame/btnCloseBig", Kind::Button},
    {"screenShare.csb", "frame/btnClose", Kind::Button},
    {"screenShare.csb", "frame/btnShare", Kind::Button},
    {"screenShare.csb", "frame/btnShare/lblText", Kind::Text},
    {"screenShare.csb", "sptCenter", Kind::Node},
    {"screenShare.csb", "frame_0", Kind::ImageView},
    {"Setting.csb", "btnBlock", Kind::Button},
    {"Setting.csb", "frame", Kind::Panel},
    {"Setting.csb", "frame/lblTitle", Kind::Text},
    {"Setting.csb", "frame/lblMusic", Kind::Text},
    {"Setting.csb", "frame/btnMusic", Kind::Button},
    {"Setting.csb", "frame/btnMusic/sptOnOff", Kind::ImageView},
    {"Setting.csb", "frame/btnMusic/sptButton", Kind::ImageView},
    {"Setting.csb", "frame/lblEffect", Kind::Text},
    {"Setting.csb", "frame/btnEffect", Kind::Button},
    {"Setting.csb", "frame/btnEffect/sptOnOff", Kind::ImageView},
    {"Setting.csb", "frame/btnEffect/sptButton", Kind::ImageView},
    {"Setting.csb", "frame/lblAlert", Kind::Text},
    {"Setting.csb", "frame/btnAlert", Kind::Button},
    {"Setting.csb", "frame/btnAlert/sptOnOff", Kind::ImageView},
    {"Setting.csb", "frame/btnAlert/sptButton", Kind::ImageView},
    {"Setting.csb", "frame/btnOk", Kind::Button},
    {"Setting.csb", "btnCloseBig", Kind::Button},
    {"animalManage.csb", "btnBlock", Kind::Button},
    {"animalManage.csb", "frame", Kind::Panel},
    {"animalManage.csb", "frame/lblTitle", Kind::Text},
    {"animalManage.csb", "frame/btnCloseBig", Kind::Button},
    {"animalManage.csb", "frame/svAnimals", Kind::ScrollView},
    {"animalManage.csb", "frame/lbl0", Kind::Text},
    {"animalManage.csb", "frame/lbl1", Kind::Text},
    {"animalManage.csb", "frame/lbl2", Kind::Text},
    {"animalManage.csb", "frame/lbl3", Kind::Text},
    {"animalManage.csb", "frame/lbl4", Kind::Text},
    {"animalManage.csb", "frame/lbl5", Kind::Text},
    {"animalDetail.csb", "btnBlock", Kind::Button},
    {"animalDetail.csb", "frame", Kind::Panel},
    {"animalDetail.csb", "frame/lblTitle", Kind::Text},
    {"animalDetail.csb", "frame/btnCloseBig", Kind::Button},
    {"animalDetail.csb", "frame/innerFrame", Kind::ImageView},
    {"animalDetail.csb", "frame/sptLock", Kind::ImageView},
    {"animalDetail.csb", "frame/lblLevel", Kind::Text},
    {"animalDetail.csb", "frame/lblSurvivalPower", Kind::Text},
    {"animalDetail.csb", "frame/btnInput", Kind::Button},
    {"animalDetail.csb", "frame/btnInput/sptIcon", Kind::ImageView},
    {"animalDetail.csb", "frame/btnInput/sptDescription", Kind::Text},
    {"animalDetail.csb", "frame/btnInput/lblCount", Kind::Text},
    {"animalDetail.csb", "frame/btnOutput", Kind::Button},
    {"animalDetail.csb", "frame/btnOutput/sptDescription", Kind::Text},
    {"animalDetail.csb", "frame/btnOutput/lblCount", Kind::Text},
    {"animalDetail.csb", "frame/btnReturn", Kind::Button},
    {"animalDetail.csb", "frame/btnReturn/sptDescription", Kind::Text},
    {"animalDetail.csb", "frame/returnToNatureFrame", Kind::Panel},
    {"animalDetail.csb", "frame/lblReturnDescription", Kind::Text},
    {"animalDetail.csb", "frame/btnOk", Kind::Button},
    {"animalDetail.csb", "frame/btnOk/sptDescription", Kind::Text},
    {"animalDetail.csb", "frame/btnCancel", Kind::Button},
    {"animalDetail.csb", "frame/btnCancel/sptDescription", Kind::Text},
    {"animalDetail.csb", "frame/sptCheck0", Kind::ImageView},
    {"animalDetail.csb", "frame/sptCheck1", Kind::ImageView},
    {"animalDetail.csb", "frame/lblCondition0", Kind::Text},
    {"animalDetail.csb", "frame/lblCondition1", Kind::Text},
    {"animalGot.csb", "btnBlock", Kind::Button},
    {"animalGot.csb", "frame", Kind::Panel},
    {"animalGot.csb", "frame/lblTitle", Kind::Text},
    {"animalGot.csb", "frame/btnCloseBig", Kind::Button},
    {"animalGot.csb", "frame/innerFrame", Kind::ImageView},
    {"animalGot.csb", "frame/lblLevel", Kind::Text},
    {"animalGot.csb", "frame/lblSurvivalPower", Kind::Text},
    {"animalGot.csb", "frame/lblRareness", Kind::Text},
    {"animalGot.csb", "frame/lblBonusEffect", Kind::Text},
    {"animalGot.csb", "frame/btnInput", Kind::Button},
    {"animalGot.csb", "frame/btnInput/sptDescription", Kind::Text},
    {"animalGot.csb", "frame/btnOutput", Kind::Button},
    {"animalGot.csb", "frame/btnOutput/sptDescription", Kind::Text},
    {"animalTeach.csb", "btnBlock", Kind::Button},
    {"animalTeach.csb", "frame", Kind::Panel},
    {"animalTeach.csb", "frame/lblTitle", Kind::Text},
    {"animalTeach.csb", "frame/btnCloseBig", Kind::Button},
    {"animalTeach.csb", "frame/lblDescription", Kind::Text},
    {"animalTeach.csb", "frame/innerFrame", Kind::ImageView},
    {"animalTeach.csb", "frame/btnInput", Kind::Button},
    {"animalTeach.csb", "frame/btnShare", Kind::Button},
    {"animalShare.csb", "btnBlock", Kind::Button},
    {"animalShare.csb", "frame", Kind::Panel},
    {"animalShare.csb", "frame/lblTitle", Kind::Text},
    {"animalShare.csb", "frame/btnCloseBig", Kind::Button},
    {"animalShare.csb", "frame/scrollView", Kind::ScrollView},
    {"animalShare.csb", "frame/scrollView/frameBackground", Kind::ImageView},
    {"animalShare.csb", "frame/sptBubble", Kind::Sprite},
    {"animalShare.csb", "frame/sptBubble/lblText", Kind::Text},
    {"animalShare.csb", "frame/sptLogo", Kind::Sprite},
    {"animalShare.csb", "frame/btnLine", Kind::Button},
    {"animalShare.csb", "frame/btnLine/lblText", Kind::Text},
    {"animalShare.csb", "frame/btnTake", Kind::Button},
    {"animalShare.csb", "frame/btnTake/lblText", Kind::Text},
    {"animalShare.csb", "frame/btnShare", Kind::Button},
    {"animalShare.csb", "frame/btnShare/lblText", Kind::Text},
    {"animalShare.csb", "frame/sptZoomLens", Kind::Sprite},
    {"animalShare.csb", "frame/sptZoomRect", Kind::Sprite},
    {"animalShare.csb", "frame/sptZoomArrowLeft0", Kind::Sprite},
    {"animalShare.csb", "frame/sptZoomArrowLeft1", Kind::Sprite},
    {"animalShare.csb", "frame/sptZoomArrowLeft2", Kind::Sprite},
    {"animalShare.csb", "frame/sptZoomArrowRight0", Kind::Sprite},
    {"animalShare.csb", "frame/sptZoomArrowRight1", Kind::Sprite},
    {"animalShare.csb", "frame/sptZoomArrowRight2", Kind::Sprite},
    {"animalShare.csb", "btnChange", Kind::Button},
    {"animalShare.csb", "Image_6", Kind::ImageView},
    {"animalShare.csb", "frame2", Kind::ImageView},
    {"animalShare.csb", "frame2/lblText", Kind::Text},
    {"animalShare.csb", "frame2/sptAnimal", Kind::Sprite},
    {"relicManage.csb", "btnBlock", Kind::Button},
    {"relicManage.csb", "frame", Kind::Panel},
    {"relicManage.csb", "frame/lblTitle", Kind::Text},
    {"relicManage.csb", "frame/btnCloseBig", Kind::Button},
    {"relicManage.csb", "frame/sptSlot0", Kind::ImageView},
    {"relicManage.csb", "frame/sptSlot0/sptLock", Kind::ImageView},
    {"relicManage.csb", "frame/sptSlot0/sptIcon", Kind::ImageView},
    {"relicManage.csb", "frame/sptSlot0/lblPrice", Kind::Text},
    {"relicManage.csb", "frame/sptSlot1", Kind::ImageView},
    {"relicManage.csb", "frame/sptSlot1/sptLock", Kind::ImageView},
    {"relicManage.csb", "frame/sptSlot1/sptIcon", Kind::ImageView},
    {"relicManage.csb", "frame/sptSlot1/lblPrice", Kind::Text},
    {"relicManage.csb", "frame/sptSlot2", Kind::ImageView},
    {"relicManage.csb", "frame/sptSlot2/sptLock", Kind::ImageView},
    {"relicManage.csb", "frame/sptSlot2/sptIcon", Kind::ImageView},
    {"relicManage.csb", "frame/sptSlot2/lblPrice", Kind::Text},
    {"relicManage.csb", "frame/sptSlot3", Kind::ImageView},
    {"relicManage.csb", "frame/sptSlot3/sptLock", Kind::ImageView},
    {"relicManage.csb", "frame/sptSlot3/sptIcon", Kind::ImageView},
    {"relicManage.csb", "frame/sptSlot3/lblPrice", Kind::Text},
    {"relicManage.csb", "frame/sptSlot4", Kind::ImageView},
    {"relicManage.csb", "frame/sptSlot4/sptLock", Kind::ImageView},
    {"relicManage.csb", "frame/sptSlot4/sptIcon", Kind::ImageView},
    {"relicManage.csb", "frame/sptSlot4/lblPrice", Kind::Text},
    {"relicManage.csb", "frame/lblInnerTitle", Kind::Text},
    {"relicManage.csb", "frame/svEffects", Kind::ScrollView},
    {"relicManage.csb", "frame/svEffects/lblEffect0", Kind::Text},
    {"relicManage.csb", "frame/svEffects/lblEffect1", Kind::Text},
    {"relicManage.csb", "frame/svEffects/lblEffect2", Kind::Text},
    {"relicManage.csb", "frame/svEffects/lblEffect3", Kind::Text},
    {"relicManage.csb", "frame/svEffects/lblEffect4", Kind::Text},
    {"relicManage.csb", "frame/svEffects/lblEffect5", Kind::Text},
    {"relicManage.csb", "frame/svEffects/lblEffect6", Kind::Text},
    {"relicManage.csb", "frame/svEffects/lblEffect7", Kind::Text},
    {"relicManage.csb", "frame/svEffects/lblEffect8", Kind::Text},
    {"relicManage.csb", "frame/svEffects/lblEffect9", Kind::Text},
    {"relicManage.csb", "frame/svEffects/lblEffect10", Kind::Text},
    {"relicManage.csb", "frame/svEffects/lblEffect11", Kind::Text},
    {"relicManage.csb", "frame/svRelics", Kind::ScrollView},
    {"Quest.csb", "lblTitle", Kind::Text},
    {"Quest.csb", "btnClose", Kind::Button},
    {"Quest.csb", "scrollView", Kind::ScrollView},
    {"Quest.csb", "scrollView/lblQuest_0", Kind::Text},
    {"Quest.csb", "scrollView/lblQuest_0/btnGet", Kind::Button},
    {"Quest.csb", "scrollView/lblQuest_0/btnGet/lblCount", Kind::Text},
    {"Quest.csb", "scrollView/lblQuest_0/btnGet/sptIcon", Kind::ImageView},
    {"Quest.csb", "scrollView/lblQuest_0/btnGet/lblGet", Kind::Text},
    {"Quest.csb", "scrollView/lblQuest_1", Kind::Text},
    {"Quest.csb", "scrollView/lblQuest_1/btnGet", Kind::Button},
    {"Quest.csb", "scrollView/lblQuest_1/btnGet/lblCount", Kind::Text},
    {"Quest.csb", "scrollView/lblQuest_1/btnGet/sptIcon", Kind::ImageView},
    {"Quest.csb", "scrollView/lblQuest_1/btnGet/lblGet", Kind::Text},
    {"Quest.csb", "scrollView/lblQuest_2", Kind::Text},
    {"Quest.csb", "scrollView/lblQuest_2/btnGet", Kind::Button},
    {"Quest.csb", "scrollView/lblQuest_2/btnGet/lblCount", Kind::Text},
    {"Quest.csb", "scrollView/lblQuest_2/btnGet/sptIcon", Kind::ImageView},
    {"Quest.csb", "scrollView/lblQuest_2/btnGet/lblGet", Kind::Text},
    {"Quest.csb", "scrollView/lblQuest_3", Kind::Text},
    {"Quest.csb", "scrollView/lblQuest_3/btnGet", Kind::Button},
    {"Quest.csb", "scrollView/lblQuest_3/btnGet/lblCount", Kind::Text},
    {"Quest.csb", "scrollView/lblQuest_3/btnGet/sptIcon", Kind::ImageView},
    {"Quest.csb", "scrollView/lblQuest_3/btnGet/lblGet", Kind::Text},
    {"Quest.csb", "scrollView/lblQuest_4", Kind::Text},
    {"Quest.csb", "scrollView/lblQuest_4/btnGet", Kind::Button},
    {"Quest.csb", "scrollView/lblQuest_4/btnGet/lblCount", Kind::Text},
    {"Quest.csb", "scrollView/lblQuest_4/btnGet/sptIcon", Kind::ImageView},
    {"Quest.csb", "scrollView/lblQuest_4/btnGet/lblGet", Kind::Text},
    {"Quest.csb", "scrollView/lblQuest_5", Kind::Text},
    {"Quest.csb", "scrollView/lblQuest_5/btnGet", Kind::Button},
    {"Quest.csb", "scrollView/lblQuest_5/btnGet/lblCount", Kind::Text},
    {"Quest.csb", "scrollView/lblQuest_5/btnGet/sptIcon", Kind::ImageView},
    {"Quest.csb", "scrollView/lblQuest_5/btnGet/lblGet", Kind::Text},
    {"Quest.csb", "scrollView/lblQuest_6", Kind::Text},
    {"Quest.csb", "scrollView/lblQuest_6/btnGet", Kind::Button},
    {"Quest.csb", "scrollView/lblQuest_6/btnGet/lblCount", Kind::Text},
    {"Quest.csb", "scrollView/lblQuest_6/btnGet/sptIcon", Kind::ImageView},
    {"Quest.csb", "scrollView/lblQuest_6/btnGet/lblGet", Kind::Text},
    {"talkBoxIcon.csb", "sptBackground", Kind::ImageView},
    {"talkBoxIcon.csb", "sptBackground/sptIcon", Kind::ImageView},
    {"talkBox0.csb", "sptBackground", Kind::ImageView},
    {"talkBox0.csb", "sptBackground/lblText", Kind::Text},
    {"talkBox1.csb", "sptBackground", Kind::ImageView},
    {"talkBox1.csb", "sptBackground/lblText", Kind::Text},
    {"talkBox2.csb", "sptBackground", Kind::ImageView},
    {"talkBox2.csb", "sptBackground/lblText", Kind::Text},
    {"rainbow.csb", "sptRainbow", Kind::Sprite},
    {"Intro.csb", "rockNode", Kind::Node},
    {"Intro.csb", "rockNode/imgLion", Kind::Sprite},
    {"Intro.csb", "Image_0", Kind::Node},
    {"Intro.csb", "Image_1", Kind::Node},
    {"Intro.csb", "Image_2", Kind::Node},
    {"Intro.csb", "Image_3", Kind::Node},
    {"Intro.csb", "Image_4", Kind::Node},
    {"Intro.csb", "Image_5", Kind::Node},
    {"Intro.csb", "Image_6", Kind::Node},
    {"Intro.csb", "Image_7", Kind::Node},
    {"Intro.csb", "Image_8", Kind::Node},
    {"Intro.csb", "Image_9", Kind::Node},
    {"Intro.csb", "lblTouch", Kind::Text},
};

// Popups: centred on the screen by code, blocked behind by "btnBlock", closed by "btnCloseBig".
const char* const kPopups[] = {
    "dialog.csb", "popup.csb", "InputDialog.csb", "rewardPopup.csb", "relicGot.csb", "relicGet.csb",
    "rareAnimalGet.csb", "defenseReady.csb", "defenseFailed.csb", "defenseMultiple.csb", "screenShare.csb",
    "Setting.csb", "animalManage.csb", "animalDetail.csb", "animalGot.csb", "animalTeach.csb",
    "animalShare.csb", "relicManage.csb",
};

// The game's resources: the source assets with the game's search paths.
class LayoutAssetsTest : public engine::testing::EngineTest {
protected:
    // Replaces the file system's state with one that sees the real assets. The base set-up comes
    // first, so that nothing it arranges is applied on top of the settings made here.
    void SetUp() override {
        EngineTest::SetUp();
        // Search paths pile up in the singleton, so it is reset before paths are added. The
        // reference on the next line is taken after the reset and therefore names the new
        // instance, not the one just dropped.
        FileUtils::resetInstance();
        FileUtils& files = FileUtils::getInstance();
        // MQ_SOURCE_DIR comes from the build as a string. The tests read the layouts from the
        // source tree, not from a copy in the build directory.
        files.setResourceRoot(std::string(MQ_SOURCE_DIR) + "/assets");
        // The tests name files without a directory, for example "popup.csb", so each folder that
        // holds assets has to be on the search path.
        for (const char* path : {"res", "UI", "fonts", "spine", "batchs", "sound", "animation"})
            files.addSearchPath(path);
    }
    // Undoes the set-up in reverse order: the file system forgets the asset root and the search
    // paths first, then the base cleans up. Otherwise later tests in the same process would go on
    // finding the real assets.
    void TearDown() override {
        FileUtils::resetInstance();
        EngineTest::TearDown();
    }

    // Lines the layout loader wrote about a file: a misspelt member or a value of the wrong type.
    size_t loaderLines(const std::string& file) const {
        // Counts the captured lines that hold the word layout followed by the file name in quotes.
        // It thus depends on the wording of the loader's messages: if that changes, the count
        // falls to 0 and the check passes without checking anything. The quotes make the whole
        // name match, so a file whose name merely ends the same way is not counted.
        size_t count = 0;
        // The log is not cleared between files, so lines about earlier files are still in it.
        // Matching on the name keeps one file's messages from being charged to another.
        for (const std::string& line : log.lines)
            if (line.find("layout \"" + file + "\"") != std::string::npos) ++count;
        return count;
    }

    // GoogleTest builds a new fixture object for each test, so each test begins with a capture of
    // its own and sees no lines from the test before.
    testsupport::LogCapture log;
};

TEST_F(LayoutAssetsTest, EveryPathTheCodeUsesHasItsKind) {
    // The table names a file once per path, often dozens of times. The set reduces that to one
    // entry per file, so each layout is loaded once and its paths are looked up in the same tree.
    std::set<std::string> files;
    for (const Expected& e : kExpected) files.insert(e.file);
    for (const std::string& file : files) {
        // Adds the file name to each failure message in this round of the loop, including those
        // from the count at the end, which do not name it themselves.
        SCOPED_TRACE(file);
        // The RefPtr keeps the tree alive for this round. The nodes found below are plain pointers
        // into it and must not be used after root is gone.
        RefPtr<Node> root(ui::LayoutLoader::createNode(file));
        // A file that does not load ends the whole test, so the files after it in alphabetical
        // order go unchecked until it is mended. Missing nodes, in contrast, are only noted, and
        // one run lists them all.
        ASSERT_TRUE(root);
        for (const Expected& e : kExpected) {
            // One side is a std::string, so this compares the text and not two pointers. The table
            // is walked in full for each file, which means its rows need not be grouped by file.
            if (file != e.file) continue;
            Node* node = ui::findByPath(root.get(), e.path);
            // A missing node fails here and on the next line too, since isKind is false for null.
            // If only the second line fails, the node is there but has a different class.
            EXPECT_TRUE(node) << e.path;
            EXPECT_TRUE(isKind(node, e.kind)) << e.path << " has another kind";
        }
        // A timeline is asked of each listed file, not just of those with visible animation, so
        // createTimeline has to return an object for a layout that stands still as well.
        RefPtr<ui::TimelineAction> timeline(ui::LayoutLoader::createTimeline(file));
        EXPECT_TRUE(timeline);
        // Has to follow both loads above: a line logged while the nodes or the timeline were read
        // counts against the file. Even one such line fails the test, so a misspelt member cannot
        // quietly fall back to a default.
        EXPECT_EQ(loaderLines(file), 0u) << "the file has members the loader does not read";
    }
}

TEST_F(LayoutAssetsTest, PopupsAreCentredBlockEveryScreenAndCanClose) {
    // The two orientations of the same screen. The popup keeps its layout and only its centre
    // moves, so one blocker has to be large enough for both.
    const Size screens[] = {Size(1334, 750), Size(750, 1334)};
    for (const char* file : kPopups) {
        SCOPED_TRACE(file);
        RefPtr<Node> root(ui::LayoutLoader::createNode(file));
        ASSERT_TRUE(root);
        // The game puts the root's position on the middle of the screen. Only an anchor in the
        // middle makes that the middle of the popup.
        EXPECT_EQ(root->getAnchorPoint(), Vec2(0.5f, 0.5f));
        // The anchor is a fraction of the content size. With a size of zero it would have no
        // effect, and the popup would hang from its lower left corner even though the anchor looks
        // right.
        EXPECT_GT(root->getContentSize().width, 0);
        EXPECT_GT(root->getContentSize().height, 0);
        EXPECT_TRUE(root->getChildByName("frame"));
        // Two places are accepted because the files differ: Setting.csb has the button directly
        // under the root, while the other popups listed in kExpected have it inside the frame.
        const bool closes = root->getChildByName("btnCloseBig") || ui::findByPath(root.get(), "frame/btnCloseBig");
        EXPECT_TRUE(closes);
        // The cast matters as much as the name: it must be a Button, since a plain picture of the
        // same size would cover the screen without taking touches as a button does. The ASSERT
        // stops before a null blocker is used.
        auto* block = dynamic_cast<ui::Button*>(root->getChildByName("btnBlock"));
        ASSERT_TRUE(block);
        for (const Size& screen : screens) {
            // The root has no parent in this test, so its position is already in world coordinates
            // and the corners below can be compared with the screen directly.
            root->setPosition(Vec2(screen.width / 2, screen.height / 2));
            // Converting the two opposite corners, rather than adding the size to a position,
            // takes the anchors, offsets and scales between the blocker and the root into account.
            const Vec2 low = block->convertToWorldSpace(Vec2(0, 0));
            const Size& size = block->getContentSize();
            const Vec2 high = block->convertToWorldSpace(Vec2(size.width, size.height));
            // In landscape the centre is (667, 375), so the blocker must reach 667 to the left and
            // right; in portrait it is (375, 667), so it must reach 667 up and down. Together this
            // asks for at least 1334 by 1334 around the centre. The comparisons are not strict: a
            // blocker that ends exactly at the screen's edge is large enough.
            EXPECT_LE(low.x, 0);
            EXPECT_LE(low.y, 0);
            EXPECT_GE(high.x, screen.width);
            EXPECT_GE(high.y, screen.height);
        }
    }
}

// Sizes, tags and states the code relies on without setting them itself.
TEST_F(LayoutAssetsTest, MainScreenHasTheGeometryTheCodeAssumes) {
    // The RefPtr owns the tree for the whole test, and root and the nodes found through it are
    // borrowed from it.
    RefPtr<Node> main(ui::LayoutLoader::createNode("HorizontalLayer.csb"));
    ASSERT_TRUE(main);
    Node* root = main.get();
    // A shorthand for lookups in this one tree. The paths used with it also stand in kExpected, so
    // the kind test reports a renamed node by its path.
    auto at = [root](const char* path) { return ui::findByPath(root, path); };

    // Fold buttons: the folded one shows at start; the scene shifts both by 750, to the landscape layout's x.
    EXPECT_TRUE(at("btnHidden")->isVisible());
    // The two buttons stand for opposite states, so just one of them may be visible at the start.
    // Both must have the same x: with a shift of 750 the file has to hold 384 to arrive at 1134.
    EXPECT_FALSE(at("btnAppear")->isVisible());
    for (const char* fold : {"btnHidden", "btnAppear"})
        EXPECT_FLOAT_EQ(at(fold)->getPositionX() + screenlayout::kFoldButtonShift, 1134) << fold;
    // The generic row gets its checks, conditions and lock from the plant row at start-up, so it has none.
    for (const char* name : {"sptLock", "sptCheck0", "sptCheck1", "lblCondition0", "lblCondition1"})
        EXPECT_FALSE(at("svSkill/item0")->getChildByName(name)) << name;
    // Seven tabs 108 wide; the last centre is at 696 of the 750-wide column.
    const float column = at("mainMenu0")->getPositionX() - 54;
    // The column's left edge was worked out above as the first tab's centre less half a tab, 54.
    // Measuring from there makes the check independent of where the column stands on the screen. A
    // last centre at 696 plus another 54 gives 750, so the seventh tab ends exactly at the
    // column's right edge.
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // The joined name is a temporary that lives until the end of this statement. That is long
        // enough for the lookup, but its c_str() must not be kept in a variable.
        Node* tab = at(("mainMenu" + std::to_string(i)).c_str());
        EXPECT_FLOAT_EQ(tab->getContentSize().width, 108);
        // An upper limit for each tab; the exact place is demanded only of the last one, in the
        // check after the loop.
        EXPECT_LE(tab->getPositionX() - column, 696);
    }
    EXPECT_FLOAT_EQ(at("mainMenu6")->getPositionX() - column, 696);
    // Relic buttons carry their slot as tag; slot icons are 92x92.
    for (int i = 0; i < 5; ++i) {
        // The same digit builds both names, so button and slot are checked as a pair: btn3 must
        // carry tag 3 and slot3 must have an icon of the right size.
        const std::string n = std::to_string(i);
        // The tag is a number stored in the file and has no tie to the name. A button copied in
        // the layout editor keeps its old tag and would then act for the wrong slot, which is what
        // this line catches.
        EXPECT_EQ(at(("itemRelic/btn" + n).c_str())->getTag(), i);
        EXPECT_EQ(at(("itemRelic/slot" + n + "/sptIcon").c_str())->getContentSize(), Size(92, 92));
    }
    // List rows: anchored top-left, 726x104, at x 12 of a 750-wide page.
    for (const char* row : {"svSkill/sanhoItem", "svSkill/item0"}) {
        SCOPED_TRACE(row);
        // With the anchor at the top left, a row's y is its upper edge, so rows can be stacked
        // downwards by their height of 104 without a correction for the anchor.
        EXPECT_EQ(at(row)->getAnchorPoint(), Vec2(0, 1));
        EXPECT_EQ(at(row)->getContentSize(), Size(726, 104));
        // A margin of 12 and a width of 726 leave another 12 on the right of the 750-wide page, so
        // the rows sit in the middle.
        EXPECT_FLOAT_EQ(at(row)->getPositionX(), 12);
    }
    // The six list pages take each other's place in one column, so they share its width of 750.
    // Their heights are not checked here.
    for (const char* page : {"svSkill", "svCharacter", "svCollection", "svRelic", "svMap", "svShop"})
        EXPECT_FLOAT_EQ(at(page)->getContentSize().width, 750) << page;
    // The field scrolls sideways over a 2668-wide ground, anchored at its bottom centre.
    auto* field = ui::findByPath<ui::ScrollView>(root, "svField");
    // The typed lookup gives a ScrollView pointer, and the ASSERT stops the test before the checks
    // below use it.
    ASSERT_TRUE(field);
    // The field is placed by this point: the middle of the screen's width and y 0. With another
    // anchor the same position would push the view off to one side or up.
    EXPECT_EQ(field->getAnchorPoint(), Vec2(0.5f, 0));
    EXPECT_EQ(field->getDirection(), ui::ScrollView::Direction::HORIZONTAL);
    // That is twice 1334, so at the landscape width exactly one more screen of ground can be
    // scrolled into view. The field's builders use the same number for the right edge of the last
    // mountain and rock.
    EXPECT_FLOAT_EQ(field->getInnerContainerSize().width, 2668);
    // The code builds the field from sprites, with the sky behind it: the view itself paints nothing.
    EXPECT_EQ(field->getBackGroundColorType(), ui::Layout::BackGroundColorType::NONE);
    // An empty container means that what the field shows is only what the build steps add. A panel
    // left in the layout would be drawn among those sprites.
    EXPECT_EQ(field->getInnerContainer()->getChildrenCount(), 0u);
    // The colour panel is a tool for trying out tints and sits in the shipped layout, so it has to
    // be hidden in the file as well.
    EXPECT_FALSE(at("testNode")->isVisible());
    // Nobody moves the hidden colour sliders and the field's tint overlays follow them, so they rest at 0.
    for (const char* slider : {"testNode/sliderR", "testNode/sliderG", "testNode/sliderB"})
        EXPECT_EQ(ui::findByPath<ui::Slider>(root, slider)->getPercent(), 0) << slider;
    // Depth orders the children of one parent, so the time label is drawn over those parts of the
    // skill button that have a lower depth.
    EXPECT_EQ(at("btnSkill0/lblTime")->getLocalZOrder(), 101);
}

// These files are shown by code that animates or fills them, so what counts here is the state in
// the file before that code runs: what is hidden, what is transparent and which tags are set.
TEST_F(LayoutAssetsTest, PrologueTutorialAndBubblesStartAsTheCodeExpects) {
    RefPtr<Node> prologue(ui::LayoutLoader::createNode("Prologue.csb"));
    ASSERT_TRUE(prologue);
    // A root without a size has its origin exactly at its position whatever its anchor is, so the
    // children's coordinates count from that point.
    EXPECT_EQ(prologue->getContentSize(), Size(0, 0));
    // The button is hidden by visibility, but the title on the next line by opacity 0. The two are
    // not interchangeable: a node at opacity 0 can be faded in, while a hidden one stays hidden
    // however its opacity changes.
    EXPECT_FALSE(ui::findByPath(prologue.get(), "btnOk")->isVisible());
    EXPECT_EQ(ui::findByPath(prologue.get(), "lblTitle")->getOpacity(), 0);
    // The first text starts fully opaque, in contrast to the title, so it can be read without a
    // fade.
    EXPECT_EQ(ui::findByPath(prologue.get(), "lblPrologue0")->getOpacity(), 255);
    // The signature pad must not move, so that strokes land under the finger.
    auto* pad = ui::findByPath<ui::ScrollView>(prologue.get(), "scrollView");
    ASSERT_TRUE(pad);
    // The pad is in the tree from the start but transparent, so it is checked for its opacity and
    // not for its visibility.
    EXPECT_EQ(pad->getOpacity(), 0);
    // With the anchor at the lower left corner the pad's position is its origin, so turning a
    // touch into a point on the pad needs no correction for the anchor.
    EXPECT_EQ(pad->getAnchorPoint(), Vec2(0, 0));
    // Content of the same size as the view leaves no distance to scroll. If it were larger, a
    // stroke would drag the pad along instead of drawing on it.
    EXPECT_EQ(pad->getInnerContainerSize(), pad->getContentSize());
    // Needed besides the equal sizes: with bounce on, a scroll view can still be pulled past its
    // limits and spring back, even when there is nothing to scroll.
    EXPECT_FALSE(pad->isBounceEnabled());

    RefPtr<Node> tutorial(ui::LayoutLoader::createNode("TutorialNode.csb"));
    ASSERT_TRUE(tutorial);
    // The order text has a fixed box of 750 by 500, so the size comes from the file and not from
    // the length of whatever text is set later.
    EXPECT_EQ(ui::findByPath(tutorial.get(), "lblOrder")->getContentSize(), Size(750, 500));

    // A bubble tagged 0 or 3 would light the life or relic edge markers.
    for (const char* file : {"talkBoxIcon.csb", "talkBox0.csb", "talkBox1.csb", "talkBox2.csb"}) {
        // The streamed file name below takes the place of a SCOPED_TRACE here, so each check in
        // the loop has to add it by itself.
        RefPtr<Node> bubble(ui::LayoutLoader::createNode(file));
        ASSERT_TRUE(bubble) << file;
        // The tag is read from the background, the child that the code looks up, and not from the
        // root of the bubble.
        const int tag = ui::findByPath(bubble.get(), "sptBackground")->getTag();
        // Other values are allowed, since the code only gives a meaning to these two. The rule
        // guards against a tag typed or copied into the file by accident.
        EXPECT_TRUE(tag != 0 && tag != 3) << file;
    }
    // Here tags do have to match: the relic window's slots carry their index, as the relic buttons
    // on the main screen do. The last two slots are checked.
    RefPtr<Node> relics(ui::LayoutLoader::createNode("relicManage.csb"));
    ASSERT_TRUE(relics);
    EXPECT_EQ(ui::findByPath(relics.get(), "frame/sptSlot3")->getTag(), 3);
    EXPECT_EQ(ui::findByPath(relics.get(), "frame/sptSlot4")->getTag(), 4);
}

TEST_F(LayoutAssetsTest, AnimatedLayoutsHaveTheirFrames) {
    struct Case {
        const char* file;
        // The highest frame number the code plays to. It is a lower limit, so an animation may be
        // made longer without touching the test.
        int minLastFrame;
    };
    // The rainbow opens in 0..15 and loops 16..57; the relic draw plays from frame 5.
    for (const Case& c : {Case{"rainbow.csb", 57}, Case{"relicGet.csb", 8}}) {
        SCOPED_TRACE(c.file);
        // Only the timeline is loaded, without the node tree it would move, because the length can
        // be read from the timeline alone.
        RefPtr<ui::TimelineAction> timeline(ui::LayoutLoader::createTimeline(c.file));
        ASSERT_TRUE(timeline);
        // A timeline that ended before 57 could not play the rainbow's loop to its end. Frames are
        // counted from 0, so a last frame of 57 means 58 frames.
        EXPECT_GE(timeline->getLastFrame(), c.minLastFrame);
    }
}

// Draws the main screen once so that it can be looked at: build/main-screen.png.
TEST_F(LayoutAssetsTest, RendersTheMainScreenOffscreen) {
    // The view has the size of the landscape screen, and the design size on the next line is the
    // same, so one layout unit becomes one pixel and distances can be measured in the saved
    // picture.
    View* view = View::createWithRect("layout assets", Rect(0, 0, 1334, 750));
    view->setDesignResolutionSize(1334, 750, ResolutionPolicy::EXACT_FIT);
    director->setView(view);
    // Draws into memory instead of a window, so the test needs no visible surface. A null result
    // means that no such renderer could be made, and the ASSERT ends the test there.
    std::unique_ptr<Renderer> renderer = Renderer::createOffscreen(1334, 750);
    ASSERT_TRUE(renderer);
    // A plain pointer is enough here, unlike in the tests above, because the scene keeps the tree
    // once it has been added. That has to happen before the first frame is stepped.
    Node* main = ui::LayoutLoader::createNode("HorizontalLayer.csb");
    ASSERT_TRUE(main);
    scene->addChild(main);
    // The scene brings the field to its landscape home, with the tree left of the lists.
    auto* field = ui::findByPath<ui::ScrollView>(main, "svField");
    ASSERT_TRUE(field);
    // Puts the content's home x in the middle of the screen: 667 less the home value gives the
    // container's x. The division is between integers but exact, since 1334 is even.
    field->getInnerContainer()->setPositionX(1334 / 2 - screenlayout::kInnerHomeLandscape);
    // Its looped timeline finds the node it moves.
    ui::TimelineAction* timeline = ui::LayoutLoader::createTimeline("HorizontalLayer.csb");
    ASSERT_TRUE(timeline);
    // The timeline is run on the layout's root first, because it moves nodes below the node it
    // runs on. Starting playback comes after that.
    main->runAction(timeline);
    // Plays from frame 0 to the end over and over, so it is still running while the frames below
    // are stepped.
    timeline->gotoFrameAndPlay(0, true);
    // Throws away what was logged while loading. From here on a line can only come from running
    // the screen, for instance from a timeline that does not find its node.
    log.lines.clear();
    stepFrames(3);
    // The message is only evaluated when the check fails, that is when there is at least one line.
    // So front() is not called on an empty list, and the first logged line explains the failure.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    renderer->renderScene(scene);
    // The pixels are read after the scene has been drawn, and the RefPtr releases the image when
    // the test ends.
    RefPtr<Image> pixels(renderer->readPixels());
    ASSERT_TRUE(pixels);
    // Confirms that the picture covers the whole screen before it is saved. What it shows is not
    // compared with anything; that is left to whoever opens the file.
    EXPECT_EQ(pixels->getWidth(), 1334);
    EXPECT_EQ(pixels->getHeight(), 750);
    // The file goes into the build directory and not among the assets. Failing to write it fails
    // the test.
    EXPECT_TRUE(pixels->saveToFile(std::string(MQ_BINARY_DIR) + "/main-screen.png", true));
}

}  // namespace
