/*
 * Checks when and how often node callbacks run as time is moved on by hand. A test puts a node in
 * the fixture's scene, schedules a lambda that changes a local counter or list, then advances time
 * through stepFrames or director->step with a chosen frame length. A timer is addressed by a
 * string key on its node, and it advances only while that node is in the running scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Scheduler.h"
#include "platform/scene/Node.h"
#include "tests/platform/EngineFixture.h"

using namespace engine;
using engine::testing::EngineTest;

using Scheduling = EngineTest;

TEST_F(Scheduling, IntervalTimersRunAfterTheirIntervalAndDelay) {
    struct Case {
        const char* what;
        float interval;
        // Counts the runs after the first one, so 3 gives four runs: at 1.0, 1.25, 1.5 and 1.75
        // seconds when the delay is 1 second and the interval 0.25.
        unsigned repeat;
        float delay;
        int frames;
        int expectedRuns;
    };
    // 60 frames a second; a timer first counts the frame after it was scheduled.
    const Case cases[] = {
        {"every frame", 0, Scheduler::REPEAT_FOREVER, 0, 10, 10},
        {"every 0.5 s over 1 s", 0.5f, Scheduler::REPEAT_FOREVER, 0, 60, 2},
        {"every 0.5 s, just short", 0.5f, Scheduler::REPEAT_FOREVER, 0, 29, 0},
        {"once after 0.5 s", 0, 0, 0.5f, 120, 1},
        {"delay then three more", 0.25f, 3, 1.0f, 600, 4},
        {"delay not reached", 0.25f, 3, 1.0f, 59, 0},
    };
    for (const Case& c : cases) {
        Node* node = Node::create();
        scene->addChild(node);
        int runs = 0;
        node->schedule([&](float) { ++runs; }, c.interval, c.repeat, c.delay, "timer");
        stepFrames(c.frames);
        EXPECT_EQ(runs, c.expectedRuns) << c.what;
        // Ends this case's timer before the next one steps frames; its lambda refers to a counter
        // that dies with this iteration.
        node->removeFromParent();
    }
}

TEST_F(Scheduling, AZeroDelayCallbackRunsOnALaterFrameNeverInsideItsCaller) {
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<std::string> order;
    node->schedule(
        [&](float) {
            // Only the first frame schedules the one-shot. Without this check every later frame
            // would add entries and schedule it again.
            if (order.empty()) {
                order.push_back("caller");
                node->scheduleOnce([&](float) { order.push_back("once"); }, 0, "once");
                order.push_back("caller done");
            }
        },
        "every frame");
    director->step(kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"caller", "caller done"}));
    director->step(kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"caller", "caller done", "once"}));
    director->step(kFrame);
    EXPECT_EQ(order.size(), 3u);
    EXPECT_FALSE(node->isScheduled("once"));
}

// The second call replaces both callback and interval: 60 frames hold two half-second runs of 100.
// Two separate timers would give 201, and the new callback at the old interval 100.
TEST_F(Scheduling, SchedulingTheSameKeyAgainUpdatesInsteadOfDuplicating) {
    Node* node = Node::create();
    scene->addChild(node);
    int runs = 0;
    node->schedule([&](float) { ++runs; }, 1.0f, "tick");
    node->schedule([&](float) { runs += 100; }, 0.5f, "tick");
    stepFrames(60);
    EXPECT_EQ(runs, 200);  // only the second, at its own interval

    // Re-scheduling a pending one-shot restarts its wait.
    int shown = 0;
    node->scheduleOnce([&](float) { ++shown; }, 0.1f, "message");
    stepFrames(5);
    // 0.1 seconds is six frames, so the first wait would have ended one frame from here. Seven
    // frames after this call the message has been shown once.
    node->scheduleOnce([&](float) { ++shown; }, 0.1f, "message");
    stepFrames(5);
    EXPECT_EQ(shown, 0);
    stepFrames(2);
    EXPECT_EQ(shown, 1);
}

TEST_F(Scheduling, UnschedulingWhatIsNotScheduledIsANoOp) {
    Node* node = Node::create();
    scene->addChild(node);
    node->unschedule("nothing");
    int runs = 0;
    node->schedule([&](float) { ++runs; }, "a");
    node->unschedule("a");
    node->unschedule("a");
    stepFrames(3);
    EXPECT_EQ(runs, 0);
}

TEST_F(Scheduling, DetachedNodesPauseAndResumeAndCleanupStops) {
    Node* node = Node::create();
    // Keeps the node alive while no parent holds it; the release at the end pairs with this.
    node->retain();
    float total = 0;
    node->schedule([&](float dt) { total += dt; }, "count");
    stepFrames(5);
    EXPECT_EQ(total, 0) << "work registered before the node runs waits";

    scene->addChild(node);
    stepFrames(6);
    EXPECT_FLOAT_EQ(total, 6 * kFrame);

    // Without cleanup the timer is only paused, so it counts on from six frames once the node is
    // back. With cleanup, further down, it is dropped and adding the node again does not revive
    // it.
    node->removeFromParentAndCleanup(false);
    stepFrames(6);
    EXPECT_FLOAT_EQ(total, 6 * kFrame);
    scene->addChild(node);
    stepFrames(6);
    EXPECT_FLOAT_EQ(total, 12 * kFrame);

    node->removeFromParentAndCleanup(true);
    scene->addChild(node);
    stepFrames(6);
    EXPECT_FLOAT_EQ(total, 12 * kFrame);
    node->release();
}

TEST_F(Scheduling, ACallbackMayRemoveItsOwnNode) {
    Node* node = Node::create();
    scene->addChild(node);
    int runs = 0;
    node->schedule(
        [&, node](float) {
            ++runs;
            node->removeFromParent();  // the scene held the last reference
            // The node is read after its removal, so it has to stay alive until its running
            // callback returns.
            EXPECT_EQ(node->getParent(), nullptr);
        },
        0.1f, "suicide");
    Node* other = Node::create();
    scene->addChild(other);
    int otherRuns = 0;
    other->schedule([&](float) { ++otherRuns; }, "other");
    // A long frame would fire "suicide" several times: it must stop after the node is gone.
    director->step(1.0f);
    // The other node's timer has no interval and runs once per step, however long the frame. Its
    // count of 2 shows that a removal in mid-frame does not cost other nodes their turn.
    director->step(1.0f);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(otherRuns, 2);
}

TEST_F(Scheduling, ALongStallDoesNotFireWithoutEnd) {
    Node* node = Node::create();
    scene->addChild(node);
    int runs = 0;
    node->schedule([&](float) { ++runs; }, 0.001f, "fast");
    // One hour holds 3.6 million intervals of a millisecond; a single step runs at most
    // MAX_CATCH_UP of them.
    director->step(3600.0f);
    EXPECT_EQ(runs, Scheduler::MAX_CATCH_UP);
}
