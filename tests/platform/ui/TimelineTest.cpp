/*
 * Tests playing a layout file's keyframe tracks on its nodes, and reading those tracks from JSON.
 * The first fixture puts a loaded node tree in a running scene, runs the timeline as an action on
 * the tree's root and counts the callbacks at the end of a pass. Its tests step time forward at 60
 * frames a second and read positions, scales and visibility back from the nodes, against values
 * that can be worked out by hand. Later tests load other layouts and look at the log too, since a
 * bad track or key is reported there while loading still succeeds.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/actions/Actions.h"
#include "platform/scene/Node.h"
#include "platform/ui/FindByPath.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/TimelineAction.h"
#include "tests/platform/ui/LayoutTestSupport.h"

using namespace engine;
using engine::ui::LayoutLoader;
using engine::ui::TimelineAction;

namespace {

// timeline.csb: over frames 0..60 "mover" goes from x 0 to 600 (and fades in over 0..30), the root turns
// 0..90 degrees, "frame" scales from (1,1) at 10 to (2,3) at 20, "frame/star" shows from frame 45 and
// "still" has one key.
class Timeline : public uitest::LayoutTest {
protected:
    // The root joins the scene before the action runs on it, so the director's steps reach the
    // timeline. A failed ASSERT here also keeps the test body from running, which is why the tests
    // use root and timeline without a null check. Running the action already starts playback; a
    // test that needs another range calls a goto afterwards.
    void SetUp() override {
        LayoutTest::SetUp();
        root = LayoutLoader::createNode("timeline.csb");
        ASSERT_NE(root, nullptr);
        scene->addChild(root);
        mover = root->getChildByName("mover");
        timeline = LayoutLoader::createTimeline("timeline.csb");
        ASSERT_NE(timeline, nullptr);
        // Set before the action runs, so that no pass ends uncounted. A test that sets its own
        // callback replaces this one and must do its own counting.
        timeline->setLastFrameCallFunc([this] { ++lastFrames; });
        root->runAction(timeline);
    }
    // The track is linear, 600 units over 60 frames, so x is ten times the frame: 150 at frame 15
    // and 155 at frame 15.5.
    float moverX() const { return mover->getPositionX(); }
    bool starVisible() const { return ui::findByPath(root, "frame/star")->isVisible(); }
    // A finished action leaves the node and the count drops to 0. This works only while a test
    // runs nothing else on the root.
    bool running() const { return root->getNumberOfRunningActions() == 1; }

    // Plain pointers that keep nothing alive. The tests read timeline only while its action is
    // still on the root; once it has finished they look at the nodes and the counter instead.
    Node* root = nullptr;
    Node* mover = nullptr;
    TimelineAction* timeline = nullptr;
    int lastFrames = 0;
};

// Adds up the steps: 5, then 15, 30 and 45 frames. At frame 30 the three kinds of state differ:
// "mover" is half way, its fade has just ended, and "frame" is past its last key at 20 and so
// holds (2,3).
TEST_F(Timeline, ShowsTheFrameOfTheTimePlayed) {
    timeline->gotoFrameAndPlay(0, false);
    EXPECT_EQ(timeline->getLastFrame(), 60);
    // The goto writes its start frame at once, so these values hold before any step is taken.
    EXPECT_EQ(moverX(), 0);
    EXPECT_EQ(mover->getOpacity(), 0);
    stepFrames(5);
    EXPECT_EQ(root->getChildByName("frame")->getScaleX(), 1);  // before its first key a track holds that key
    stepFrames(10);
    EXPECT_EQ(timeline->getCurrentFrame(), 15);
    EXPECT_NEAR(moverX(), 150, 1e-3);
    stepFrames(15);  // 0.5 s
    EXPECT_EQ(timeline->getCurrentFrame(), 30);
    EXPECT_NEAR(moverX(), 300, 1e-3);
    EXPECT_EQ(mover->getOpacity(), 255);
    // The turn is 90 degrees over 60 frames, so 1.5 a frame and 45 at frame 30.
    EXPECT_NEAR(root->getRotation(), 45, 1e-3);
    Node* frame = root->getChildByName("frame");
    EXPECT_EQ(frame->getScaleX(), 2);
    EXPECT_EQ(frame->getScaleY(), 3);
    EXPECT_FALSE(starVisible());
    stepFrames(15);
    EXPECT_TRUE(starVisible());
}

// Steps by fractions of a second to show that values come from the exact time, while
// getCurrentFrame gives the whole frame below it. Starting at 10 puts the first step on frame 15,
// the middle of the scale keys at 10 and 20.
TEST_F(Timeline, EasesAndInterpolatesBetweenWholeFrames) {
    timeline->gotoFrameAndPlay(10, false);
    director->step(5.0f / 60);
    Node* frame = root->getChildByName("frame");
    // The middle cannot tell this easing from a linear track, as both give 1.5; the check at frame
    // 16 below does.
    EXPECT_NEAR(frame->getScaleX(), 1.5f, 1e-5);  // half way, sine in-out
    EXPECT_NEAR(frame->getScaleY(), 2.0f, 1e-5);
    director->step(0.5f / 60);  // frame 15.5: between whole frames
    EXPECT_NEAR(moverX(), 155, 1e-3);
    EXPECT_EQ(timeline->getCurrentFrame(), 15);
    director->step(0.5f / 60);
    // The two half frames lead to frame 16, which is 0.6 of the way from 10 to 20. Sine in-out
    // turns 0.6 into 0.5 * (1 - cos(0.6 pi)), about 0.655, so the scale is about 1.655 where a
    // linear track would give 1.6.
    EXPECT_NEAR(frame->getScaleX(), 1 + 0.5f * (1 - std::cos(0.6f * 3.14159265f)), 1e-4);
}

// Half a second in a single step must land where 30 single frames do, so a slow frame does not
// slow the animation down.
TEST_F(Timeline, OneLongFrameReachesTheSameFrame) {
    timeline->gotoFrameAndPlay(0, false);
    director->step(0.5f);
    EXPECT_EQ(timeline->getCurrentFrame(), 30);
    EXPECT_NEAR(moverX(), 300, 1e-3);
}

// Pins the end to the 60th step: one step earlier there is no callback and the action still runs.
// The 30 steps after it prove that a finished timeline neither calls back again nor moves the
// node.
TEST_F(Timeline, PlayedOnceItStopsOnTheEndFrameAndIsDone) {
    timeline->gotoFrameAndPlay(0, false);
    stepFrames(59);
    EXPECT_EQ(lastFrames, 0);
    EXPECT_TRUE(running());
    stepFrames(1);
    EXPECT_EQ(lastFrames, 1);
    // Compared exactly, unlike the values between keys: the end frame shows the last key itself,
    // without rounding left over from summing the steps.
    EXPECT_EQ(moverX(), 600);
    EXPECT_EQ(root->getRotation(), 90);
    EXPECT_FALSE(running());
    stepFrames(30);
    EXPECT_EQ(lastFrames, 1);
    EXPECT_EQ(moverX(), 600);
}

TEST_F(Timeline, RunWithoutBeingToldItPlaysEverythingOnce) {
    stepFrames(60);
    EXPECT_EQ(moverX(), 600);
    EXPECT_EQ(lastFrames, 1);
    EXPECT_FALSE(running());
}

// The end of a pass and the start of the next fall on the same step: after 60 steps the frame is 0
// and x is 0, not 600. The next 90 steps make one more full pass and half of another, hence two
// callbacks and frame 30.
TEST_F(Timeline, LoopingItCallsBackOncePerPass) {
    timeline->gotoFrameAndPlay(0, true);
    stepFrames(60);
    EXPECT_EQ(lastFrames, 1);
    EXPECT_EQ(timeline->getCurrentFrame(), 0);
    EXPECT_NEAR(moverX(), 0, 1e-3);
    stepFrames(90);
    EXPECT_EQ(lastFrames, 2);
    EXPECT_EQ(timeline->getCurrentFrame(), 30);
    EXPECT_NEAR(moverX(), 300, 1e-3);
    EXPECT_TRUE(running());
    EXPECT_TRUE(timeline->isLoop());
}

// The range 10 to 20 makes a pass ten frames long, and wrapping goes back to 10, not to 0. After
// 10 steps x is 100 again; 15 more are a pass and a half, which gives frame 15 and x 150.
TEST_F(Timeline, LoopsAFrameRange) {
    timeline->gotoFrameAndPlay(10, 20, true);
    EXPECT_NEAR(moverX(), 100, 1e-3);  // the start frame shows at once
    EXPECT_EQ(timeline->getStartFrame(), 10);
    EXPECT_EQ(timeline->getEndFrame(), 20);
    stepFrames(5);
    EXPECT_NEAR(moverX(), 150, 1e-3);
    stepFrames(5);
    EXPECT_EQ(lastFrames, 1);
    EXPECT_NEAR(moverX(), 100, 1e-3);
    stepFrames(15);
    EXPECT_EQ(lastFrames, 2);
    EXPECT_NEAR(moverX(), 150, 1e-3);
    EXPECT_FALSE(starVisible());  // frame 45 is outside the range
}

// One step can cover many passes, and the callback runs for each up to a limit. Ten seconds are
// 600 frames, 20 passes of 30, ending exactly on a wrap at frame 0. A thousand seconds would be
// 2000 passes, so there the limit sets the count, and the loop goes on running.
TEST_F(Timeline, AStallPlaysEachPassItCoversUpToALimit) {
    timeline->gotoFrameAndPlay(0, 30, true);
    director->step(10.0f);  // 20 passes
    EXPECT_EQ(lastFrames, 20);
    EXPECT_EQ(timeline->getCurrentFrame(), 0);
    lastFrames = 0;
    director->step(1000.0f);
    EXPECT_EQ(lastFrames, TimelineAction::MAX_PASSES_PER_STEP);
    EXPECT_TRUE(running());
}

// A paused timeline stays on the node as a running action and only stops advancing, so resume can
// carry on from frame 45. The 15 frames left take it to 60, where it ends as usual.
TEST_F(Timeline, PausesOnAFrame) {
    timeline->gotoFrameAndPause(45);
    EXPECT_TRUE(starVisible());
    EXPECT_NEAR(moverX(), 450, 1e-3);
    stepFrames(30);
    EXPECT_NEAR(moverX(), 450, 1e-3);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_TRUE(running());
    EXPECT_EQ(lastFrames, 0);
    timeline->resume();
    stepFrames(15);
    EXPECT_EQ(moverX(), 600);
    EXPECT_EQ(lastFrames, 1);
}

// The test moves the node behind the timeline's back to see whether the track writes again. With
// one key the value stays (5,5), so neither the steps nor the wrap at frame 60 overwrite (9,9).
// Game code may therefore move such a node until the next goto.
TEST_F(Timeline, WritesATrackOnlyWhenItsValueChanges) {
    timeline->gotoFrameAndPlay(0, true);
    Node* still = root->getChildByName("still");
    EXPECT_EQ(still->getPosition(), Vec2(5, 5));
    still->setPosition(9, 9);
    stepFrames(90);  // across a loop
    EXPECT_EQ(still->getPosition(), Vec2(9, 9));
    timeline->gotoFrameAndPlay(0, true);  // a goto writes every track
    EXPECT_EQ(still->getPosition(), Vec2(5, 5));
}

// The callback runs in the middle of a step, so it must be able to change the action that called
// it. The first call restarts from 30 just when the timeline would be done, and it keeps running;
// the second, 30 frames later, takes the node out of the scene.
TEST_F(Timeline, TheCallbackMayReplayOrRemoveTheNode) {
    timeline->setLastFrameCallFunc([this] {
        if (++lastFrames == 2) root->removeFromParent();
        else timeline->gotoFrameAndPlay(30, false);
    });
    timeline->gotoFrameAndPlay(0, false);
    stepFrames(60);
    EXPECT_EQ(lastFrames, 1);
    EXPECT_NEAR(moverX(), 300, 1e-3);
    EXPECT_TRUE(running());
    // Removing the root from its parent may drop the last reference to it, so this one keeps it
    // valid for the getParent check.
    RefPtr<Node> keep(root);
    stepFrames(30);
    EXPECT_EQ(lastFrames, 2);
    EXPECT_EQ(root->getParent(), nullptr);
    stepFrames(30);
    EXPECT_EQ(lastFrames, 2);
}

TEST_F(Timeline, KeepsFramesWithinTheTimeline) {
    timeline->gotoFrameAndPlay(50, 99, true);
    EXPECT_EQ(timeline->getStartFrame(), 50);
    EXPECT_EQ(timeline->getEndFrame(), 60);
    EXPECT_EQ(linesWith("frames 50 to 99 asked for, the timeline has 0 to 60"), 1u);
    // The range is then empty, so the first step already ends the pass, with one callback, and the
    // action is done.
    timeline->gotoFrameAndPlay(40, 20, false);  // an end before the start: the start
    EXPECT_EQ(timeline->getEndFrame(), 40);
    stepFrames(1);
    EXPECT_EQ(lastFrames, 1);
    EXPECT_FALSE(running());
}

// The fixture's own timeline is stopped first, so that only the one in the sequence moves the
// nodes. That one has no callback; the CallFunc after it shows when the sequence moves on.
TEST_F(Timeline, PlaysInsideASequence) {
    root->stopAllActions();
    bool after = false;
    root->runAction(Sequence::create(LayoutLoader::createTimeline("timeline.csb"), CallFunc::create([&] { after = true; })));
    stepFrames(30);
    EXPECT_NEAR(moverX(), 300, 1e-3);
    EXPECT_FALSE(after);
    stepFrames(31);  // the sequence's float sum of 60 steps falls just short of 1 s
    EXPECT_EQ(moverX(), 600);
    EXPECT_TRUE(after);
}

using TimelineFile = uitest::LayoutTest;

// The layout has "a" but no "b" below it. The goto, the steps and the looping all come back to
// this track, yet the failed lookup may be logged once only, or a looping timeline would flood the
// log.
TEST_F(TimelineFile, ATrackWhoseNodeIsMissingIsLoggedOnce) {
    useFiles({{"gone.csb", R"({"root": {"children": [{"name": "a"}]},
        "timeline": {"tracks": [{"node": "a/b", "property": "rotation",
                                 "keys": [{"frame": 0, "value": 0}, {"frame": 10, "value": 90}]}]}})"}});
    Node* root = LayoutLoader::createNode("gone.csb");
    scene->addChild(root);
    TimelineAction* timeline = LayoutLoader::createTimeline("gone.csb");
    root->runAction(timeline);
    timeline->gotoFrameAndPlay(0, true);
    stepFrames(25);
    EXPECT_EQ(linesWith(R"(lookup "a/b")"), 1u);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(TimelineFile, AFileWithoutATimelineGivesAnEmptyOne) {
    TimelineAction* timeline = LayoutLoader::createTimeline("tree.csb");
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(timeline->getLastFrame(), 0);
    EXPECT_TRUE(timeline->getTimeline().tracks.empty());
    Node* root = LayoutLoader::createNode("tree.csb");
    scene->addChild(root);
    int lastFrames = 0;
    timeline->setLastFrameCallFunc([&] { ++lastFrames; });
    root->runAction(timeline);
    timeline->gotoFrameAndPlay(0, true);
    stepFrames(3);
    EXPECT_EQ(lastFrames, 3);  // a zero-length loop ends once a frame
    EXPECT_TRUE(log.lines.empty());
}

// One faulty timeline and what should come of it. The expected line is a part of the logged text,
// so a case gives only as much as tells its problem apart.
struct BadTimeline {
    const char* timeline;  // the "timeline" member
    const char* line;      // what the one log line says
    size_t tracks;         // tracks kept
};

// Each case has a single fault, so exactly one line is expected. The tracks column shows how far
// the damage goes: a fault in the track itself drops the track, while a bad key or an unknown
// member leaves it in place. With "bounce" the track has just one key and still survives, so only
// the easing is ignored, not the key.
TEST_F(TimelineFile, AProblemInATimelineIsReportedAndLeftOut) {
    const char* keys = R"("keys": [{"frame": 0, "value": 1}, {"frame": 5, "value": 2}])";
    // A named string because the table below keeps a bare pointer into it. The track in it is
    // sound, so the extra member is the only fault and the track is kept.
    std::string extraMember = std::string(R"({"tracks": [{"node": "", "property": "rotation", )") + keys +
                              R"(}], "fps": 30})";
    const BadTimeline cases[] = {
        {"[]", "timeline: should be an object", 0},
        {R"({"tracks": {}})", R"(timeline: "tracks" should be an array)", 0},
        {R"({"tracks": [3]})", "timeline.tracks[0]: a track should be an object", 0},
        {R"({"endFrame": -2, "tracks": []})", R"("endFrame" should not be negative)", 0},
        {R"({"endFrame": "9"})", R"("endFrame" should be an integer)", 0},
        {R"({"tracks": [{"property": "rotation", "keys": [{"frame": 0, "value": 1}]}]})",
         R"(timeline.tracks[0]: "node" is required)", 0},
        {R"({"tracks": [{"node": 4, "property": "rotation", "keys": [{"frame": 0, "value": 1}]}]})",
         R"("node" should be a string)", 0},
        {R"({"tracks": [{"node": "", "property": "colour", "keys": []}]})", R"("property" should be one of "position", "scale", "rotation", "opacity", "visible", "image", "spriteFrame"; ignored)", 0},
        {R"({"tracks": [{"node": "", "keys": []}]})", R"("property" is required)", 0},
        {R"({"tracks": [{"node": "", "property": "rotation"}]})", R"("keys" is required)", 0},
        {R"({"tracks": [{"node": "", "property": "rotation", "keys": []}]})", "a track without keys", 0},
        {R"({"tracks": [{"node": "", "property": "rotation", "keys": [{"frame": 0, "value": 1}, 7]}]})",
         "timeline.tracks[0].keys[1]: a key should be an object", 1},
        {R"({"tracks": [{"node": "", "property": "rotation", "keys": [{"frame": 0, "value": 1}, {"value": 2}]}]})",
         R"(timeline.tracks[0].keys[1]: "frame" is required)", 1},
        {R"({"tracks": [{"node": "", "property": "rotation", "keys": [{"frame": -1, "value": 1}, {"frame": 2, "value": 2}]}]})",
         R"(keys[0]: "frame" should not be negative)", 1},
        {R"({"tracks": [{"node": "", "property": "rotation", "keys": [{"frame": 0}, {"frame": 2, "value": 2}]}]})",
         R"(keys[0]: "value" is required)", 1},
        {R"({"tracks": [{"node": "", "property": "position", "keys": [{"frame": 0, "value": 3}, {"frame": 2, "value": [1, 2]}]}]})",
         R"(keys[0]: "value" should be [x, y])", 1},
        {R"({"tracks": [{"node": "", "property": "visible", "keys": [{"frame": 0, "value": "no"}, {"frame": 2, "value": true}]}]})",
         R"("value" should be true or false)", 1},
        {R"({"tracks": [{"node": "", "property": "opacity", "keys": [{"frame": 0, "value": 256}, {"frame": 2, "value": 0}]}]})",
         R"("value" should be an integer from 0 to 255)", 1},
        {R"({"tracks": [{"node": "", "property": "rotation", "keys": [{"frame": 0, "value": 1, "ease": "bounce"}]}]})",
         R"("ease" should be one of "linear", "in", "out", "inOut"; ignored)", 1},
        {R"({"tracks": [{"node": "", "property": "rotation", "keys": [{"frame": 0, "value": 1, "when": 2}]}]})",
         R"("when" is not a known member)", 1},
        {extraMember.c_str(), R"(timeline: "fps" is not a known member)", 1},
    };
    for (const BadTimeline& bad : cases) {
        SCOPED_TRACE(bad.timeline);
        useFiles({{"bad.csb", std::string(R"({"root": {}, "timeline": )") + bad.timeline + "}"}});
        // Cleared after the file is written and before loading, so that lines[0] belongs to this
        // case.
        log.lines.clear();
        TimelineAction* timeline = LayoutLoader::createTimeline("bad.csb");
        ASSERT_NE(timeline, nullptr);
        EXPECT_EQ(timeline->getTimeline().tracks.size(), bad.tracks);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("layout \"bad.csb\": "), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(bad.line), std::string::npos) << log.lines[0];
    }
}

}  // namespace
