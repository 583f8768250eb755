#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "foundation/GameManager.h"
#include "foundation/NativeInterface.h"
#include "platform/bridge/RecordingJavaSide.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "scene/SceneKeys.h"
#include "tests/support/DesktopVideo.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::ui::Button;
using engine::ui::ImageView;
using engine::ui::Text;

class ShopTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        returningPlayer();
    }
    // The shop page open, as after a press of its tab.
    void openShop() {
        buildScene();
        world->onTabChange(HelloWorldScene::TAB_SHOP);
    }
    static std::int64_t now() { return engine::Clock::seconds(); }
    static std::string rowPath(int row) { return "world/mainLayout/svShop/item" + std::to_string(row); }
    engine::Node* in(int row, const std::string& path) const { return node(rowPath(row) + "/" + path); }
    Button* buy(int row) const { return dynamic_cast<Button*>(in(row, "btnUpgrade")); }
    Text* timer(int row) const { return dynamic_cast<Text*>(in(row, "lblTimer")); }
    bool dotShown(int row) const { return in(row, "btnUpgrade/redBean")->isVisible(); }
    std::string background(int row) const { return dynamic_cast<ImageView*>(node(rowPath(row)))->getTextureFile(); }
    // The row reads as ready to use: its button takes taps, the normal look; a video row's dot is lit and its
    // timer hidden (the gem rows have neither).
    void expectReady(int row) const {
        SCOPED_TRACE("row " + std::to_string(row) + " ready");
        EXPECT_TRUE(buy(row)->isEnabled());
        if (row < HelloWorldScene::SHOP_VIDEO_ROW_COUNT) {
            EXPECT_TRUE(dotShown(row));
            EXPECT_FALSE(timer(row)->isVisible());
        } else {
            EXPECT_EQ(in(row, "btnUpgrade/redBean"), nullptr);
            EXPECT_EQ(timer(row), nullptr);
        }
        EXPECT_EQ(background(row), "ui_list_bg.png");
        EXPECT_EQ(in(row, "sptIcon")->getOpacity(), 255);
        EXPECT_EQ(dynamic_cast<Text*>(in(row, "lblDescription"))->getTextColor(), engine::Color4B(57, 60, 51, 255));
    }
    // Resting, with the time left shown.
    void expectResting(int row, const std::string& shown) const {
        SCOPED_TRACE("row " + std::to_string(row) + " resting");
        EXPECT_FALSE(buy(row)->isEnabled());
        EXPECT_FALSE(dotShown(row));
        EXPECT_TRUE(timer(row)->isVisible());
        EXPECT_EQ(timer(row)->getString(), shown);
        EXPECT_EQ(background(row), "ui_list_bg_locked.png");
        EXPECT_EQ(in(row, "sptIcon")->getOpacity(), 150);
        EXPECT_EQ(dynamic_cast<Text*>(in(row, "lblDescription_0"))->getTextColor(),
                  engine::Color4B(251, 249, 219, 255));
    }
    int gems() const { return manager()->getGem(); }
};

TEST_F(ShopTest, AVideoRowAsksForItsVideoAndRestsAnHourFromThePress) {
    openShop();
    testsupport::DesktopVideo video(dir.file("writable"));
    for (int row = 0; row < 5; ++row) expectReady(row);  // never pressed (-1): ready

    const std::int64_t pressed = now();
    ASSERT_TRUE(tap(rowPath(HelloWorldScene::SHOP_FREE_GEM) + "/btnUpgrade"));
    EXPECT_TRUE(video.java.isVideoPlaying());
    EXPECT_EQ(manager()->pendingVideoKind, VIDEO_REWARD_GEM);
    EXPECT_EQ(store().getIntegerForKey(scenekeys::shopTimerEnd(1), -1), pressed + 3600);
    EXPECT_EQ(store().getIntegerForKey(scenekeys::kShopVideoUseCount, 0), 1);
    expectResting(1, "01:00:00");
    expectReady(0);
    expectReady(2);

    // The video's reward comes when it ends; the row rests on.
    stepSeconds(2.2f);
    EXPECT_EQ(gems(), 35);
    ASSERT_NE(world->popupFirst, nullptr);
    world->closePopup();
    // A resting row's button takes no tap.
    EXPECT_FALSE(tap(rowPath(1) + "/btnUpgrade"));

    // The page's one-second refresh counts down.
    const std::string before = timer(1)->getString();
    stepSeconds(1.05f);
    EXPECT_NE(timer(1)->getString(), before);
    // 3599 s after the press one second is left; at 3600 the row is ready.
    engine::Clock::set(static_cast<double>(pressed + 3599));
    world->updateShopItems();
    expectResting(1, "00:00:01");
    engine::Clock::set(static_cast<double>(pressed + 3600));
    world->updateShopItems();
    expectReady(1);
    EXPECT_EQ(store().getIntegerForKey(scenekeys::kShopVideoUseCount, 0), 1);
}

