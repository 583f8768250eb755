/*
 * Builds the main screen's list pages, either all at once with buildMainScreen or step by step,
 * and compares the nodes with fixed positions, tags, texts and pictures. The scene under test
 * comes from the fixture as recorder: button taps and some build steps leave short strings in
 * recorder->calls, which the tests compare whole and in order. When a page is built step by step,
 * the main layout comes first, and the tree item and plant page come before the rows made from
 * their templates. Catalogue data, language texts and resource roots have to be in place before
 * the build, since the nodes take them over at that moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/GameManager.h"
#include "foundation/SafeFormat.h"
#include "platform/media/Image.h"
#include "platform/media/Texture.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/FindByPath.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "tests/scene/MainScreenFixture.h"

namespace {

using engine::Vec2;
using engine::ui::Button;
using engine::ui::findByPath;
using engine::ui::ScrollView;
using engine::ui::Text;
using Calls = std::vector<std::string>;

// Adds shortcuts for the collection and for finding rows to the main screen fixture, which
// supplies recorder, tap and the scene.
class ListPagesTest : public scenetest::MainScreenTest {
protected:
    // A catalogue of `kinds` species, all of the atlas "lion.atlas" unless given.
    void useCatalogue(int kinds) {
        // Both columns get the same length, as they are indexed by species. Has to run before
        // buildCollection, which makes one cell per species.
        recorder->csvAnimalName.assign(static_cast<size_t>(kinds), "animal name");
        recorder->csvAnimalSpineAtlas.assign(static_cast<size_t>(kinds), "lion.atlas");
    }
    // Runs just the two steps the collection needs, so its tests do not depend on the other pages.
    void buildCollection() {
        recorder->buildMainLayout();
        recorder->buildCollectionPage();
    }
    // Finds a row by name although the rows are children of the page's inner container. Gives null
    // for a missing row, which the callers assert against.
    engine::Node* row(ScrollView* page, const std::string& name) const { return page->getChildByName(name); }
};

// Rows lie 110 apart: plant 0 at y 1540, plant 1 at 1430, down to plant 13 at 110. The tree row
// has the same position as plant 0, which matters for the taps at the end.
TEST_F(ListPagesTest, TheTreeRowAndFourteenPlantRowsStackDownFromTheTop) {
    buildMainScreen();
    ScrollView* plants = recorder->plantListView;
    EXPECT_EQ(plants, findByPath(recorder->mainLayout, "svSkill"));
    // 1540 is 14 rows of 110; the tree row adds no height because it shares the place of plant 0.
    EXPECT_EQ(plants->getInnerContainerSize(), engine::Size(750, 1540));
    EXPECT_TRUE(plants->isClippingEnabled());

    engine::Node* tree = row(plants, "mainTree");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->getPosition(), Vec2(12, 1540));
    // Well away from the plants' tags 0 to 13, so a handler that goes by the tag can tell the tree
    // from a plant.
    EXPECT_EQ(findByPath(tree, "btnUpgrade")->getTag(), 10000);

    for (int plant = 0; plant < 14; ++plant) {
        SCOPED_TRACE(plant);
        engine::Node* r = row(plants, "sanhoItem" + std::to_string(plant));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->getPosition(), Vec2(12, 1540 - 110 * plant));
        EXPECT_EQ(findByPath(r, "btnUpgrade")->getTag(), plant);
        // The picture files count from 1 while plants count from 0, so plant 0 shows fild_1.png
        // and plant 13 fild_14.png.
        EXPECT_EQ(findByPath<engine::ui::ImageView>(r, "sptIcon")->getTextureFile(),
                  "res/ui-icons/fild_" + std::to_string(plant + 1) + ".png");
        auto* bonus = findByPath<Button>(r, "btnBonus");
        ASSERT_NE(bonus, nullptr);
        EXPECT_EQ(bonus->getTag(), plant);
        // The bonus button is there from the start with its tag and place set, but hidden.
        EXPECT_FALSE(bonus->isVisible());
        EXPECT_EQ(bonus->getPosition(), Vec2(51, 50));
    }
    EXPECT_EQ(plants->getChildByName("sanhoItem"), nullptr);  // the template left the page
    EXPECT_EQ(plants->getChildByName("item0"), nullptr);
    // One tree row and 14 plant rows; a template left behind would make it 16 or more.
    EXPECT_EQ(plants->getInnerContainer()->getChildrenCount(), 15u);

    // Row 1 is on screen at the top of the page; its buttons report the plant.
    tap(findByPath<Button>(plants, "sanhoItem1/btnUpgrade"));
    tap(findByPath<Button>(plants, "mainTree/btnUpgrade"));  // under plant row 0
    tap(findByPath<Button>(plants, "sanhoItem0/btnUpgrade"));
    // The second entry comes from the tap on the tree's button: plant row 0 lies over it and takes
    // the touch, so it reports plant 0 and not the tree.
    EXPECT_EQ(recorder->calls, (Calls{"plant 1", "plant 0", "plant 0"}));
}

TEST_F(ListPagesTest, PlantRowsAreFollowedByTheLifePerSecondAndTheRelicPageByItsRows) {
    recorder->buildMainLayout();
    recorder->buildTreeItem();
    recorder->buildPlantPage();
    // Cleared before each step, so the comparison after it sees that step's entries alone.
    recorder->calls.clear();
    recorder->buildPlantRows();
    EXPECT_EQ(recorder->calls, Calls{"life per second"});
    recorder->calls.clear();
    recorder->buildRelicPage();
    EXPECT_EQ(recorder->calls, Calls{"relic rows"});
    EXPECT_EQ(recorder->relicListView->getInnerContainerSize(), engine::Size(750, 550));
    EXPECT_TRUE(recorder->relicListView->isClippingEnabled());
    // The relic rows are copied while the generic row still sits on the plant page.
    EXPECT_EQ(recorder->listItemTemplate->getParent(), recorder->plantListView->getInnerContainer());
}

TEST_F(ListPagesTest, TheGenericRowGetsOneCopyOfEachCheckConditionAndLock) {
    recorder->buildMainLayout();
    recorder->buildTreeItem();
    recorder->buildPlantPage();
    engine::Node* generic = recorder->listItemTemplate.get();
    ASSERT_NE(generic, nullptr);
    EXPECT_EQ(generic->getName(), "item0");
    for (const char* name : {"sptCheck0", "sptCheck1", "lblCondition0", "lblCondition1", "sptLock"}) {
        int count = 0;
        // The comparison adds 0 or 1 per child. Expecting exactly 1 catches a part that is missing
        // as well as one copied twice.
        for (engine::Node* child : generic->getChildren()) count += child->getName() == name;
        EXPECT_EQ(count, 1) << name;
    }
    const std::vector<engine::Node*>& children = generic->getChildren();
    const size_t n = children.size();
    // n is unsigned, so without this check n - 5 would wrap round for a row with fewer children.
    ASSERT_GE(n, 5u);
    EXPECT_EQ(children[n - 5]->getName(), "sptCheck0");  // copied in this order, last
    EXPECT_EQ(children[n - 1]->getName(), "sptLock");
}

// Cells stand five to a row, 140 apart both ways, starting 92 from the left and 90 below the top
// of the inner container. The container is 140 per row plus 40 high, but never lower than 430.
TEST_F(ListPagesTest, CollectionGridGeometryFollowsTheNumberOfSpecies) {
    struct Case {
        int kinds;
        float innerHeight;
        std::vector<std::pair<int, Vec2>> cells;
    };
    // 21 species need 5 rows: 5 * 140 + 40 = 740, so cell 0 is at y 740 - 90 = 650 and cell 20,
    // alone in the fifth row, at 650 - 4 * 140 = 90. Cell 4 ends the first row at x 92 + 4 * 140 =
    // 652. With 10 species the 430 applies, cell 0 is at 340 and cell 9 one row lower at 200.
    const Case cases[] = {
        {21, 740, {{0, {92, 650}}, {4, {652, 650}}, {5, {92, 510}}, {20, {92, 90}}}},
        {10, 430, {{0, {92, 340}}, {9, {652, 200}}}},  // 320 high: the page's own 430 holds it
        {1, 430, {{0, {92, 340}}}},
        {0, 430, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kinds);
        // A scene of its own per catalogue.
        auto* world = testsupport::RecordingScene::create(scenetest::mainScreenWatch());
        ASSERT_NE(world, nullptr);
        // Set before anything is built, so the new scene is laid out for the same screen as the
        // fixture's.
        world->visibleSize = recorder->visibleSize;
        scene->addChild(world);
        world->csvAnimalName.assign(static_cast<size_t>(c.kinds), "animal name");
        world->csvAnimalSpineAtlas.assign(static_cast<size_t>(c.kinds), "lion.atlas");
        world->buildMainLayout();
        world->buildCollectionPage();
        ScrollView* grid = world->collectionView;
        EXPECT_EQ(grid->getInnerContainerSize(), engine::Size(750, c.innerHeight));
        // Equal to the number of species, so no template or other extra node stays in the grid;
        // with 0 species it is empty.
        EXPECT_EQ(grid->getInnerContainer()->getChildrenCount(), static_cast<size_t>(c.kinds));
        for (const auto& [kind, position] : c.cells) {
            // The tag of a cell is its species index.
            engine::Node* cell = grid->getChildByTag(kind);
            ASSERT_NE(cell, nullptr) << kind;
            EXPECT_EQ(cell->getPosition(), position) << kind;
            EXPECT_EQ(dynamic_cast<engine::ui::Widget*>(cell)->getCustomSize(), engine::Size(120, 120));
            // The middle of the 120 x 120 cell.
            EXPECT_EQ(cell->getChildByName("sptIcon")->getPosition(), Vec2(60, 60));
            EXPECT_TRUE(dynamic_cast<engine::ui::Widget*>(cell)->isTouchEnabled());
        }
        // Removed so that the scene of the next case does not come on top of this one.
        world->removeFromParent();
    }
}

TEST_F(ListPagesTest, CollectionCellsCarryLevelBarAndCountAndReportTheirSpecies) {
    useCatalogue(3);
    buildCollection();
    // The test shows the page itself, as just two build steps have run and the tap below needs it
    // on screen.
    recorder->collectionView->setVisible(true);
    engine::Node* cell = recorder->collectionView->getChildByTag(2);
    ASSERT_NE(cell, nullptr);
    auto* level = dynamic_cast<engine::Label*>(cell->getChildByName("lblLevel"));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getString(), "Lv.99");
    // Anchored at its top left corner, so (6, 115) puts the text 6 from the left and 5 below the
    // top of the 120 high cell.
    EXPECT_EQ(level->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(level->getPosition(), Vec2(6, 115));
    auto* bar = dynamic_cast<engine::ui::ImageView*>(cell->getChildByName("sptProgress"));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isScale9Enabled());
    EXPECT_EQ(bar->getContentSize(), engine::Size(110, 20));
    // Anchored at the middle of its left edge, so a change of width moves the right end and leaves
    // the start of the bar in place.
    EXPECT_EQ(bar->getAnchorPoint(), Vec2(0, 0.5f));
    auto* count = dynamic_cast<engine::Label*>(cell->getChildByName("lblExp"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "1/10");
    // Drawn above siblings with a lower order, which keeps the count readable where it shares its
    // place with the bar.
    EXPECT_EQ(count->getLocalZOrder(), 10);
    tap(dynamic_cast<engine::ui::Widget*>(cell));
    EXPECT_EQ(recorder->calls, Calls{"animal detail 2"});
}

// Species 0 and 1 use the same picture file, but only species 1 has been obtained. The grey must
// therefore be a texture of its own: if the shared one were turned grey in place, the red pixel
// expected of species 1 would be lost.
TEST_F(ListPagesTest, SpeciesNeverObtainedShowAGreyDarkenedHalfTransparentIcon) {
    // A resource root of our own, with one real icon: pure red.
    testsupport::TempDir art;
    std::filesystem::create_directories(art.file("res/ui-icons"));
    // 4 x 4 pixels of four bytes each, 64 bytes, all zero to begin with.
    std::vector<std::uint8_t> red(4 * 4 * 4);
    // Sets the first and last byte of each pixel, red and alpha; green and blue keep their zero.
    for (size_t p = 0; p < red.size(); p += 4) red[p] = red[p + 3] = 255;
    engine::RefPtr<engine::Image> image(engine::Image::create());
    ASSERT_TRUE(image->initWithRawData(red.data(), red.size(), 4, 4));
    ASSERT_TRUE(image->saveToFile(art.file("res/ui-icons/icon_redfox.png")));  // a name no other test loads
    // Switched before the collection is built, so the icons are looked up in this directory.
    engine::FileUtils::getInstance().setResourceRoot(art.path());

    useCatalogue(5);
    // Replaces the names from useCatalogue, still five in number. The first three lead to the red
    // picture, with or without the ending; the last two are expected to end in a placeholder
    // texture.
    recorder->csvAnimalSpineAtlas = {"redfox.atlas", "redfox.atlas", "redfox", "../redfox.atlas", ""};
    // Marks species 1 as obtained. It has to happen before the build, which is when the look of
    // the icon is chosen.
    recorder->addAccumulatedAnimalCount(1);
    buildCollection();

    // grey is the look of a species never obtained; realImage tells whether the atlas name leads
    // to the picture or to a placeholder.
    struct Case {
        int kind;
        bool grey;
        bool realImage;
    };
    for (const Case& c : {Case{0, true, true}, Case{1, false, true}, Case{2, true, true}, Case{3, true, false},
                          Case{4, true, false}}) {
        SCOPED_TRACE(c.kind);
        engine::Node* cell = recorder->collectionView->getChildByTag(c.kind);
        auto* icon = dynamic_cast<engine::Sprite*>(cell->getChildByName("sptIcon"));
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(icon->getTexture(), nullptr);
        // Even without a picture there is a texture, and the opacity and tint below apply to it in
        // the same way.
        EXPECT_EQ(icon->getTexture()->isPlaceholder(), !c.realImage);
        EXPECT_EQ(icon->getOpacity(), c.grey ? 125 : 255);
        EXPECT_EQ(icon->getColor(), c.grey ? engine::Color3B(70, 70, 70) : engine::Color3B::WHITE);
        if (c.realImage) {
            // Reads the texture's own bytes. The tint and opacity belong to the sprite and do not
            // show here, so the 85 proves that the picture itself was turned grey.
            const std::uint8_t* pixel = icon->getTexture()->getData();
            if (c.grey) {
                EXPECT_EQ(pixel[0], 85);  // (255 + 0 + 0) / 3
                EXPECT_EQ(pixel[1], 85);
                EXPECT_EQ(pixel[2], 85);
            } else {
                EXPECT_EQ(pixel[0], 255);
                EXPECT_EQ(pixel[1], 0);
            }
        }
    }
}

// Rows 0 to 2 are offers paid for by watching a video, rows 3 and 4 cost 100. The two kinds differ
// in the icon background, the red dot, the caption and the timer, which the loop checks through
// the flag video.
TEST_F(ListPagesTest, ShopRowsAreCopiesOfThePlantRowWithTheirOffers) {
    // A sheet text with a stray specifier: it stays literal, only %d takes the amount.
    const GameManager::LanguageSheet sheet = GameManager::languageSheet;
    // Changed in all three languages, so the test does not depend on the current one, and before
    // the build, since the row's text is composed there.
    for (const char* language : {"korean", "japanese", "english"})
        GameManager::languageSheet["get gem amount"][language] = "%n gems: %d";
    buildMainScreen();
    // The sheet is static and would keep the change for later tests. The rows already hold their
    // finished text, so putting it back does not alter them.
    GameManager::languageSheet = sheet;

    ScrollView* shop = recorder->shopView;
    EXPECT_EQ(shop->getInnerContainerSize(), engine::Size(750, 550));
    EXPECT_FALSE(recorder->plantRowTemplate);  // let go once the last copy is made
    struct Case {
        const char* icon;
        const char* timeIcon;
        const char* titleKey;
        std::string amount;
    };
    // The amounts go through the same sheet and formatter as the rows, which leaves the numbers 3,
    // 5, 15 and 1 as the thing under test. The gem row is written out because its sheet text has
    // been put back by now.
    const Case cases[] = {
        {"UI/shop/blessing_shoure.png", "UI/shop/leaf.png", "free bless rain",
         safeFormat(GameManager::getText("double life for min"), {3})},
        {"UI/shop/gem_free.png", "UI/shop/gem.png", "free gem", "%n gems: 5"},
        {"UI/shop/sunshine_free.png", "UI/shop/sunshine.png", "free relic",
         safeFormat(GameManager::getText("get relic amount"), {5})},
        {"UI/shop/blessing_shoure.png", "UI/shop/leaf.png", "bless rain",
         safeFormat(GameManager::getText("double life for min"), {15})},
        {"UI/shop/shield of odin_1.png", "UI/shop/attack.png", "odin",
         safeFormat(GameManager::getText("odin effect"), {1})},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        const bool video = i < 3;
        engine::Node* r = row(shop, "item" + std::to_string(i));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->getTag(), i);
        // Row 0 is at 556 and row 4 at 116. The five rows of 110 fill the inner height of 550, and
        // the list starts 6 above its top.
        EXPECT_EQ(r->getPosition(), Vec2(12, 556 - 110 * i));
        for (const char* gone : {"sptCheck0", "sptCheck1", "lblCondition0", "lblCondition1", "sptLock"})
            EXPECT_EQ(r->getChildByName(gone), nullptr) << gone;
        EXPECT_EQ(r->getChildByName("sptIconBg")->isVisible(), video);
        auto* icon = findByPath<engine::ui::ImageView>(r, "sptIcon");
        EXPECT_EQ(icon->getTextureFile(), c.icon);
        EXPECT_EQ(icon->getContentSize(), engine::Size(92, 92));
        auto* timeIcon = findByPath<engine::ui::ImageView>(r, "timeIcon");
        EXPECT_EQ(timeIcon->getTextureFile(), c.timeIcon);
        auto* title = findByPath<Text>(r, "lblDescription");
        auto* amount = findByPath<Text>(r, "lblDescription_0");
        EXPECT_EQ(title->getString(), GameManager::getText(c.titleKey));
        EXPECT_EQ(title->getTextColor(), engine::Color4B(57, 60, 51, 255));
        EXPECT_EQ(amount->getString(), c.amount);
        EXPECT_EQ(amount->getTextColor(), engine::Color4B(105, 102, 83, 255));
        const float timeWidth = timeIcon->getContentSize().width;
        // The icon's middle lies half its width to the right of the title's x, and the amount
        // follows its right edge after a gap of 5. With a title at 100 and an icon 30 wide, the
        // icon is at 115 and the amount at 135.
        EXPECT_FLOAT_EQ(timeIcon->getPositionX(), title->getPositionX() + timeWidth / 2);
        EXPECT_FLOAT_EQ(amount->getPositionX(), timeIcon->getPositionX() + timeWidth / 2 + 5);

        Button* buy = findByPath<Button>(r, "btnUpgrade");
        EXPECT_EQ(buy->getTag(), i);
        auto* price = findByPath<Text>(buy, "lblPrice");
        // The caption is looked up on the button and the timer on the row itself. Either may be
        // null, and the branches below say which one must be.
        auto* caption = dynamic_cast<Text*>(buy->getChildByName("lblDescription"));
        auto* timer = dynamic_cast<Text*>(r->getChildByName("lblTimer"));
        // The red dot belongs to video rows alone; a row with a price must not have one.
        EXPECT_EQ(buy->getChildByName("redBean") != nullptr, video);
        if (video) {
            EXPECT_EQ(price->getString(), GameManager::getText("daily quest 0"));
            EXPECT_EQ(findByPath<engine::ui::ImageView>(buy, "sptIcon")->getTextureFile(), "UI/shop/play.png");
            EXPECT_EQ(caption, nullptr);
            ASSERT_NE(timer, nullptr);  // on the row, where the shop's refresh looks for it
            EXPECT_FALSE(timer->isVisible());
            EXPECT_EQ(timer->getPosition(), Vec2(46, timer->getContentSize().height));
            EXPECT_TRUE(timer->isOutlineEnabled());
            EXPECT_EQ(buy->getChildByName("lblTimer"), nullptr);
        } else {
            EXPECT_EQ(price->getString(), "100");
            EXPECT_EQ(findByPath<engine::ui::ImageView>(buy, "sptIcon")->getTextureFile(), "icon_dia_white.png");
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(caption->getString(), GameManager::getText("buy"));
            EXPECT_EQ(caption->getTextColor(), engine::Color4B(255, 241, 146, 255));
            EXPECT_EQ(timer, nullptr);
        }
    }
    // Shown first so that the tap reaches it; row 1 then reports its own tag.
    shop->setVisible(true);
    tap(findByPath<Button>(shop, "item1/btnUpgrade"));
    EXPECT_EQ(recorder->calls, Calls{"shop 1"});
}

TEST_F(ListPagesTest, TheMapPageShowsOnlyComingSoonTwentyBelowItsTop) {
    buildMainScreen();
    ScrollView* map = recorder->mapView;
    EXPECT_FALSE(recorder->mapItem->isVisible());
    const std::vector<engine::Node*>& children = map->getInnerContainer()->getChildren();
    // Nothing but the text is in the page, so no map row is left beside it.
    ASSERT_EQ(children.size(), 1u);
    auto* soon = dynamic_cast<engine::Label*>(children[0]);
    ASSERT_NE(soon, nullptr);
    EXPECT_EQ(soon->getString(), GameManager::getText("coming soon"));
    EXPECT_EQ(soon->getColor(), engine::Color3B(70, 70, 70));
    const engine::Size& inner = map->getInnerContainerSize();
    const engine::Rect box = soon->getBoundingBox();
    EXPECT_FLOAT_EQ(box.getMidX(), inner.width / 2);
    // The bounding box is in the coordinates of the inner container, where y grows upwards, so 20
    // below the top is its height less 20. Measuring the box keeps this true whatever the label's
    // anchor is.
    EXPECT_FLOAT_EQ(box.getMaxY(), inner.height - 20);
}

// 26 cells at four to a row make 7 rows, the last with two cells. Rows are 238 apart and the
// height is 7 * 238 + 12 = 1678.
TEST_F(ListPagesTest, AchievementCellsFillAGridTallEnoughForEveryRow) {
    buildMainScreen();
    ScrollView* grid = recorder->achievementView;
    EXPECT_EQ(grid, findByPath(recorder->mainLayout, "itemAchievement/svAchievement"));
    EXPECT_EQ(grid->getChildByName("btnTemp"), nullptr);  // the model does not stay as a cell of its own
    ASSERT_EQ(grid->getInnerContainer()->getChildrenCount(), 26u);
    const float top = grid->getInnerContainerSize().height;
    // Starts at the top and sinks with each cell to the lowest bottom edge.
    float lowest = top;
    for (int i = 0; i < 26; ++i) {
        SCOPED_TRACE(i);
        auto* cell = dynamic_cast<Button*>(grid->getChildByName("item" + std::to_string(i)));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getTag(), i);
        EXPECT_EQ(cell->getAnchorPoint(), Vec2(0, 0));
        const float width = cell->getContentSize().width;
        // Cells are anchored at the bottom left, so the 12 of margin and the 232 are both taken
        // off. Cell 0 is at 1678 - 12 - 232 = 1434, and cell 25, in row 6 and column 1, at 1678 -
        // 1428 - 244 = 6.
        EXPECT_EQ(cell->getPosition(), Vec2((i % 4) * (width + 29), top - (i / 4) * 238 - 12 - 232));
        lowest = std::min(lowest, cell->getBoundingBox().getMinY());
        EXPECT_TRUE(cell->getChildByName("lblDescription"));
        EXPECT_FALSE(cell->getChildByName("lblTitle"));
        engine::Node* dot = cell->getChildByName("redBean");
        ASSERT_NE(dot, nullptr);
        EXPECT_EQ(dot->getPosition(), Vec2(23.52f, 177.56f));

        auto* buttonText = findByPath<Text>(cell, "lblButtonText");
        const bool tree = i >= 23;  // codes 130 to 132 reward a tree bonus level
        // Ties the position in the grid to the game's own rule: the last three cells, 23 to 25,
        // must be the tree bonus ones and no others.
        EXPECT_EQ(HelloWorldScene::isTreeBonusAchievement(HelloWorldScene::getAchievementIndex(i)), tree);
        EXPECT_EQ(buttonText->getString(), tree ? "+200%" : GameManager::getText("receive"));
        // A tree bonus has no price and no icon; its button text, moved 10 to the right of the
        // middle, carries the arrow and hand instead.
        EXPECT_EQ(cell->getChildByName("lblPrice")->isVisible(), !tree);
        EXPECT_EQ(cell->getChildByName("sptIcon")->isVisible(), !tree);
        EXPECT_EQ(buttonText->getChildrenCount(), tree ? 2u : 0u);  // an arrow and a hand
        if (tree) {
            EXPECT_FLOAT_EQ(buttonText->getPositionX(), width / 2 + 10);
        }
    }
    // A cell below 0 would lie outside the inner container, where scrolling cannot bring it into
    // view. The lowest edge here is 6.
    EXPECT_GE(lowest, 0) << "the last row would be out of reach";
    EXPECT_EQ(top, 7 * 238 + 12);

    // Shows the achievement page and hides the other tabs, so none of them can take the tap.
    for (engine::Node* page : recorder->tabPages) page->setVisible(page == recorder->achievementItem);
    tap(dynamic_cast<Button*>(grid->getChildByName("item2")));
    EXPECT_EQ(recorder->calls, Calls{"achievement 2"});
}

TEST_F(ListPagesTest, TheGenericRowIsKeptDetachedAndStillCopiesAfterStartUp) {
    buildMainScreen();
    engine::ui::Widget* generic = recorder->listItemTemplate.get();
    ASSERT_NE(generic, nullptr);
    // Without a parent, the reference held in listItemTemplate is what keeps the row alive. If it
    // were a plain pointer, the frames stepped below could leave it dangling.
    EXPECT_EQ(generic->getParent(), nullptr);
    stepFrames(2);  // past the autorelease pool
    // The copy is held for the rest of the test, as it is not added to any parent.
    engine::RefPtr<engine::ui::Widget> copy(generic->clone());
    EXPECT_TRUE(copy->getChildByName("sptLock"));
    EXPECT_TRUE(copy->getChildByName("btnUpgrade"));
}

TEST_F(ListPagesTest, ScrollBarsAreOffOnTheListPagesAndKeptOnShopAndAchievements) {
    buildMainScreen();
    // Pointers to members, so the pages are read from recorder inside the loop, after the screen
    // has been built.
    const std::pair<ScrollView* HelloWorldScene::*, bool> cases[] = {
        {&HelloWorldScene::plantListView, false},  {&HelloWorldScene::collectionView, false},
        {&HelloWorldScene::relicListView, false},  {&HelloWorldScene::mapView, false},
        {&HelloWorldScene::animalListView, false},
    };
    for (const auto& [page, bar] : cases) {
        EXPECT_EQ((recorder->*page)->isScrollBarEnabled(), bar) << (recorder->*page)->getName();
        EXPECT_TRUE((recorder->*page)->isClippingEnabled()) << (recorder->*page)->getName();
    }
    // A second, untouched copy of the layout file serves as the reference. The two pages must
    // match whatever the file says, so changing the setting in the layout does not break this
    // test.
    engine::RefPtr<engine::Node> file(engine::ui::LayoutLoader::createNode("HorizontalLayer.csb"));
    for (const char* path : {"svShop", "itemAchievement/svAchievement"}) {
        EXPECT_EQ(findByPath<ScrollView>(recorder->mainLayout, path)->isScrollBarEnabled(),
                  findByPath<ScrollView>(file.get(), path)->isScrollBarEnabled())
            << path;
    }
}

}  // namespace
