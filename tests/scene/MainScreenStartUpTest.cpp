/*
 * Pins down what stands on the main screen right after it is built: positions, visibility,
 * parents, child order and list rows, then how popups stack and close. Whatever the build is to
 * read from the store must be written before buildScene(), as returningPlayer() in SetUp() and the
 * species count in the plant list test are. The last test saves a picture of the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animals/AnimalKeys.h"
#include "platform/media/Image.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/LayoutLoader.h"
#include "scene/HelloWorldScene.h"
#include "tests/support/GameHarness.h"

// The whole main screen as the start-up builds it from the shipped assets and a fresh store.
namespace {

using engine::Vec2;

class MainScreenStartUpTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        returningPlayer();
    }
    // Takes a path relative to mainLayout, with slashes between the names. A path that leads
    // nowhere is expected to give null, which the relic slot test relies on.
    engine::Node* at(const std::string& path) const { return engine::ui::findByPath(world->mainLayout, path); }
};

// The corner buttons hang directly on the scene, while the two bulk upgrade copies belong to
// mainLayout and so move with it.
TEST_F(MainScreenStartUpTest, CornerButtonsAndTheBulkCopies) {
    buildScene();
    const struct {
        engine::ui::Button* button;
        bool visible;
    } corners[] = {{world->captureButton, true},     {world->captureAllButton, false}, {world->dailyQuestButton, true},
                   {world->settingsButton, true},    {world->achievementButton, true}, {world->recordButton, false}};
    for (const auto& c : corners) {
        ASSERT_NE(c.button, nullptr);
        EXPECT_EQ(c.button->getParent(), world);
        EXPECT_EQ(c.button->isVisible(), c.visible);
    }
    // The first frame's layout has put them in the corner row.
    const engine::Size capture = world->captureButton->getContentSize();
    // Half the button's size plus a margin of 15, measured from the left edge and from the top at
    // 750. A button of 100 by 80 would stand at (65, 695).
    EXPECT_EQ(world->captureButton->getPosition(), Vec2(15 + capture.width / 2, 750 - capture.height / 2 - 15));
    for (engine::ui::Button* copy : {world->upgrade10Button, world->upgrade100Button}) {
        EXPECT_EQ(copy->getParent(), world->mainLayout);
        // Parked far off the left edge until a bulk upgrade is offered.
        EXPECT_EQ(copy->getPosition(), Vec2(-1000, 0));
        EXPECT_FLOAT_EQ(copy->getScale(), 0.8f);
    }
}

TEST_F(MainScreenStartUpTest, RelicSlotsTabsAndSkillButtons) {
    buildScene();
    // The three free slots lose their price at the first refresh; the two for sale keep it.
    for (int slot = 0; slot < 5; ++slot) {
        // The cast gives null for a missing node as well as for one that is not a Text, so slots 3
        // and 4 have to pass the null check before their string is read.
        auto* price = dynamic_cast<engine::ui::Text*>(at("itemRelic/slot" + std::to_string(slot) + "/lblPrice"));
        if (slot < 3) {
            EXPECT_EQ(price, nullptr) << slot;
            continue;
        }
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->getString(), "999");
    }
    ASSERT_EQ(world->mainMenuButtons.size(), 7u);
    for (int tab = 0; tab < 7; ++tab) {
        // The animal, relic, shop and achievement tabs. What counts is that the child exists,
        // whether or not it is visible at the moment.
        const bool dotted = tab == 1 || tab == 3 || tab == 5 || tab == 6;
        EXPECT_EQ(world->mainMenuButtons.at(tab)->getChildByName("redBean") != nullptr, dotted) << tab;
    }
    ASSERT_EQ(world->skillButtons.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const std::vector<engine::Node*>& order = world->skillButtons.at(i)->getChildren();
        // The positions below are counted from the end, so more children may come before these
        // four. The size is unsigned, and n - 4 would wrap around with fewer than four.
        ASSERT_GE(order.size(), 4u);
        const size_t n = order.size();
        EXPECT_EQ(order[n - 4]->getName(), "draw");
        EXPECT_EQ(order[n - 3], world->skillTimers.at(i));
        EXPECT_EQ(order[n - 2], world->skillTimersGray.at(i));
        EXPECT_EQ(order[n - 1]->getName(), "lblTime");
    }
}

TEST_F(MainScreenStartUpTest, PlantListAndCollectionGrid) {
    // Written before the build, because the collection cells take their look from the store while
    // they are made.
    store().setIntegerForKey(animalkeys::accumulatedCount(0), 1);
    buildScene();
    engine::Node* inner = world->plantListView->getInnerContainer();
    // 14 rows of 110 each. Row 0 stands at y = 1540, level with mainTree, and row 13 at 1540 -
    // 1430 = 110.
    EXPECT_EQ(inner->getContentSize().height, 1540);
    ASSERT_NE(inner->getChildByName("mainTree"), nullptr);
    EXPECT_EQ(inner->getChildByName("mainTree")->getPosition(), Vec2(12, 1540));
    for (int k = 0; k < 14; ++k) {
        engine::Node* row = inner->getChildByName("sanhoItem" + std::to_string(k));
        ASSERT_NE(row, nullptr) << k;
        EXPECT_EQ(row->getPosition(), Vec2(12, 1540 - 110 * k));
    }
    EXPECT_EQ(inner->getChildByName("sanhoItem"), nullptr);  // the template left the page

    const int species = world->getSpeciesCount();
    // The loop below needs species 0 and 1, the obtained one and one that never was.
    ASSERT_GT(species, 1);
    for (int kind : {0, 1}) {
        // Cells are found by their tag, which is the species number.
        engine::Node* cell = world->collectionView->getInnerContainer()->getChildByTag(kind);
        ASSERT_NE(cell, nullptr);
        auto* icon = dynamic_cast<engine::Sprite*>(cell->getChildByName("sptIcon"));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getOpacity(), kind == 0 ? 255 : 125) << kind;  // only species 0 was ever obtained
    }
}

// There are two popup slots: FirstFree fills popupFirst and then popupSecond, and a third popup is
// refused. Closing goes the other way, one popup per tap.
TEST_F(MainScreenStartUpTest, PopupsFillTheFirstThenTheSecondSlotAndCloseFromTheTop) {
    buildScene();
    // Held here too, so that their parents can be read after they are closed.
    engine::RefPtr<engine::Node> first(engine::ui::LayoutLoader::createNode("rewardPopup.csb"));
    engine::RefPtr<engine::Node> second(engine::ui::LayoutLoader::createNode("relicGot.csb"));
    ASSERT_TRUE(world->openPopup(first.get(), HelloWorldScene::PopupPlace::FirstFree));
    ASSERT_TRUE(world->openPopup(second.get(), HelloWorldScene::PopupPlace::FirstFree));
    EXPECT_EQ(world->popupFirst, first.get());
    EXPECT_EQ(world->popupSecond, second.get());
    EXPECT_FALSE(world->setAsPopup(engine::Node::create()));  // both slots are taken
    stepSeconds(0.5f);  // popped in

    // A tap in a corner lands on the top popup's full-screen block, which closes it alone.
    tapAt(Vec2(10, 10));
    EXPECT_EQ(world->popupSecond, nullptr);
    EXPECT_EQ(world->popupFirst, first.get());
    EXPECT_EQ(second->getParent(), nullptr);
    // The same spot now reaches the first popup, since the block that covered it went away with
    // the second.
    tapAt(Vec2(10, 10));
    EXPECT_EQ(world->popupFirst, nullptr);
    EXPECT_EQ(first->getParent(), nullptr);
}

// Draws the built main screen once so that it can be looked at: build/main-scene.png.
TEST_F(MainScreenStartUpTest, RendersOffscreen) {
    buildScene();
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::createOffscreen(1334, 750);
    ASSERT_TRUE(renderer);
    step(3);
    renderer->renderScene(director->getRunningScene());
    engine::RefPtr<engine::Image> pixels(renderer->readPixels());
    ASSERT_TRUE(pixels);
    // No pixel is compared; the test passes once the picture could be read back and written.
    EXPECT_TRUE(pixels->saveToFile(std::string(MQ_BINARY_DIR) + "/main-scene.png", true));
}

}  // namespace
