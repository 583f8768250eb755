/*
 * Fills the scrolling pages of the main layout with rows and cells, some cloned from template
 * widgets and some built from scratch, and binds their click handlers. buildPlantPage comes first:
 * it takes hold of both row templates and sets the row spacing that later pages read.
 * buildPlantRows and then buildShopPage clone the plant row, and buildShopPage lets go of it at
 * the end. buildAchievementPage finally detaches the generic row from the plant page without
 * destroying it. Rows are placed down from the top of a page's inner container, so their y falls
 * as the index grows.
 */
#include <algorithm>
#include <string>

#include "economy/PlantRules.h"
#include "foundation/GameManager.h"
#include "foundation/SafeFormat.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/ScreenLayout.h"
#include "scene/WidgetLookup.h"

using engine::ui::Button;
using engine::ui::ImageView;
using engine::ui::ScrollView;
using engine::ui::Text;
using engine::ui::Widget;

namespace {

constexpr const char* kLabelFont = "GodoB.ttf";
constexpr float kButtonMargin = 6;  // kept clear inside a row's button on each side
// buildPlantPage copies these into the generic row and buildShopPage strips them from its own
// rows, so a name added or dropped here changes both.
const char* const kRowConditionWidgets[] = {"sptCheck0", "sptCheck1", "lblCondition0", "lblCondition1"};

// A page of the main layout: clipped, and the next of the pages the orientation layout places.
ScrollView* openPage(engine::Node* layout, const char* path, engine::RefVector<engine::Node>& pages) {
    // Pages are appended as they are opened, so the order in which the builders are called is the
    // order of the list.
    ScrollView* page = findWidget<ScrollView>(layout, path);
    page->setClippingEnabled(true);
    pages.pushBack(page);
    return page;
}

Widget* copyInto(const Widget* model, engine::Node* parent) {
    // The clone brings its children along under their names, which the callers rely on when they
    // look up widgets inside the copy. The returned pointer is only for further set-up; it is the
    // parent that holds the copy.
    Widget* copy = model->clone();
    parent->addChild(copy);
    return copy;
}

float innerHeight(const ScrollView* page) { return page->getInnerContainerSize().height; }

}  // namespace

// Needs buildTreeItem to have run, because the two upgrade buttons added to the layout here are
// created there.
void HelloWorldScene::buildPlantPage() {
    plantListView = findWidget<ScrollView>(mainLayout, "svSkill");
    mainLayout->addChild(upgrade10Button);
    mainLayout->addChild(upgrade100Button);

    // Removing the plant row from the page below must not free it: the shop rows are copies of it too.
    plantRowTemplate = findWidget<Widget>(plantListView, "sanhoItem");
    listItemTemplate = findWidget<Widget>(plantListView, "item0");
    // Gives the generic row the condition widgets and the lock of the plant row, under the same
    // names, so lookups by name work on copies of either. This has to happen before the tree row
    // is cloned below, or that row would lack them.
    auto copyFromPlantRow = [this](const char* name) {
        copyInto(findWidget<Widget>(plantRowTemplate.get(), name), listItemTemplate.get());
    };
    for (const char* name : kRowConditionWidgets) copyFromPlantRow(name);
    copyFromPlantRow("sptLock");

    // buildShopPage and buildAchievementPage read the spacing again, so it must be set before
    // either of them runs.
    listItemSpacing = 6;
    listItemHeight = 104;
    // One pitch per plant: 10 plants at a pitch of 110 would make the container 1100 high.
    // Positions are measured down from this height, so the container is sized first and filled
    // afterwards.
    plantListView->setInnerContainerSize(
        engine::Size(screenlayout::kPageWidth, static_cast<float>(economy::kPlantCount * listRowPitch())));
    plantListView->setClippingEnabled(true);

    // The tree row lies under plant row 0, which takes the same place later.
    Widget* tree = copyInto(listItemTemplate.get(), plantListView);
    tree->setPosition(engine::Vec2(LIST_ROW_X, innerHeight(plantListView)));
    tree->setName("mainTree");
    Button* buy = findWidget<Button>(tree, "btnUpgrade");
    bindClick(buy, &HelloWorldScene::onUpgradeDecoClick);
    // The tree's button has a tag and a handler of its own, while the buttons of the plant rows
    // carry the plant index.
    buy->setTag(TREE_ROW_TAG);
    tabPages.pushBack(plantListView);
}

void HelloWorldScene::buildAnimalPage() { animalListView = openPage(mainLayout, "svCharacter", tabPages); }

