/*
 * Plays the sample skeleton's animations and checks track times, poses and listener events. A node
 * in the running scene is advanced by stepFrames, at 60 frames a second, while one outside it
 * moves only through update calls. Entries returned by setAnimation and addAnimation are compared
 * by pointer with getCurrent to see which one holds a track. Poses are compared through bounding
 * boxes, and Journal keeps the events in the order they fire. Frame counts stay clear of the
 * moment under test, so float rounding cannot tip a result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/actions/Actions.h"
#include "tests/platform/media/SkeletonTestSupport.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using skeletontest::SkeletonTest;
using testsupport::LogCapture;

namespace {

// Collects listener calls as text. The listeners hold a pointer to this object, so it must not be
// copied or moved after listen(), and must stay alive as long as the node may still fire.
struct Journal {
    std::vector<std::string> events;  // "complete walk", "end hurt", ...
    void listen(SkeletonAnimation* node) {
        node->setCompleteListener([this](SkeletonTrackEntry* e) { record("complete", e); });
        node->setEndListener([this](SkeletonTrackEntry* e) { record("end", e); });
    }
    // The inner parentheses make a std::string first. Without them, what + " " would try to add
    // two char pointers, which does not compile.
    void record(const char* what, SkeletonTrackEntry* e) { events.push_back(what + (" " + e->getAnimationName())); }
    // Counts whole strings, so "end walk" is not found by asking for "end".
    int count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
};

}  // namespace

TEST_F(SkeletonTest, SetAnimationReturnsAnEntryWithTheDuration) {
    SkeletonAnimation* node = walker();
    node->setTimeScale(3);  // the end time is one loop in animation seconds, whatever the speed
    // The four animations replace one another on track 0, so each pass also checks that the newest
    // entry becomes the current one.
    const std::pair<const char*, float> cases[] = {{"idle", 1.0f}, {"idle2", 2.0f}, {"walk", 0.8f}, {"hurt", 0.5f}};
    for (const auto& [name, duration] : cases) {
        SkeletonTrackEntry* entry = node->setAnimation(0, name, true);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_FLOAT_EQ(entry->getAnimationEnd(), duration) << name;
        EXPECT_EQ(entry->getAnimationName(), name);
        EXPECT_TRUE(entry->getLoop());
        EXPECT_EQ(entry->getTrackIndex(), 0);
        EXPECT_EQ(node->getCurrent(0), entry);
    }
    // Playing on track 0 leaves the other tracks empty, and an empty track reads as null.
    EXPECT_EQ(node->getCurrent(1), nullptr);
}

// Callers may ask for an animation that the skeleton lacks, so a refused request must not disturb
// what is playing.
TEST_F(SkeletonTest, UnknownNameOrTrackReturnsNullAndKeepsTheCurrentAnimation) {
    SkeletonAnimation* node = walker();
    scene->addChild(node);
    SkeletonTrackEntry* walk = node->setAnimation(0, "walk", true);
    // Six frames give walk 0.1 s of play. Without that head start, a restart could not be told
    // from playing on.
    stepFrames(6);
    float played = walk->getTrackTime();
    EXPECT_GT(played, 0);

    EXPECT_EQ(node->setAnimation(0, "fly_1", true), nullptr);
    EXPECT_EQ(node->addAnimation(0, "fly_1", true, 0), nullptr);
    EXPECT_EQ(node->getCurrent(0), walk);
    {
        LogCapture log;
        // Valid tracks run from 0 to MAX_TRACKS - 1. One index is tried just past each end, and
        // each attempt logs one line.
        EXPECT_EQ(node->setAnimation(-1, "walk", true), nullptr);
        EXPECT_EQ(node->setAnimation(SkeletonAnimation::MAX_TRACKS, "walk", true), nullptr);
        EXPECT_EQ(log.lines.size(), 2u);
    }
    stepFrames(6);
    EXPECT_EQ(node->getCurrent(0), walk);
    // After twelve frames in all, walk stands near 0.2 s. Had a refused call restarted it, it
    // would be back near 0.1 s and not beyond the earlier time.
    EXPECT_GT(walk->getTrackTime(), played);
}

TEST_F(SkeletonTest, CompletionFiresEveryLoopAndAOneShotHoldsItsLastPose) {
    struct Case {
        const char* name;
        bool loop;
        int frames;  // at 60 a second
        int completions;
    };
    // A looping animation completes once for each full duration played: 250 frames are 4.17 s, and
    // 4.17 / 0.8 = 5.2 gives 5 for walk, while idle at 1 s a loop gives 4. A one-shot completes
    // once at most.
    const Case cases[] = {
        {"walk", true, 30, 0},    // 0.5 s of a 0.8 s loop
        {"walk", true, 130, 2},   // 2.17 s
        {"walk", true, 250, 5},   // 4.17 s
        {"walk", false, 30, 0},
        {"walk", false, 130, 1},  // then it stays at its end
        {"idle", true, 250, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.loop ? " looped " : " once ") + std::to_string(c.frames));
        SkeletonAnimation* node = walker();
        scene->addChild(node);
        Journal journal;
        journal.listen(node);
        SkeletonTrackEntry* entry = node->setAnimation(0, c.name, c.loop);
        stepFrames(c.frames);
        EXPECT_EQ(journal.count(std::string("complete ") + c.name), c.completions);
        // Neither looping nor holding the last pose takes an entry off its track, so no end event
        // may fire.
        EXPECT_EQ(journal.count(std::string("end ") + c.name), 0);
        EXPECT_EQ(node->getCurrent(0), entry);
        // The flag turns true at the first completion and stays so, for loops as well as for
        // one-shots.
        EXPECT_EQ(entry->isComplete(), c.completions > 0);
        if (!c.loop && c.completions > 0) {
            EXPECT_FLOAT_EQ(entry->getAnimationTime(), entry->getAnimationEnd());
        }
        // The journal is about to go out of scope, so the node must stop running before the next
        // case steps more frames.
        node->removeFromParent();
    }
}

TEST_F(SkeletonTest, OneShotHoldsThePoseOfItsEnd) {
    SkeletonAnimation* held = walker();
    scene->addChild(held);
    // Taken before any animation is set, for comparison with the held pose further down.
    const Rect setup = held->getBoundingBox();
    held->setAnimation(0, "walk", false);  // ends with the legs swung out, unlike the setup pose
    stepFrames(200);                       // 3.3 s: looping, it would be early in its fifth loop
    SkeletonAnimation* reference = walker();
    reference->setAnimation(0, "walk", false);
    // One update of walk's full 0.8 s lands the reference on its end, with no scene involved.
    reference->update(0.8f);
    EXPECT_EQ(held->getBoundingBox(), reference->getBoundingBox());
    EXPECT_NE(held->getBoundingBox(), setup);
    // Proves that the box can tell the two behaviours apart: looped, 3.3 s is four loops of 0.8 s
    // plus 0.1 s, which is a different pose from the end.
    reference->setAnimation(0, "walk", true);
    reference->update(3.3f);
    EXPECT_NE(held->getBoundingBox(), reference->getBoundingBox());
}

TEST_F(SkeletonTest, TimeScaleTwoPlaysTwiceAsFast) {
    SkeletonAnimation* normal = walker();
    SkeletonAnimation* fast = walker();
    fast->setTimeScale(2);
    EXPECT_EQ(fast->getTimeScale(), 2);
    Journal normalJournal, fastJournal;
    normalJournal.listen(normal);
    fastJournal.listen(fast);
    for (SkeletonAnimation* node : {normal, fast}) {
        scene->addChild(node);
        node->setAnimation(0, "walk", true);
    }
    stepFrames(130);  // 2.17 s
    EXPECT_NEAR(fast->getCurrent(0)->getTrackTime(), 2 * normal->getCurrent(0)->getTrackTime(), 1e-4f);
    EXPECT_EQ(normalJournal.count("complete walk"), 2);
    // 4.33 / 0.8 = 5.4, hence five completions against two at normal speed.
    EXPECT_EQ(fastJournal.count("complete walk"), 5);  // 4.33 s of play
    EXPECT_FLOAT_EQ(fast->getCurrent(0)->getAnimationEnd(), 0.8f);

    // A negative scale is stored as 0, which freezes the track. The time can then be compared
    // exactly.
    fast->setTimeScale(-1);  // no playing backwards
    EXPECT_EQ(fast->getTimeScale(), 0);
    float before = fast->getCurrent(0)->getTrackTime();
    stepFrames(10);
    EXPECT_EQ(fast->getCurrent(0)->getTrackTime(), before);
}

TEST_F(SkeletonTest, UpdateZeroShowsTheNewAnimationsFirstPose) {
    SkeletonAnimation* node = walker();  // not running: only explicit updates move it
    Rect setup = node->getBoundingBox();
    node->setAnimation(0, "walk", true);  // the legs start swung 20°
    // A step of zero applies the pose at time 0 without advancing the track, so a new animation
    // can be shown before the next frame.
    node->update(0);
    EXPECT_EQ(node->getCurrent(0)->getTrackTime(), 0);
    EXPECT_NE(node->getBoundingBox(), setup);
    // Clearing puts the setup pose back at once, with no further update.
    node->clearTracks();
    EXPECT_EQ(node->getBoundingBox(), setup);
}

TEST_F(SkeletonTest, AnimationAdvancesOnlyWhileTheNodeRuns) {
    SkeletonAnimation* node = walker();
    // The node has no parent at first and is detached again later. Stepping frames empties the
    // pool, so without this reference the node could be freed along with the entry watched here.
    RefPtr<SkeletonAnimation> keep(node);
    SkeletonTrackEntry* entry = node->setAnimation(0, "idle", true);
    stepFrames(10);
    EXPECT_EQ(entry->getTrackTime(), 0);  // made but never added to the scene

    RefPtr<Node> parent(Node::create());
    // Having a parent is not enough: the clock depends on the whole tree being part of the running
    // scene.
    parent->addChild(node);
    stepFrames(10);
    EXPECT_EQ(entry->getTrackTime(), 0);  // in a tree that is not the running scene

    scene->addChild(parent.get());
    stepFrames(10);
    float running = entry->getTrackTime();
    EXPECT_NEAR(running, 10 * kFrame, 1e-5f);

    // Without cleanup, the entry and its time survive the detachment.
    node->removeFromParentAndCleanup(false);  // detached, kept: paused
    stepFrames(10);
    EXPECT_EQ(entry->getTrackTime(), running);
    parent->addChild(node);  // back: resumes
    stepFrames(10);
    // Only the ten frames before the detachment and the ten after the return count. Time spent
    // outside the scene is not made up.
    EXPECT_NEAR(entry->getTrackTime(), 20 * kFrame, 1e-5f);
}

TEST_F(SkeletonTest, PauseAndResumeFreezeTheAnimation) {
    SkeletonAnimation* node = walker();
    scene->addChild(node);
    SkeletonTrackEntry* entry = node->setAnimation(0, "walk", true);
    stepFrames(10);
    node->pause();
    float frozen = entry->getTrackTime();
    Rect pose = node->getBoundingBox();
    stepFrames(30);
    EXPECT_EQ(entry->getTrackTime(), frozen);
    EXPECT_EQ(node->getBoundingBox(), pose);
    node->resume();
    stepFrames(10);
    // Ten frames before the pause and ten after it. The thirty in between must not be caught up on
    // resuming.
    EXPECT_NEAR(entry->getTrackTime(), 20 * kFrame, 1e-5f);
}

// The animation is not one of the node's actions, so stopping those must not stop it.
TEST_F(SkeletonTest, StopAllActionsLeavesTheAnimationRunning) {
    SkeletonAnimation* node = walker();
    scene->addChild(node);
    SkeletonTrackEntry* entry = node->setAnimation(0, "walk", true);
    // Gives stopAllActions something to stop. On a node without actions the check would show
    // little.
    node->runAction(MoveBy::create(1, Vec2(100, 0)));
    stepFrames(5);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    float played = entry->getTrackTime();
    stepFrames(5);
    EXPECT_NEAR(entry->getTrackTime(), played + 5 * kFrame, 1e-5f);
}

TEST_F(SkeletonTest, QueuedAnimationStartsItsDelayAfterTheLoopBeforeIt) {
    SkeletonAnimation* node = walker();
    scene->addChild(node);
    Journal journal;
    journal.listen(node);
    // The queued entry is due at 0.5 s + 0.25 s = 0.75 s. The two stops at 0.7 s and 0.8 s lie on
    // either side of that.
    SkeletonTrackEntry* hurt = node->setAnimation(0, "hurt", false);  // 0.5 s
    SkeletonTrackEntry* idle = node->addAnimation(0, "idle", true, 0.25f);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->getDelay(), 0.25f);
    stepFrames(42);  // 0.7 s: hurt has ended, the delay is still running; hurt holds its last pose
    EXPECT_EQ(node->getCurrent(0), hurt);
    EXPECT_EQ(journal.events, std::vector<std::string>{"complete hurt"});
    stepFrames(6);  // 0.8 s
    EXPECT_EQ(node->getCurrent(0), idle);
    // A finished one-shot ends only when its successor takes the track, so "end hurt" comes with
    // the switch and not with the completion at 0.5 s.
    EXPECT_EQ(journal.events, (std::vector<std::string>{"complete hurt", "end hurt"}));
    EXPECT_NEAR(idle->getTrackTime(), 0.8f - 0.75f, 1e-4f);  // the rest of the frame played on

    // After a looping entry: at its next loop end. After a finished one-shot: the delay runs from now.
    SkeletonTrackEntry* walk = node->addAnimation(0, "walk", false, 0);
    // Brings idle to about 0.15 s. Even with a delay of 0, walk has to wait for the loop end.
    stepFrames(6);
    EXPECT_EQ(node->getCurrent(0), idle);
    // Idle would now be at 1.15 s, so walk took over at 1.0 s and is about 0.15 s in.
    stepFrames(60);  // past idle's end at 1.0 s
    EXPECT_EQ(node->getCurrent(0), walk);
    stepFrames(60);  // walk done and held
    SkeletonTrackEntry* again = node->addAnimation(0, "idle", true, 0.5f);
    // 0.4 s of the 0.5 s delay have passed, counted from the addAnimation call and not from walk's
    // earlier end. Twelve more frames make 0.6 s.
    stepFrames(24);
    EXPECT_EQ(node->getCurrent(0), walk);
    stepFrames(12);
    EXPECT_EQ(node->getCurrent(0), again);
}

TEST_F(SkeletonTest, AddAnimationOnAnEmptyTrackWaitsItsDelayInTheSetupPose) {
    SkeletonAnimation* node = walker();
    scene->addChild(node);
    Rect setup = node->getBoundingBox();
    SkeletonTrackEntry* walk = node->addAnimation(0, "walk", true, 0.5f);
    // The entry becomes current at once, before its delay is over, so a current entry is not proof
    // that anything is moving yet.
    EXPECT_EQ(node->getCurrent(0), walk);
    stepFrames(24);  // 0.4 s
    EXPECT_EQ(walk->getTrackTime(), 0);
    EXPECT_EQ(node->getBoundingBox(), setup);
    stepFrames(12);  // 0.6 s
    // 0.6 s played less the 0.5 s delay.
    EXPECT_NEAR(walk->getTrackTime(), 0.1f, 1e-4f);
    EXPECT_NE(node->getBoundingBox(), setup);
}

TEST_F(SkeletonTest, EndListenerHearsEveryEntryThatLeavesItsTrack) {
    SkeletonAnimation* node = walker();
    Journal journal;
    journal.listen(node);
    // No frame is stepped until the last line, which is why the raw pointers to replaced and
    // cleared entries can still be read.
    SkeletonTrackEntry* idle = node->setAnimation(0, "idle", true);
    node->setAnimation(0, "walk", true);
    EXPECT_EQ(idle->getAnimationName(), "idle");  // still valid within the frame
    node->setAnimation(1, "hurt", false);
    SkeletonTrackEntry* queued = node->addAnimation(1, "idle2", true, 0);
    // Ends the started entries in track order: walk on track 0, then hurt on track 1.
    node->clearTracks();
    EXPECT_EQ(queued->getAnimationName(), "idle2");
    EXPECT_EQ(node->getCurrent(0), nullptr);
    EXPECT_EQ(node->getCurrent(1), nullptr);
    // A queued entry that never started does not end.
    EXPECT_EQ(journal.events, (std::vector<std::string>{"end idle", "end walk", "end hurt"}));
    stepFrames(1);  // the pool lets the old entries go
}

TEST_F(SkeletonTest, ListenersMayRemoveTheNodeOrReplaceTheAnimation) {
    // The draw effect removes itself when its animation completes.
    SkeletonAnimation* effect = walker();
    scene->addChild(effect);
    int completions = 0;
    // Removing the node from inside its own listener happens in the middle of its update, which
    // has to survive losing its place in the scene.
    effect->setCompleteListener([&](SkeletonTrackEntry*) {
        ++completions;
        effect->removeFromParent();
    });
    effect->setAnimation(0, "hurt", false);
    // Twice hurt's 0.5 s. Once removed, the node no longer runs, so a second completion cannot
    // come.
    stepFrames(60);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);

    // A one-shot that hands over to another from its completion.
    SkeletonAnimation* node = walker();
    scene->addChild(node);
    Journal journal;
    // Replaces the entry whose completion is being reported. The name test matters: without it,
    // idle's own completion would replace idle with a new idle at each loop.
    node->setCompleteListener([&](SkeletonTrackEntry* e) {
        journal.events.push_back("complete " + e->getAnimationName());
        if (e->getAnimationName() == "hurt") node->setAnimation(0, "idle", true);
    });
    node->setAnimation(0, "hurt", false);
    stepFrames(90);  // 1.5 s: hurt ends at 0.5, idle completes at 1.5
    EXPECT_EQ(node->getCurrent(0)->getAnimationName(), "idle");
    EXPECT_EQ(journal.count("complete hurt"), 1);
}

TEST_F(SkeletonTest, HigherTracksLayTheirChannelsOverLowerOnes) {
    SkeletonAnimation* both = walker();
    SkeletonAnimation* walkOnly = walker();
    SkeletonAnimation* hurtOnly = walker();
    // Three nodes isolate the effect: one plays both animations, and the other two play one each
    // for comparison.
    both->setAnimation(0, "walk", true);
    both->setAnimation(1, "hurt", false);  // scales the body; walk still moves the legs and the bob
    walkOnly->setAnimation(0, "walk", true);
    hurtOnly->setAnimation(0, "hurt", false);
    for (SkeletonAnimation* node : {both, walkOnly, hurtOnly}) node->update(0.25f);
    // The setup pose's top is 88, so w's top less 88 is what walk alone adds. If walk lifts the
    // top to 90, the node playing both must stand 2 above the one playing only hurt.
    Rect b = both->getBoundingBox(), w = walkOnly->getBoundingBox(), h = hurtOnly->getBoundingBox();
    EXPECT_NE(b, w);
    EXPECT_NE(b, h);
    // hurt's body scale replaces nothing of walk's translation: the top follows walk's bob.
    EXPECT_NEAR(b.getMaxY() - h.getMaxY(), w.getMaxY() - 88, 1e-3f);
}