TEST_F(ShopTest, TheRestFollowsTheClockForwardAndNeverOutlastsAnHourBackwards) {
    openShop();
    testsupport::DesktopVideo video(dir.file("writable"));
    world->onShopItemClick(buy(HelloWorldScene::SHOP_FREE_BLESS_RAIN));
    world->onShopItemClick(buy(HelloWorldScene::SHOP_FREE_RELIC));
    const std::int64_t pressed = now();

    // Forward: a jump past the hour makes the rows ready at the page's next refresh.
    engine::Clock::set(static_cast<double>(pressed + 7200));
    stepSeconds(1.05f);
    expectReady(0);
    expectReady(2);

    // Back: a press, then the clock set back a day. The rest counts at most an hour from the refresh that
    // sees it, and that end is kept.
    world->onShopItemClick(buy(HelloWorldScene::SHOP_FREE_RELIC));
    engine::Clock::advance(-86400);
    world->updateShopItems();
    const std::int64_t seen = now();
    expectResting(2, "01:00:00");
    EXPECT_EQ(store().getIntegerForKey(scenekeys::shopTimerEnd(2), -1), seen + 3600);
    engine::Clock::set(static_cast<double>(seen + 1801));
    world->updateShopItems();
    expectResting(2, "00:29:59");
    engine::Clock::set(static_cast<double>(seen + 3600));
    world->updateShopItems();
    expectReady(2);
    // A small step back within the hour only lengthens what is left, up to the hour.
    world->onShopItemClick(buy(HelloWorldScene::SHOP_FREE_GEM));
    engine::Clock::advance(-600);
    world->updateShopItems();
    expectResting(1, "01:00:00");
}

TEST_F(ShopTest, ARestingRowStaysRestingAfterARestart) {
    store().setIntegerForKey(scenekeys::shopTimerEnd(0), static_cast<int>(now() + 600));
    openShop();
    expectResting(0, "00:10:00");
    expectReady(1);
}

TEST_F(ShopTest, GemRowsPayAHundredGemsOrRefuse) {
    struct Case {
        int row;
        int gems;
    } cases[] = {{3, 99}, {3, 100}, {3, 101}, {4, 99}, {4, 100}, {4, 250}};
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + ", " + std::to_string(c.gems) + " gems");
        reinstall();
        returningPlayer();
        openShop();
        manager()->setGem(c.gems);
        const std::int64_t t = now();
        const char* endKey = c.row == 3 ? scenekeys::kRainingEndTime : scenekeys::kOdinEndTime;
        world->shopView->setInnerContainerPosition(engine::Vec2(0, 0));  // scrolled to the last rows
        ASSERT_TRUE(tap(rowPath(c.row) + "/btnUpgrade"));
        auto* gemLabel = dynamic_cast<Text*>(node("world/mainLayout/pnlStatus/lblGem"));
        ASSERT_NE(gemLabel, nullptr);
        if (c.gems < 100) {
            EXPECT_EQ(gems(), c.gems);
            EXPECT_TRUE(toastShows(GameManager::getText("not enough gem")));
            EXPECT_TRUE(soundAskedFor(SOUND_POPUP_NEGA));
            EXPECT_EQ(store().getIntegerForKey(endKey, -1), -1);
            EXPECT_FALSE(world->isRaining);
            EXPECT_EQ(world->protectionIcon, nullptr);
        } else {
            EXPECT_EQ(gems(), c.gems - 100);
            EXPECT_EQ(gemLabel->getString(), std::to_string(c.gems - 100));
            EXPECT_EQ(store().getIntegerForKey(endKey, -1), c.row == 3 ? t + 899 : t + 86399);
            if (c.row == 3) {
                EXPECT_TRUE(world->isRaining);
            } else {
                EXPECT_NE(world->protectionIcon, nullptr);
            }
        }
        expectReady(c.row);  // gem rows never rest
    }
}