// Runs after buildPlantPage, which sets the row template, and before buildShopPage, which resets
// it. Row n sits n pitches below the top: with a height of 1100 and a pitch of 110, row 3 lands at
// 1100 - 330 = 770.
void HelloWorldScene::buildPlantRows() {
    const float top = innerHeight(plantListView);
    for (int plant = 0; plant < economy::kPlantCount; ++plant) {
        Widget* row = copyInto(plantRowTemplate.get(), plantListView);
        row->setPosition(engine::Vec2(LIST_ROW_X, top - static_cast<float>(listRowPitch() * plant)));
        row->setName(indexedName("sanhoItem", plant));
        Button* buy = findWidget<Button>(row, "btnUpgrade");
        buy->setTag(plant);
        bindClick(buy, &HelloWorldScene::onUpgradeSanhoClick);
        // Picture 0 belongs to the tree and is loaded by buildTreeItem, so plant 0 takes
        // fild_1.png, plant 1 takes fild_2.png and so on.
        findWidget<ImageView>(row, "sptIcon")->loadTexture("res/ui-icons/fild_" + std::to_string(plant + 1) + ".png");
        // The button comes back still hidden; the tag gives it the same plant index as the buy
        // button of its row.
        addBonusButton(row, &HelloWorldScene::onBonusSanhoClick)->setTag(plant);
    }
    plantListView->removeChild(plantRowTemplate.get(), true);
    updateTotalSanhoEffect();
}

void HelloWorldScene::buildListPanel() {
    uiBgPanel = findWidget<Widget>(mainLayout, "pnlUIBG");
    uiBgPanel->setContentSize(engine::Size(visibleSize.width, 585));
    // The strongly negative z puts the panel behind the layout's children at the default z,
    // whatever the order they were added in.
    uiBgPanel->setLocalZOrder(-9996);
}

void HelloWorldScene::buildCollectionPage() {
    collectionView = openPage(mainLayout, "svCollection", tabPages);
    const int kinds = static_cast<int>(csvAnimalName.size());
    // Rounds up: were there 5 columns, 10 kinds would give 9 / 5 + 1 = 2 rows and 11 kinds 10 / 5
    // + 1 = 3. An empty catalogue still gets the height of one row.
    const int rows = kinds > 0 ? (kinds - 1) / COLLECTION_COLUMNS + 1 : 1;
    collectionView->setInnerContainerSize(engine::Size(screenlayout::kPageWidth, rows * COLLECTION_PITCH + 40));
    const float top = innerHeight(collectionView);
    for (int kind = 0; kind < kinds; ++kind) {
        ImageView* cell = ImageView::create("res/icon_frame_1_120X120.png");
        cell->setContentSize(engine::Size(120, 120));
        const std::string iconFile =
            "res/ui-icons/icon_" + iconStemOfAtlas(catalogueCell(csvAnimalSpineAtlas, kind)) + ".png";
        engine::Sprite* icon = engine::Sprite::create(iconFile);
        cell->addChild(icon);
        icon->setName("sptIcon");
        bindClick(cell, &HelloWorldScene::onAnimalDetailClick);
        // The icon starts out with its coloured picture; only a count of zero or less swaps in the
        // grey one, makes it about half transparent and darkens it.
        if (getAccumulatedAnimalCount(kind) <= 0) {  // never obtained
            icon->setTexture(GameManager::getInstance()->getGrayScaleImage(iconFile.c_str(), 3)->getTexture());
            icon->setOpacity(125);
            icon->setColor(engine::Color3B(70, 70, 70));
        }
        icon->setPosition(engine::Vec2(60, 60));
        collectionView->addChild(cell);
        // Columns run to the right and rows downwards: were there 5 columns, kind 7 would stand in
        // column 2 of row 1. The offsets 92 and 90 keep the first cell clear of the page's corner.
        cell->setPosition(engine::Vec2((kind % COLLECTION_COLUMNS) * COLLECTION_PITCH + 92,
                                       top - (kind / COLLECTION_COLUMNS) * COLLECTION_PITCH - 90));
        cell->setTag(kind);
        cell->setTouchEnabled(true);

        engine::Label* level = engine::Label::createWithTTF("Lv.99", kLabelFont, 18);
        level->setAnchorPoint(engine::Vec2(0, 1));
        level->setPosition(engine::Vec2(6, 115));
        cell->addChild(level);
        level->setName("lblLevel");
        level->enableOutline(engine::Color4B::BLACK, 2);

        engine::Sprite* barBack = engine::Sprite::create("progressBarBack.png");
        barBack->setPosition(engine::Vec2(60, 15));
        cell->addChild(barBack);

        ImageView* bar = ImageView::create("progressBar.png");
        bar->setAnchorPoint(engine::Vec2(0, 0.5f));
        // Copied before the bar is resized to 110 by 20, because the position and the insets below
        // need the picture's own size. The bar is anchored at its left edge, so a change of width
        // moves only its right end; a picture 110 wide starts at 60 - 55 = 5.
        const engine::Size barImage = bar->getContentSize();
        bar->setPosition(engine::Vec2(60 - barImage.width / 2, 15));
        // Leaves a border of 5 unstretched on each side. A picture less than 10 across gives a
        // middle of 0 here, not a negative one.
        bar->setCapInsets(
            engine::Rect(5, 5, std::max(0.0f, barImage.width - 10), std::max(0.0f, barImage.height - 10)));
        bar->setScale9Enabled(true);
        bar->setContentSize(engine::Size(110, 20));
        cell->addChild(bar);
        bar->setName("sptProgress");

        engine::Label* exp = engine::Label::createWithTTF("1/10", kLabelFont, 16);
        exp->setPosition(engine::Vec2(60, 15));
        // Z 10 keeps the figures in front of the bar, which is added at the default z.
        cell->addChild(exp, 10);
        exp->setName("lblExp");
    }
}

