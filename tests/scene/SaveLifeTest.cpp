#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "foundation/BigNum.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/FindByPath.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"
#include "tests/support/GameHarness.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace {

using testsupport::HeadlessGame;

constexpr const char* kStartLife = "500.2";  // 2,500

enum class Moment { TreeBought, AbsenceSettled };

// A finger down on the button's centre, a frame, the finger up: the click runs inside the dispatch.
bool tapButton(HeadlessGame& game, engine::Node* parent, const char* path) {
    auto* button = dynamic_cast<engine::ui::Button*>(engine::ui::findByPath(parent, path));
    if (!button) return false;
    const engine::Size size = button->getContentSize();
    const engine::Vec2 centre = button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    if (!button->acceptsTouchAt(centre)) return false;
    game.director->getEventDispatcher()->dispatchTouchBegan(0, centre);
    game.step();
    game.director->getEventDispatcher()->dispatchTouchEnded(0, centre);
    return true;
}

// The child: a returning player's game on `dataDir` plays up to the moment, lets that frame end (its writes
// are committed then), reports the life it holds and waits to be killed. Exits with a code on a wrong turn.
[[noreturn]] void playThenWait(const std::string& dataDir, Moment moment, int reportFd) {
    HeadlessGame game(dataDir);
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    store.setBoolForKey(scenekeys::kPrologueDone, true);
    store.setBoolForKey(scenekeys::kTutorialDone, true);
    store.setStringForKey(scenekeys::kLife, kStartLife);
    if (moment == Moment::AbsenceSettled) {
        store.setBoolForKey(scenekeys::plantUnlocked(0), true);
        store.setIntegerForKey(scenekeys::kLastPausedTime, static_cast<int>(HeadlessGame::kStartTime - 3600));
    }
    HelloWorldScene* world = game.buildScene();
    if (!world) _exit(2);
    if (moment == Moment::TreeBought) {
        if (!tapButton(game, world->treeItem, "btnUpgrade")) _exit(3);
    } else {
        for (int frame = 0; frame < 10 && world->absentRewardPending; ++frame) game.step();
        if (world->absentRewardPending) _exit(4);
    }
    game.step();
    const std::string life = world->theLife->getFullNumberStringByDotSplit();
    if (write(reportFd, life.data(), life.size()) != static_cast<ssize_t>(life.size())) _exit(5);
    close(reportFd);
    for (;;) pause();
}

// Plays a child to the moment and kills it there; answers the life the child held.
std::string killAt(const std::string& dataDir, Moment moment) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return "(no pipe)";
    const pid_t child = fork();
    if (child < 0) return "(no fork)";
    if (child == 0) {
        close(fds[0]);
        playThenWait(dataDir, moment, fds[1]);
    }
    close(fds[1]);
    std::string life;
    char buffer[256];
    pollfd ready{fds[0], POLLIN, 0};
    // Everything the child reports comes in one write, then end of stream; the limit only guards a hung child.
    while (poll(&ready, 1, 60000) == 1) {
        const ssize_t got = read(fds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        life.append(buffer, static_cast<size_t>(got));
    }
    close(fds[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child ended by itself, code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return life;
}

TEST(SaveLifeTest, AKillRightAfterAPurchaseKeepsTheLevelPaidFor) {
    testsupport::TempDir dir;
    const std::string life = killAt(dir.path(), Moment::TreeBought);
    EXPECT_EQ(life, "300.2");  // 2,500 less the first level's 200

    auto store = engine::KeyValueStore::open(dir.path() + "/store.sqlite");
    EXPECT_EQ(store->getIntegerForKey(scenekeys::kTreeLevel, -1), 1);
    EXPECT_EQ(store->getStringForKey(scenekeys::kLife), "300.2");
}

TEST(SaveLifeTest, AKillRightAfterAnAbsenceSettlesKeepsTheRewardWithItsStamp) {
    testsupport::TempDir dir;
    const std::string life = killAt(dir.path(), Moment::AbsenceSettled);
    BigNum held, start;
    held.setNumFromFullNumberByDotSplitString(life);
    start.setNumFromFullNumberByDotSplitString(kStartLife);
    EXPECT_GT(held.IsBiggerThanThis(start), 0) << life << ": the hour away paid nothing";

    auto store = engine::KeyValueStore::open(dir.path() + "/store.sqlite");
    // The stamp says the player is back, so the next start pays nothing: the reward must be in the life.
    EXPECT_EQ(store->getIntegerForKey(scenekeys::kLastPausedTime, -1), HeadlessGame::kStartTime);
    EXPECT_EQ(store->getStringForKey(scenekeys::kLife), life);
}

class SaveLifeInFrameTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        returningPlayer();
        buildScene();
    }
    engine::ui::Button* plantBuyButton(int plant) const {
        return engine::ui::findByPath<engine::ui::Button>(
            world->plantListView->getChildByName("sanhoItem" + std::to_string(plant)), "btnUpgrade");
    }
};

// Every change that pays or is paid writes the life at once: the frame's commit holds both.
TEST_F(SaveLifeInFrameTest, EveryChangeThatMovesTheLifeStoresItAtOnce) {
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"a tree level", [&] { world->onUpgradeMainTreeClick(nullptr); }},
        {"a plant unlocked", [&] { world->onUpgradeSanhoClick(plantBuyButton(0)); }},
        {"a plant level", [&] { world->onUpgradeSanhoClick(plantBuyButton(0)); }},
        {"ten tree levels",
         [&] {
             world->showBigUpgradeButtons(HelloWorldScene::TREE_ROW_TAG);
             stepSeconds(0.2f);
             store().setStringForKey(scenekeys::kLife, "stale");
             world->onUpgrade10Click(world->upgrade10Button);
         }},
        {"a big tap", [&] { world->onBigTapSkillClick(nullptr); }},
        {"an hour away",  // paid by plant 0, bought above
         [&] {
             store().setIntegerForKey(scenekeys::kLastPausedTime, static_cast<int>(engine::Clock::seconds()) - 3600);
             world->settleAbsentReward();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        world->theLife->setNumFromFullNumberByDotSplitString("0.0.0.1");  // 1,000,000,000
        store().setStringForKey(scenekeys::kLife, "stale");
        c.act();
        const std::string held = world->theLife->getFullNumberStringByDotSplit();
        EXPECT_NE(held, "0.0.0.1") << "the life did not move";
        EXPECT_EQ(store().getStringForKey(scenekeys::kLife), held);
    }
}

}  // namespace
