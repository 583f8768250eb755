/*
 * Steps the director frame by frame and checks what happens in a frame and in which order: scene
 * changes, queued functions, scheduled callbacks, rendering, store commits and the release of
 * autoreleased objects. The view tests work on views of their own and check the visible size that
 * follows from a frame size, a design size and a policy. Both suites are aliases of one fixture,
 * which supplies the director and its running scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/Director.h"
#include "platform/runtime/View.h"
#include "platform/scene/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "tests/platform/EngineFixture.h"
#include "tests/support/TempDir.h"

using namespace engine;
using engine::testing::EngineTest;

using DirectorFrames = EngineTest;

TEST_F(DirectorFrames, AReplacementTakesEffectAtTheStartOfTheNextFrame) {
    Scene* next = Scene::create();
    int ranIn = 0;
    // The probe leaves 0 if it never ran, 1 if its scene was already the running one, and -1 if it
    // ran too early.
    next->schedule([&](float) { ranIn = director->getRunningScene() == next ? 1 : -1; }, "probe");
    director->replaceScene(next);
    EXPECT_EQ(director->getRunningScene(), scene);
    EXPECT_FALSE(next->isRunning());
    // This reference keeps the old scene alive, so that it can still be asked for its state after
    // the change.
    RefPtr<Scene> old(scene);
    director->step(kFrame);
    EXPECT_EQ(director->getRunningScene(), next);
    EXPECT_TRUE(next->isRunning());
    EXPECT_FALSE(old->isRunning());
    director->step(kFrame);
    EXPECT_EQ(ranIn, 1);
}

TEST_F(DirectorFrames, TheMainThreadQueueRunsInOrderAtTheNextFrame) {
    std::vector<int> seen;
    std::thread worker([&] {
        // Each function copies its own i but shares seen, which outlives the step that runs them.
        for (int i = 0; i < 3; ++i) director->performFunctionInMainThread([&seen, i] { seen.push_back(i); });
    });
    // After the join all three functions are queued, so an empty list proves that none ran on the
    // worker or before the frame.
    worker.join();
    EXPECT_TRUE(seen.empty());
    director->step(kFrame);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

TEST_F(DirectorFrames, FramePhasesRunInOrder) {
    std::vector<std::string> phases;
    director->performFunctionInMainThread([&] { phases.push_back("queue"); });
    // With a delay of 0 the callback is due in the very next step.
    scene->scheduleOnce([&](float) { phases.push_back("scheduler"); }, 0, "once");
    director->setRenderer([&](Scene*) { phases.push_back("render"); });
    director->addPostRenderTask([&] { phases.push_back("after render"); });
    director->addFrameEndHandler([&] { phases.push_back("frame end"); });
    director->step(kFrame);
    EXPECT_EQ(phases, (std::vector<std::string>{"queue", "scheduler", "render", "after render", "frame end"}));
}

TEST_F(DirectorFrames, StoreWritesAreCommittedAtTheEndOfTheFrame) {
    testsupport::TempDir dir;
    const std::string path = dir.file("frame.sqlite");
    KeyValueStore::setInstance(KeyValueStore::open(path));
    scene->scheduleOnce([](float) { KeyValueStore::getInstance().setIntegerForKey("TheCounter", 42); }, 0, "write");
    director->step(kFrame);
    // Opening the file a second time shows what was committed, not what the first store merely
    // holds. The default of -1 marks a missing value.
    EXPECT_EQ(KeyValueStore::open(path)->getIntegerForKey("TheCounter", -1), 42);
    KeyValueStore::closeInstance();
}

TEST_F(DirectorFrames, AutoreleasedObjectsLiveUntilTheEndOfTheFrame) {
    Node* node = Node::create();
    RefPtr<Node> watcher(node);
    // One reference is the watcher's, the other belongs to the autorelease pool and goes when the
    // frame ends.
    EXPECT_EQ(node->getReferenceCount(), 2u);
    director->step(kFrame);
    EXPECT_EQ(node->getReferenceCount(), 1u);
}

using ViewPolicies = EngineTest;

TEST_F(ViewPolicies, FixedHeightKeepsTheDesignHeightAndFollowsTheFrameWidth) {
    struct Case {
        float frameW, frameH;
        float visibleW, visibleH;
    };
    // The visible width is 750 * frameW / frameH: 1024x768 gives 750 * 1024 / 768 = 1000, and
    // 800x480 gives 1250.
    const Case cases[] = {
        {1334, 750, 1334, 750},
        {2560, 1440, 1333.3333f, 750},
        {750, 1334, 421.66418f, 750},
        {1024, 768, 1000, 750},
        {800, 480, 1250, 750},
    };
    for (const Case& c : cases) {
        RefPtr<View> view(View::create("test"));
        view->setFrameSize(c.frameW, c.frameH);
        view->setDesignResolutionSize(1334, 750, ResolutionPolicy::FIXED_HEIGHT);
        Size visible = view->getVisibleSize();
        EXPECT_NEAR(visible.width, c.visibleW, 1e-3) << c.frameW << "x" << c.frameH;
        EXPECT_FLOAT_EQ(visible.height, c.visibleH);
        EXPECT_EQ(view->getVisibleOrigin(), Vec2::ZERO);
        // The design size follows the policy as well: its width is the computed one, not the 1334
        // passed in.
        EXPECT_EQ(view->getDesignResolutionSize(), visible);
        // The screen edge maps to the design edge.
        Vec2 topRight = view->frameToDesign(Vec2(c.frameW, c.frameH));
        EXPECT_NEAR(topRight.x, visible.width, 1e-2);
        EXPECT_NEAR(topRight.y, 750, 1e-2);
    }
}

TEST_F(ViewPolicies, FixedWidthAndAFrameChangeKeepThePolicy) {
    RefPtr<View> view(View::create("test"));
    view->setFrameSize(750, 1334);
    view->setDesignResolutionSize(750, 1334, ResolutionPolicy::FIXED_WIDTH);
    // Only the frame changes here, and the height must be worked out afresh: 750 * 1920 / 1080 =
    // 1333.33.
    view->setFrameSize(1080, 1920);
    EXPECT_FLOAT_EQ(view->getVisibleSize().width, 750);
    EXPECT_NEAR(view->getVisibleSize().height, 1333.3333f, 1e-3);
}