void HelloWorldScene::buildRelicPage() {
    relicListView = openPage(mainLayout, "svRelic", tabPages);
    relicListView->setInnerContainerSize(
        engine::Size(screenlayout::kPageWidth, static_cast<float>(5 * listRowPitch())));
    resetRelic();
}

void HelloWorldScene::buildMapPage() {
    mapView = openPage(mainLayout, "svMap", tabPages);
    mapView->setInnerContainerSize(engine::Size(screenlayout::kPageWidth, 0));
    mapItem = findWidget<Widget>(mainLayout, "itemMap");
    mapItem->setVisible(false);
    engine::Label* soon = engine::Label::createWithTTF("a", kLabelFont, 25);
    GameManager::setLocalizedString(soon, "coming soon");
    mapView->addChild(soon);
    // The height is read back from the view, not taken from the 0 asked for above. The caption has
    // its localized text by now, so its final height counts: at 30 high, its centre lies 15 + 20 =
    // 35 below the top.
    const engine::Size& inner = mapView->getInnerContainerSize();
    soon->setPosition(engine::Vec2(inner.width / 2, inner.height - soon->getContentSize().height / 2 - 20));
    soon->setColor(engine::Color3B(70, 70, 70));
    updateMap();
}

void HelloWorldScene::updateMap() {}