TEST_F(ShopTest, BuyingWhileABlessingRunsLengthensIt) {
    const std::int64_t t = kStartTime;
    store().setIntegerForKey(scenekeys::kRainingEndTime, static_cast<int>(t + 500));
    store().setIntegerForKey(scenekeys::kOdinEndTime, static_cast<int>(t + 1000));
    openShop();
    manager()->setGem(300);
    ASSERT_TRUE(world->isRaining);
    world->onShopItemClick(buy(HelloWorldScene::SHOP_BLESS_RAIN));
    world->onShopItemClick(buy(HelloWorldScene::SHOP_ODIN));
    EXPECT_EQ(store().getIntegerForKey(scenekeys::kRainingEndTime, -1), t + 500 + 899);
    EXPECT_EQ(store().getIntegerForKey(scenekeys::kOdinEndTime, -1), t + 1000 + 86399);
    EXPECT_EQ(gems(), 100);
    // A blessing that ended counts from now again.
    engine::Clock::set(static_cast<double>(t + 90000));
    stepSeconds(1.05f);  // past the next one-second tick
    EXPECT_EQ(world->protectionIcon, nullptr);
    world->onShopItemClick(buy(HelloWorldScene::SHOP_ODIN));
    EXPECT_EQ(store().getIntegerForKey(scenekeys::kOdinEndTime, -1), now() + 86399);
    EXPECT_NE(world->protectionIcon, nullptr);
}

TEST_F(ShopTest, EveryTenthVideoPressIsReportedAndEveryGemPurchase) {
    store().setIntegerForKey(scenekeys::kShopVideoUseCount, 8);
    openShop();
    manager()->setGem(200);
    engine::RecordingJavaSide java(NativeInterface::kActivityClassPath);
    auto events = [&] { return java.calls().count("trackEvent"); };

    world->onShopItemClick(buy(0));  // the 9th press
    EXPECT_EQ(events(), 0u);
    world->onShopItemClick(buy(2));  // the 10th, on another row
    ASSERT_EQ(events(), 1u);
    const engine::JavaArgs& ad = java.calls().all().back().args;
    EXPECT_EQ(ad[0].asString(), "ad");
    EXPECT_EQ(ad[1].asString(), "상점 광고 보기");
    EXPECT_EQ(ad[2].asString(), "10");
    EXPECT_EQ(ad[3].asString(), "");
    EXPECT_EQ(ad[4].asString(), "video");
    EXPECT_EQ(ad[5].asInt(), 10);

    world->onShopItemClick(buy(HelloWorldScene::SHOP_BLESS_RAIN));
    world->onShopItemClick(buy(HelloWorldScene::SHOP_ODIN));
    ASSERT_EQ(events(), 3u);
    const auto& calls = java.calls().all();
    for (size_t i = calls.size() - 2, name = 0; i < calls.size(); ++i, ++name) {
        const engine::JavaArgs& iap = calls[i].args;
        EXPECT_EQ(iap[0].asString(), "shop");
        EXPECT_EQ(iap[1].asString(), name == 0 ? "축복의 소나기" : "오딘의 보호");
        EXPECT_EQ(iap[4].asString(), "iap");
        EXPECT_EQ(iap[5].asInt(), 1);
    }
    // Too few gems buy nothing and report nothing.
    world->onShopItemClick(buy(HelloWorldScene::SHOP_ODIN));
    EXPECT_EQ(events(), 3u);
}

// What the rows say fits them in every language: the button's caption beside its icon inside the button, the
// title and the description left of the button.
TEST_F(ShopTest, EveryRowsTextsFitInEveryLanguage) {
    for (int language : {GameManager::LANGUAGE_KOREAN, GameManager::LANGUAGE_JAPANESE, 0}) {
        SCOPED_TRACE(language);
        reinstall();
        returningPlayer();
        store().setIntegerForKey(GameManager::SELECTED_LANGUAGE_KEY, language);
        openShop();
        for (int row = 0; row < 5; ++row) {
            SCOPED_TRACE(row);
            Button* button = buy(row);
            const engine::Rect box = button->getBoundingBox();
            for (const char* name : {"lblPrice", "sptIcon"}) {
                const engine::Rect part = in(row, std::string("btnUpgrade/") + name)->getBoundingBox();
                EXPECT_GE(part.getMinX(), 0) << name;
                EXPECT_LE(part.getMaxX(), box.size.width) << name;
            }
            for (const char* name : {"lblDescription", "lblDescription_0"}) {
                EXPECT_LT(in(row, name)->getBoundingBox().getMaxX(), box.getMinX()) << name;
            }
        }
    }
}

}  // namespace
