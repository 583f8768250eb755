/*
 * Feeds touches and keys straight into the director's event dispatcher and checks which listeners
 * hear them and in what order. The fixture starts each test with a new director and a running
 * scene; its helpers attach listeners that add a line to a shared record. takeCalls hands that
 * record over and empties it, so each expectation covers only the events since the last one. The
 * tests go through ordering, claiming and swallowing, the life of nodes and listeners, and changes
 * made by handlers during a dispatch.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Director.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/EventListenerKeyboard.h"
#include "platform/runtime/EventListenerTouch.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Key = EventKeyboard::KeyCode;

static_assert(static_cast<int>(Key::KEY_BACK) == 6, "the game tests key code 6 as the back key");
static_assert(Key::KEY_ESCAPE == Key::KEY_BACK, "the desktop's Escape is the back key");

namespace {

// A running scene, one frame in, and a record of which handler ran.
class EventDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The director is a singleton. Destroying it first drops whatever an earlier test in the
        // process left behind, listeners included.
        Director::destroyInstance();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        // The scene must be running before a test sends events, as listeners on its nodes are
        // silent otherwise.
        Director::getInstance()->step(1.0f / 60);
        ASSERT_TRUE(scene->isRunning());
    }
    void TearDown() override { Director::destroyInstance(); }

    // Looked up on each call, because every test has a director of its own.
    static EventDispatcher& events() { return *Director::getInstance()->getEventDispatcher(); }

    // The returned pointer does not own the node. A test that detaches the node and uses it again
    // needs a RefPtr.
    Node* child(Node* parent, int z, const std::string& name) {
        Node* node = Node::create();
        node->setName(name);
        parent->addChild(node, z);
        return node;
    }

    // Records "<name> <phase>" for every call.
    EventListenerTouchOneByOne* touchListener(const std::string& name, bool claim = true, bool swallow = false) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        // The name and the answer are copied into the callback, which lives longer than this call.
        // The answer decides whether the listener claims the touch and so hears its later phases.
        listener->onTouchBegan = [this, name, claim](Touch*, Event*) {
            calls.push_back(name + " began");
            return claim;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { calls.push_back(name + " moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { calls.push_back(name + " ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { calls.push_back(name + " cancelled"); };
        return listener;
    }
    EventListenerTouchOneByOne* listenOn(Node* node, const std::string& name, bool claim = true,
                                         bool swallow = false) {
        auto* listener = touchListener(name, claim, swallow);
        // Priority comes from the node's place in the tree, not from the order of these calls;
        // that order matters only between listeners on one node.
        events().addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }
    EventListenerTouchAllAtOnce* listenToAll(Node* node, const std::string& name) {
        auto* listener = EventListenerTouchAllAtOnce::create();
        // Builds one callback for each phase. The line ends in the number of touches passed, such
        // as "all moved x1". phase points to a string literal, so the stored callbacks can keep
        // it.
        auto record = [this, name](const char* phase) {
            return [this, name, phase](const std::vector<Touch*>& touches, Event*) {
                calls.push_back(name + " " + phase + " x" + std::to_string(touches.size()));
            };
        };
        listener->onTouchesBegan = record("began");
        listener->onTouchesMoved = record("moved");
        listener->onTouchesEnded = record("ended");
        listener->onTouchesCancelled = record("cancelled");
        events().addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }
    EventListenerKeyboard* keysOn(Node* node, const std::string& name) {
        auto* listener = EventListenerKeyboard::create();
        // The key is recorded by its number, so the back key reads "pressed 6".
        listener->onKeyPressed = [this, name](Key key, Event*) {
            calls.push_back(name + " pressed " + std::to_string(static_cast<int>(key)));
        };
        listener->onKeyReleased = [this, name](Key key, Event*) {
            calls.push_back(name + " released " + std::to_string(static_cast<int>(key)));
        };
        events().addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }
    // Sends a whole touch, down and up, so no finger stays down to affect the next event.
    void tap(int id = 0, Vec2 at = {10, 10}) {
        events().dispatchTouchBegan(id, at);
        events().dispatchTouchEnded(id, at);
    }
    // Drains the pool, as a frame does.
    static void settle() { Director::getInstance()->step(1.0f / 60); }
    // Returns the lines so far and leaves an empty record for the next check.
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    Scene* scene = nullptr;
    std::vector<std::string> calls;
};

TEST_F(EventDispatcherTest, SceneGraphListenersRunFrontMostFirstByZThenInsertion) {
    // A negative z draws a child before its parent, which puts the parent in front of it when
    // events are handed out.
    Node* back = child(scene, -1, "back");
    Node* a = child(scene, 0, "a");
    Node* a1 = child(a, 0, "a1");
    Node* a2 = child(a, -1, "a2");
    Node* b = child(scene, 0, "b");
    Node* top = child(scene, 1, "top");
    // Draw order: back, scene, a2, a, a1, b, top. Registration order is deliberately different.
    for (Node* node : {a, top, back, a2, b, a1, static_cast<Node*>(scene)})
        listenOn(node, node == scene ? "scene" : node->getName(), false);
    listenOn(top, "top2", false);  // same node: registration order

    // No listener claims the touch, so each is asked and the record shows the complete order: the
    // draw order reversed.
    events().dispatchTouchBegan(0, {1, 1});
    EXPECT_THAT(takeCalls(), ElementsAre("top began", "top2 began", "b began", "a1 began", "a began", "a2 began",
                                         "scene began", "back began"));

    // The order is the tree's at the time of the event.
    a->setLocalZOrder(5);
    // Finger 0 is still down; another id makes this a new touch instead of a repeated one.
    events().dispatchTouchBegan(1, {1, 1});
    EXPECT_THAT(takeCalls(), ElementsAre("a1 began", "a began", "a2 began", "top began", "top2 began", "b began",
                                         "scene began", "back began"));
}

TEST_F(EventDispatcherTest, FixedPrioritiesSurroundTheSceneGraph) {
    Node* node = child(scene, 0, "node");
    std::vector<Node*> targets;
    auto fixed = [&](int priority) {
        auto* listener = touchListener("p" + std::to_string(priority), false);
        // The recording callback is copied before it is replaced, so that the new one can note the
        // target and then still call it.
        auto began = listener->onTouchBegan;
        listener->onTouchBegan = [&targets, began](Touch* t, Event* e) {
            // A listener with a fixed priority belongs to no node, so its event has a null target.
            targets.push_back(e->getCurrentTarget());
            return began(t, e);
        };
        events().addEventListenerWithFixedPriority(listener, priority);
        return listener;
    };
    // The priorities are added out of order on purpose. Lower numbers run first, with negative
    // ones ahead of the scene graph and positive ones after it.
    fixed(3);
    fixed(-5);
    auto* graph = listenOn(node, "node", false);
    auto began = graph->onTouchBegan;
    graph->onTouchBegan = [&targets, began](Touch* t, Event* e) {
        targets.push_back(e->getCurrentTarget());
        return began(t, e);
    };
    fixed(1);
    fixed(-10);
    EventListenerTouchOneByOne* zero = fixed(0);  // the scene graph's place: refused
    // The refused listener also leaves no "p0 began" line in the record below.
    EXPECT_FALSE(zero->isRegistered());

    events().dispatchTouchBegan(0, {1, 1});
    EXPECT_THAT(takeCalls(), ElementsAre("p-10 began", "p-5 began", "node began", "p1 began", "p3 began"));
    EXPECT_THAT(targets, ElementsAre(nullptr, nullptr, node, nullptr, nullptr));
}

TEST_F(EventDispatcherTest, OnlyAClaimingSwallowerStopsATouch) {
    struct Case {
        bool frontClaims, frontSwallows;
        std::vector<std::string> expected;
    };
    // Swallowing counts only together with a claim. In the last case front asks to swallow but
    // declines the touch, so the others hear everything and front gets nothing after its began.
    const Case cases[] = {
        {true, true, {"front began", "front moved", "front ended"}},
        {true, false,
         {"front began", "back began", "all began x1", "front moved", "back moved", "all moved x1", "front ended",
          "back ended", "all ended x1"}},
        {false, true, {"front began", "back began", "all began x1", "back moved", "all moved x1", "back ended",
                       "all ended x1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "claims " << c.frontClaims << ", swallows " << c.frontSwallows);
        // Removing the children ends the listeners of the previous case; otherwise they would add
        // lines to this one.
        scene->removeAllChildren();
        // The z values put front ahead of back, and back ahead of the listener for all touches.
        listenToAll(child(scene, 0, "all"), "all");
        listenOn(child(scene, 1, "back"), "back");
        listenOn(child(scene, 2, "front"), "front", c.frontClaims, c.frontSwallows);
        events().dispatchTouchBegan(0, {5, 5});
        events().dispatchTouchMoved(0, {6, 6});
        events().dispatchTouchEnded(0, {6, 6});
        EXPECT_EQ(takeCalls(), c.expected);
    }
}

TEST_F(EventDispatcherTest, AClaimedTouchGoesToItsClaimantsOnly) {
    // Two fingers: each listener claims one of them.
    std::vector<Vec2> seen;  // location, previous, start and delta of finger 0 on its move
    auto* left = listenOn(child(scene, 1, "left"), "left");
    // Replaces the recording callback with one that also notes the finger and claims only finger
    // 0. right does the same for finger 1.
    left->onTouchBegan = [this](Touch* t, Event*) {
        calls.push_back("left began " + std::to_string(t->getId()));
        return t->getId() == 0;
    };
    left->onTouchMoved = [&](Touch* t, Event* e) {
        calls.push_back("left moved " + std::to_string(t->getId()));
        // Kept for the check after the dispatch. At the first move the previous location and the
        // start are still the same point.
        seen = {t->getLocation(), t->getPreviousLocation(), t->getStartLocation(), t->getDelta()};
        // The event carries both moving fingers, although this handler is called for the claimed
        // one alone.
        EXPECT_EQ(static_cast<EventTouch*>(e)->getTouches().size(), 2u);
    };
    auto* right = listenOn(child(scene, 0, "right"), "right");
    right->onTouchBegan = [this](Touch* t, Event*) {
        calls.push_back("right began " + std::to_string(t->getId()));
        return t->getId() == 1;
    };
    right->onTouchMoved = [this](Touch* t, Event*) { calls.push_back("right moved " + std::to_string(t->getId())); };
    // No real count reaches 99 here, so the value would show that the end handler never ran.
    size_t downDuringEnd = 99;
    left->onTouchEnded = [&](Touch* t, Event*) {
        calls.push_back("left ended " + std::to_string(t->getId()));
        downDuringEnd = events().getTouchesDown().size();
    };

    using P = EventDispatcher::TouchPoint;
    // Both fingers arrive in one event but are offered one after the other. Neither listener
    // swallows, so each is asked about both.
    events().dispatchTouches(EventTouch::EventCode::BEGAN, {P{0, {10, 10}}, P{1, {500, 10}}});
    ASSERT_EQ(events().getTouchesDown().size(), 2u);
    EXPECT_EQ(events().getTouchesDown()[0]->getId(), 0);
    events().dispatchTouches(EventTouch::EventCode::MOVED, {P{0, {20, 15}}, P{1, {480, 10}}});
    events().dispatchTouchEnded(0, {20, 15});
    EXPECT_THAT(takeCalls(), ElementsAre("left began 0", "right began 0", "left began 1", "right began 1",
                                         "left moved 0", "right moved 1", "left ended 0"));
    // The delta is the location less the previous one: (20 - 10, 15 - 10) = (10, 5).
    EXPECT_THAT(seen, ElementsAre(Vec2(20, 15), Vec2(10, 10), Vec2(10, 10), Vec2(10, 5)));
    EXPECT_EQ(downDuringEnd, 1u);  // the ending finger is no longer down
    ASSERT_EQ(events().getTouchesDown().size(), 1u);
    EXPECT_EQ(events().getTouchesDown()[0]->getId(), 1);

    // A finger that is not down has nothing to report.
    events().dispatchTouchMoved(7, {1, 1});
    events().dispatchTouchEnded(0, {1, 1});
    EXPECT_THAT(takeCalls(), IsEmpty());

    // Finger 1 reported down again: its lost lift is made up for with a cancel first.
    events().dispatchTouchBegan(1, {400, 10});
    EXPECT_THAT(takeCalls(), ElementsAre("right cancelled", "left began 1", "right began 1"));
    // The repeated finger replaces the earlier one and is not counted twice.
    EXPECT_EQ(events().getTouchesDown().size(), 1u);
}

TEST_F(EventDispatcherTest, ListenersHearOnlyWhileTheirNodeRunsInTheRunningScene) {
    // The reference keeps the node alive while it is outside the tree.
    RefPtr<Node> node(child(scene, 0, "node"));
    listenOn(node.get(), "touch");
    keysOn(node.get(), "keys");
    // Sends one tap and one key release, so a listening node gives three lines and a silent one
    // none.
    auto heard = [&] {
        tap();
        events().dispatchKey(Key::KEY_BACK, false);
        return takeCalls();
    };
    EXPECT_THAT(heard(), ElementsAre("touch began", "touch ended", "keys released 6"));

    node->removeFromParentAndCleanup(false);  // detached, listeners kept
    EXPECT_THAT(heard(), IsEmpty());
    scene->addChild(node.get());
    EXPECT_THAT(heard(), ElementsAre("touch began", "touch ended", "keys released 6"));

    // Pausing silences the node's listeners without removing them; resume alone brings them back.
    node->pause();
    EXPECT_THAT(heard(), IsEmpty());
    node->resume();
    EXPECT_EQ(heard().size(), 3u);

    // Registered before its node is in the scene: silent until the node enters.
    RefPtr<Node> later(Node::create());
    keysOn(later.get(), "later");
    // later is registered but its node is in no scene yet, so only the first node's listener
    // answers.
    events().dispatchKey(Key::KEY_A, true);
    EXPECT_THAT(takeCalls(), ElementsAre("keys pressed 40"));
    // With z 1 the new node is in front, so its line comes first.
    scene->addChild(later.get(), 1);
    events().dispatchKey(Key::KEY_A, true);
    EXPECT_THAT(takeCalls(), ElementsAre("later pressed 40", "keys pressed 40"));

    // Running, but in a scene that is not the running one.
    Scene* other = Scene::create();
    RefPtr<Node> elsewhere(child(other, 0, "elsewhere"));
    keysOn(elsewhere.get(), "elsewhere");
    // Entering the scene by hand makes its nodes run while the director keeps its own scene.
    // Running is therefore not enough to be heard.
    other->onEnter();
    events().dispatchKey(Key::KEY_B, true);
    EXPECT_THAT(takeCalls(), ElementsAre("later pressed 41", "keys pressed 41"));
    // Undoes the onEnter above before the scene goes.
    other->onExit();
}

TEST_F(EventDispatcherTest, ADisabledListenerIsSkippedUntilEnabled) {
    auto* listener = keysOn(child(scene, 0, "node"), "keys");
    // Disabling leaves the registration in place, so enabling is enough and nothing is added
    // again.
    listener->setEnabled(false);
    events().dispatchKey(Key::KEY_BACK, true);
    EXPECT_THAT(takeCalls(), IsEmpty());
    listener->setEnabled(true);
    events().dispatchKey(Key::KEY_BACK, true);
    EXPECT_THAT(takeCalls(), ElementsAre("keys pressed 6"));
}

TEST_F(EventDispatcherTest, CleanupAndRemovalEndListenersForGood) {
    RefPtr<Node> cleaned(child(scene, 0, "cleaned"));
    // Holding the listeners allows isRegistered to be asked after the dispatcher has let them go.
    RefPtr<EventListener> onCleaned(listenOn(cleaned.get(), "cleaned"));
    Node* targeted = child(scene, 0, "targeted");
    RefPtr<EventListener> onTargeted(keysOn(targeted, "targeted"));
    RefPtr<EventListener> removed(keysOn(targeted, "removed"));
    Node* kept = child(scene, 0, "kept");
    keysOn(kept, "kept");

    // Unlike a removal without cleanup, this one ends the node's listeners for good. Putting the
    // node back must not revive them.
    cleaned->removeFromParent();
    scene->addChild(cleaned.get());
    events().removeEventListener(removed.get());
    events().removeEventListener(removed.get());  // twice: a no-op
    // The only touch listener was on the cleaned node, so the tap leaves no line.
    tap();
    events().dispatchKey(Key::KEY_BACK, false);
    // kept was added after targeted at the same z, so it is in front and comes first.
    EXPECT_THAT(takeCalls(), ElementsAre("kept released 6", "targeted released 6"));
    EXPECT_FALSE(onCleaned->isRegistered());
    EXPECT_FALSE(removed->isRegistered());

    // Acts on the listeners of this node only; the one on kept goes with its node's cleanup below.
    events().removeEventListenersForTarget(targeted);
    EXPECT_FALSE(onTargeted->isRegistered());
    kept->removeFromParent();  // with cleanup: its listener goes
    events().dispatchKey(Key::KEY_BACK, false);
    EXPECT_THAT(takeCalls(), IsEmpty());

    // A removed listener may be registered again.
    events().addEventListenerWithSceneGraphPriority(removed.get(), targeted);
    events().dispatchKey(Key::KEY_BACK, false);
    EXPECT_THAT(takeCalls(), ElementsAre("removed released 6"));
    // The node stays in the scene, so silence afterwards is due to the dispatcher alone.
    events().removeAllEventListeners();
    events().dispatchKey(Key::KEY_BACK, false);
    EXPECT_THAT(takeCalls(), IsEmpty());
}

// Under the sanitizers these catch any use of a freed node, listener or callback.
TEST_F(EventDispatcherTest, AHandlerMayRemoveItsOwnNodeListenerOrScreen) {
    // behind lies under the popup and shows when a touch gets past it.
    Node* behind = child(scene, 0, "behind");
    listenOn(behind, "behind");
    Node* popup = child(scene, 1, "popup");
    Node* button = child(popup, 0, "button");
    // The button closes its popup when pressed, then still reads itself and its captures.
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    std::string label = "button";
    // The label is a copy inside the callback, and it is read after the callback has been
    // replaced. The dispatcher must therefore keep the running callback alive until it returns.
    // The listener is captured as a plain pointer, so it does not own itself.
    listener->onTouchBegan = [this, listener, label](Touch*, Event* event) {
        Node* self = event->getCurrentTarget();
        // Takes the popup out of the tree, and the button with it. Both must stay usable until
        // this handler is done.
        self->getParent()->removeFromParent();
        listener->onTouchBegan = nullptr;  // replaces its own callback while it runs
        // Reads the node after its removal: it still has its name but no longer runs, hence
        // "button button 0".
        calls.push_back(label + " " + self->getName() + " " + std::to_string(self->isRunning()));
        return true;
    };
    events().addEventListenerWithSceneGraphPriority(listener, button);
    settle();  // the tree and the dispatcher are now the only owners
    tap();
    // The swallowed touch stays consumed even though its claimant is gone.
    EXPECT_THAT(takeCalls(), ElementsAre("button button 0"));
    // With the popup gone, the next tap reaches the node behind it.
    tap();
    EXPECT_THAT(takeCalls(), ElementsAre("behind began", "behind ended"));

    // A front handler clearing the screen: the listeners behind it are not called.
    auto* clearer = listenOn(child(scene, 2, "clearer"), "clearer", false);
    // Clears its own node along with the others and then still writes to the record through its
    // capture. It declines the touch, so only the cleanup keeps behind from being called.
    clearer->onTouchBegan = [this](Touch*, Event*) {
        scene->removeAllChildren();
        calls.push_back("cleared");
        return false;
    };
    settle();
    tap();
    EXPECT_THAT(takeCalls(), ElementsAre("cleared"));
    EXPECT_EQ(scene->getChildrenCount(), 0u);

    // A claimant whose node goes while its touch is down hears nothing more.
    Node* dragged = child(scene, 0, "dragged");
    listenOn(dragged, "dragged");
    // The touch is claimed and held here, so the move and the lift would normally go to this
    // listener.
    events().dispatchTouchBegan(0, {1, 1});
    dragged->removeFromParent();
    events().dispatchTouchMoved(0, {2, 2});
    events().dispatchTouchEnded(0, {2, 2});
    // Removal does not bring a cancel either: the began line is the last one.
    EXPECT_THAT(takeCalls(), ElementsAre("dragged began"));
}

TEST_F(EventDispatcherTest, KeysReachALayerOnlyWhileItRuns) {
    Layer* layer = Layer::create();
    keysOn(layer, "layer");
    // The layer is in no scene yet, so its listener is registered but silent.
    events().dispatchKey(Key::KEY_BACK, false);
    EXPECT_THAT(takeCalls(), IsEmpty());
    scene->addChild(layer);
    events().dispatchKey(Key::KEY_BACK, true);
    events().dispatchKey(Key::KEY_BACK, false);
    EXPECT_THAT(takeCalls(), ElementsAre("layer pressed 6", "layer released 6"));

    // A new screen: the old one is cleaned up and its listener goes.
    Director::getInstance()->replaceScene(Scene::create());
    Director::getInstance()->step(1.0f / 60);
    events().dispatchKey(Key::KEY_BACK, false);
    EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(EventDispatcherTest, ListenersAddedOrRemovedDuringDispatchWaitForTheNextEvent) {
    Node* node = child(scene, 0, "node");
    // It declines the touch, so the listeners behind it would be asked next.
    auto* first = listenOn(child(scene, 2, "first"), "first", false);
    auto* victim = keysOn(child(scene, 0, "victim"), "victim");
    auto* lastTouch = listenToAll(child(scene, -1, "last"), "last");
    auto* keys = keysOn(child(scene, 1, "keys"), "keys");
    // Set only by the key handler, which runs after the touch handler, so each of the two makes
    // its changes exactly once.
    bool changed = false;
    // On the first event each handler adds a front-most listener and removes one behind it.
    first->onTouchBegan = [&](Touch*, Event*) {
        calls.push_back("first began");
        if (!changed) {
            listenOn(child(scene, 9, "added"), "added", false);
            listenToAll(node, "added all");
            // A removal acts at once: last comes later in this same event and is already silent.
            // victim goes the same way in the key handler.
            events().removeEventListener(lastTouch);
        }
        return false;
    };
    keys->onKeyPressed = [&](Key, Event*) {
        calls.push_back("keys pressed");
        // The added listener sits in front at z 9, but the event under way does not go back for
        // it.
        if (!changed) {
            keysOn(child(scene, 9, "added keys"), "added keys");
            events().removeEventListener(victim);
        }
        changed = true;
    };

    events().dispatchTouchBegan(0, {1, 1});
    events().dispatchKey(Key::KEY_SPACE, true);
    // Neither the added nor the removed listeners appear; only the two handlers that made the
    // changes were called.
    EXPECT_THAT(takeCalls(), ElementsAre("first began", "keys pressed"));
    // Now the additions are heard. "added all" reports x1, since the event holds only the new
    // finger although finger 0 is still down.
    events().dispatchTouchBegan(1, {1, 1});
    events().dispatchKey(Key::KEY_SPACE, true);
    EXPECT_THAT(takeCalls(), ElementsAre("added began", "first began", "added all began x1", "added keys pressed 5",
                                         "keys pressed"));
}

TEST_F(EventDispatcherTest, RefusesWhatWouldNeverRun) {
    Node* node = child(scene, 0, "node");
    auto* silent = EventListenerKeyboard::create();  // no callback
    events().addEventListenerWithSceneGraphPriority(silent, node);
    // A listener without callbacks could never do anything, so it is not registered at all.
    EXPECT_FALSE(silent->isRegistered());
    auto* keys = keysOn(node, "keys");
    // Both repeats are ignored, the one with a fixed priority too. The single line expected at the
    // end shows that the listener is not called twice.
    events().addEventListenerWithSceneGraphPriority(keys, node);  // already registered
    events().addEventListenerWithFixedPriority(keys, 1);
    // A missing node or a missing listener is turned down quietly and must not stop later events.
    events().addEventListenerWithSceneGraphPriority(EventListenerKeyboard::create(), nullptr);
    events().addEventListenerWithSceneGraphPriority(nullptr, node);
    events().dispatchKey(Key::KEY_BACK, false);
    EXPECT_THAT(takeCalls(), ElementsAre("keys released 6"));
}

// Tearing the director down releases every listener, and with them whatever their callbacks hold.
TEST(EventDispatcherTeardown, DestroyingTheDirectorReleasesListenersAndWhatTheyHold) {
    // Counts its living instances through a reference, so the counter has to outlive the nodes; it
    // is declared outside the block for that reason.
    struct Counted : Node {
        explicit Counted(int& alive) : alive_(alive) { ++alive_; }
        ~Counted() override { --alive_; }
        int& alive_;
    };
    Director::destroyInstance();
    int alive = 0;
    {
        // When the block ends this reference goes, and the node lives on only through the copies
        // held by the two callbacks.
        RefPtr<Node> held(new Counted(alive));
        held->release();  // RefPtr owns it
        auto* listener = EventListenerKeyboard::create();
        // Captures the RefPtr by value, so the callback itself becomes an owner of the node.
        listener->onKeyReleased = [held](Key, Event*) {};
        Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
        auto* bound = EventListenerKeyboard::create();
        bound->onKeyReleased = [held](Key, Event*) {};
        // The node is the listener's target and is owned by its callback as well. It never joins a
        // scene, so no cleanup of a tree would end this listener.
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(bound, held.get());
    }
    // Still alive, which proves that the callbacks hold the node and that the check after the
    // teardown means something.
    EXPECT_EQ(alive, 1);
    // The dispatcher goes with the director and must release both listeners, the fixed one and the
    // one bound to a node; either one left over would keep the count at 1.
    Director::destroyInstance();
    EXPECT_EQ(alive, 0);
}

}  // namespace