void HelloWorldScene::buildShopPage() {
    // One record per shop row. The index matters: it becomes the tag of the row and of its buy
    // button, and it decides through kVideoRows how the row is paid for. The amount is the number
    // formatted into the text behind amountKey.
    struct ShopRow {
        const char* icon;
        const char* timeIcon;
        const char* amountKey;
        int amount;
        const char* titleKey;
    };
    static const ShopRow kRows[] = {
        {"UI/shop/blessing_shoure.png", "UI/shop/leaf.png", "double life for min", 3, "free bless rain"},
        {"UI/shop/gem_free.png", "UI/shop/gem.png", "get gem amount", 5, "free gem"},
        {"UI/shop/sunshine_free.png", "UI/shop/sunshine.png", "get relic amount", 5, "free relic"},
        {"UI/shop/blessing_shoure.png", "UI/shop/leaf.png", "double life for min", 15, "bless rain"},
        {"UI/shop/shield of odin_1.png", "UI/shop/attack.png", "odin effect", 1, "odin"},
    };
    constexpr int kVideoRows = 3;  // rows 0 to 2 are paid for by a video, the others with gems
    const engine::Color4B titleColour(57, 60, 51, 255);

    shopView = openPage(mainLayout, "svShop", tabPages);
    shopView->setInnerContainerSize(
        engine::Size(screenlayout::kPageWidth, static_cast<float>(shopItemCount * listRowPitch())));
    const float top = innerHeight(shopView);
    // Bounded by the table as well as by the count, so a shopItemCount above the number of records
    // reads nothing past the end of kRows.
    for (int i = 0; i < shopItemCount && i < static_cast<int>(std::size(kRows)); ++i) {
        const ShopRow& content = kRows[i];
        const bool video = i < kVideoRows;
        Widget* row = copyInto(plantRowTemplate.get(), shopView);
        row->setTag(i);
        findWidget<Widget>(row, "sptIconBg")->setVisible(false);
        for (const char* name : kRowConditionWidgets) row->removeChildByName(name, true);
        // Shop rows stand one spacing higher than plant rows do: with a spacing of 6 and a pitch
        // of 110, row 0 is at top + 6 and row 1 at top - 104.
        row->setPosition(engine::Vec2(LIST_ROW_X, top + static_cast<float>(listItemSpacing - listRowPitch() * i)));
        row->setName(indexedName("item", i));
        row->removeChildByName("sptLock", true);

        auto* icon = findWidget<ImageView>(row, "sptIcon");
        icon->loadTexture(content.icon);
        icon->setContentSize(engine::Size(92, 92));
        auto* timeIcon = findWidget<ImageView>(row, "timeIcon");
        timeIcon->loadTexture(content.timeIcon);
        Text* amount = findWidget<Text>(row, "lblDescription_0");
        Text* title = findWidget<Text>(row, "lblDescription");
        title->setTextColor(titleColour);
        amount->setTextColor(engine::Color4B(105, 102, 83, 255));
        GameManager::setStringWithLocalizedFont(safeFormat(GameManager::getText(content.amountKey), {content.amount}),
                                                amount);
        GameManager::setLocalizedString(title, content.titleKey);
        findWidget<Widget>(row, "sptIconBg")->setVisible(video);
        // Starts the icon at the title's x and puts the amount 5 past the icon: a title at 100 and
        // an icon 20 wide give 110 for the icon's centre and 110 + 10 + 5 = 125 for the amount.
        const float timeWidth = timeIcon->getContentSize().width;
        timeIcon->setPositionX(title->getPositionX() + timeWidth / 2);
        amount->setPositionX(timeIcon->getPositionX() + timeWidth / 2 + 5);

        Button* buy = findWidget<Button>(row, "btnUpgrade");
        buy->setTag(i);
        bindClick(buy, &HelloWorldScene::onShopItemClick);
        Text* price = findWidget<Text>(buy, "lblPrice");
        auto* priceIcon = findWidget<ImageView>(buy, "sptIcon");
        const float buyCentre = buy->getContentSize().width / 2;
        // Both kinds of row reuse the button's price text and icon. On a video row the price text
        // turns into the caption and the button's description is removed; on a gem row the price
        // is a fixed 100 and the description stays as the caption.
        if (video) {
            GameManager::setLocalizedString(price, "daily quest 0");
            priceIcon->loadTexture("UI/shop/play.png");
            priceIcon->setContentSize(engine::Size(16, 19));
            buy->removeChildByName("lblDescription", true);
            priceIcon->setPositionY(47);
            price->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            price->setPositionY(47);
            addRedBean(buy, engine::Vec2(0, 0));
            // The video's cool-down shows here; the shop's refresh finds it on the row.
            auto* timer = static_cast<Text*>(price->clone());
            // The timer was cloned before the caption is shrunk below, so it keeps its full scale.
            // It hangs on the row, not on the button.
            row->addChild(timer);
            timer->setName("lblTimer");
            timer->enableOutline(titleColour, 1);
            timer->setPosition(engine::Vec2(46, timer->getContentSize().height));
            timer->setVisible(false);
            // A caption too wide to stand beside its icon on the button is drawn smaller, in every language.
            const float room = buy->getContentSize().width - priceIcon->getContentSize().width - 5 - 2 * kButtonMargin;
            // With a button 150 wide and the icon at 16, the room is 150 - 16 - 5 - 12 = 117, and
            // a caption 130 wide is drawn at 117 / 130 = 0.9. A caption that fits keeps its scale.
            if (price->getContentSize().width > room) price->setScale(room / price->getContentSize().width);
            GameManager::alignToCenter(priceIcon, price, 5, buyCentre, 0);
        } else {
            price->setString("100");
            priceIcon->loadTexture("icon_dia_white.png");
            GameManager::setLocalizedString(findWidget<Text>(buy, "lblDescription"), "buy");
            GameManager::alignToCenter(priceIcon, price, 5, buyCentre, 0);
        }
        // Video rows had this child removed above, so the lookup and the cast give null there and
        // only gem rows get the colour.
        if (auto* caption = dynamic_cast<Text*>(buy->getChildByName("lblDescription"))) {
            caption->setTextColor(engine::Color4B(255, 241, 146, 255));
        }
    }
    plantRowTemplate.reset();  // the last copies are made
}

// The page in tabPages is the outer item and the scroll view sits inside it, which is why openPage
// is not used here. listItemSpacing must already be set by buildPlantPage.
void HelloWorldScene::buildAchievementPage() {
    achievementItem = findWidget<Widget>(mainLayout, "itemAchievement");
    tabPages.pushBack(achievementItem);
    achievementView = findWidget<ScrollView>(achievementItem, "svAchievement");
    achievementView->setClippingEnabled(true);
    Widget* model = findWidget<Widget>(achievementView, "btnTemp");

    // Every row fits, the last one included, under the band the cells start below.
    const int rows = (achievementCount + ACHIEVEMENT_COLUMNS - 1) / ACHIEVEMENT_COLUMNS;
    const float rowPitch = ACHIEVEMENT_CELL_HEIGHT + static_cast<float>(listItemSpacing);
    // The row count is rounded up: 7 achievements in 3 columns would take (7 + 2) / 3 = 3 rows.
    // Counted down from the top, the last cell ends one spacing above the bottom, provided a cell
    // is ACHIEVEMENT_CELL_HEIGHT high.
    achievementView->setInnerContainerSize(
        engine::Size(screenlayout::kPageWidth, rows * rowPitch + ACHIEVEMENT_TOP_BAND));
    const float top = innerHeight(achievementView);
    for (int i = 0; i < achievementCount; ++i) {
        // The code says which achievement stands at place i. The cell's tag and name carry the
        // place, not the code.
        const int code = getAchievementIndex(i);
        Widget* cell = copyInto(model, achievementView);
        cell->setTag(i);
        // Placed by the bottom corner: a claimed cell shrinks to its bottom strip and keeps its children in place.
        cell->setAnchorPoint(engine::Vec2(0, 0));
        // The cell's height is subtracted because y is its bottom edge: with a top of 1000, a band
        // of 20 and a cell 200 high, row 0 gets 1000 - 20 - 200 = 780.
        cell->setPosition(engine::Vec2((i % ACHIEVEMENT_COLUMNS) * (cell->getContentSize().width + 29),
                                       top - (i / ACHIEVEMENT_COLUMNS) * rowPitch - ACHIEVEMENT_TOP_BAND -
                                           cell->getContentSize().height));
        cell->setName(indexedName("item", i));
        // Renamed on the copy only; the model keeps lblTitle, so the next clone can be looked up
        // the same way.
        findWidget<Widget>(cell, "lblTitle")->setName("lblDescription");
        bindClick(cell, &HelloWorldScene::onAchievementItemClick);
        addRedBean(cell, engine::Vec2(23.52f, 177.56f));
        Text* buttonText = findWidget<Text>(cell, "lblButtonText");
        GameManager::setLocalizedString(buttonText, "receive");
        if (isTreeBonusAchievement(code)) {  // the reward is a tree bonus level, not gems
            findWidget<Widget>(cell, "lblPrice")->setVisible(false);
            findWidget<Widget>(cell, "sptIcon")->setVisible(false);
            // Replaces the text set just above. The size is measured after this change, because
            // the arrow and the hand are placed against the edges of the new text. As its children
            // they also move along with it.
            buttonText->setString("+200%");
            buttonText->setPositionX(cell->getContentSize().width / 2 + 10);
            const engine::Size text = buttonText->getContentSize();
            engine::Sprite* arrow = engine::Sprite::create("arrow.png");
            arrow->setPosition(engine::Vec2(text.width + 10, text.height / 2));
            buttonText->addChild(arrow);
            engine::Sprite* hand = engine::Sprite::create("hand 1_w.png");
            hand->setPosition(engine::Vec2(hand->getContentSize().width / 2 - 2, text.height / 2));
            hand->setScale(0.9f);
            buttonText->addChild(hand);
        }
    }
    // The model would stay behind as a cell without a handler.
    achievementView->removeChild(model, true);

    // The relic page copies the generic row from now on; it leaves the plant page but stays alive.
    listItemTemplate->removeFromParentAndCleanup(false);
}

// Uses all five page pointers without a check, so the builders of these pages must have run. The
// shop and achievement views are not touched here.
void HelloWorldScene::disablePageScrollBars() {
    for (ScrollView* page : {plantListView, collectionView, relicListView, mapView, animalListView}) {
        page->setScrollBarEnabled(false);
    }
}
