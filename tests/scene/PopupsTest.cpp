/*
 * Opens, replaces and closes popups in the scene's two slots and checks what each close brings
 * with it. A popup goes into the first free slot or into a named one, and closePopup takes the
 * second slot before the first. Closing the second slot also refreshes the draw price and stops
 * the attack countdown, while closing the first does neither. Time moves only when a test steps
 * the director, so the pop-in has to be stepped through before a button is tapped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/ui/FindByPath.h"
#include "platform/ui/Widget.h"
#include "scene/SceneKeys.h"
#include "tests/scene/SceneTestSupport.h"

namespace {

using Slot = HelloWorldScene::PopupSlot;
using Place = HelloWorldScene::PopupPlace;

class PopupsTest : public scenetest::SceneTest {
protected:
    // Opens a new popup the way the builders do.
    engine::Node* open(const std::string& name, Place place = Place::FirstFree) {
        engine::Node* popup = makePopup(name);
        // A refused popup comes back as nullptr, so a test can tell a full pair of slots from an
        // opened popup.
        return world->openPopup(popup, place) ? popup : nullptr;
    }
    // Turns seconds into whole frames of 0.05 s. The added half rounds to the nearest count, so a
    // quotient just under a whole number loses no frame: 0.2 s gives 4 steps. Anything under 0.025
    // s gives none.
    void advance(float seconds) { stepFrames(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f); }
    // Began and ended come at the same point with no frame between them, so whatever the click
    // does happens before this returns.
    void tapCentre() {
        const engine::Vec2 centre(kWidth / 2, kHeight / 2);
        director->getEventDispatcher()->dispatchTouchBegan(1, centre);
        director->getEventDispatcher()->dispatchTouchEnded(1, centre);
    }
};

TEST_F(PopupsTest, PopupsFillTheFirstThenTheSecondSlotAndCloseTopFirst) {
    engine::Node* first = open("first");
    engine::Node* second = open("second");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(world->popupFirst, first);
    EXPECT_EQ(world->popupSecond, second);
    EXPECT_EQ(first->getLocalZOrder(), HelloWorldScene::POPUP_Z_ORDER);
    EXPECT_TRUE(isChildOfWorld(second));
    EXPECT_FALSE(world->isPopupAvailable());

    world->closePopup();  // the second slot only, with the draw price refreshed
    EXPECT_EQ(world->popupSecond, nullptr);
    EXPECT_EQ(world->popupFirst, first);
    EXPECT_TRUE(isChildOfWorld(first));
    EXPECT_EQ(world->calls, std::vector<std::string>{"draw price"});
    EXPECT_TRUE(world->isPopupAvailable());

    world->closePopup();
    EXPECT_EQ(world->popupFirst, nullptr);
    EXPECT_EQ(world->calls.size(), 1u);  // closing the first slot refreshes nothing

    const size_t children = world->getChildrenCount();
    world->closePopup();  // nothing open: nothing happens
    EXPECT_EQ(world->getChildrenCount(), children);
    EXPECT_EQ(world->calls.size(), 1u);
}

TEST_F(PopupsTest, ARefusedPopupAddsNothing) {
    open("first");
    open("second");
    // No parent takes over a refused popup, so this reference keeps it alive for the getParent
    // check below.
    engine::RefPtr<engine::Node> third(makePopup("third"));
    EXPECT_FALSE(world->setAsPopup(third.get()));
    EXPECT_FALSE(world->openPopup(third.get(), Place::FirstFree));
    EXPECT_EQ(third->getParent(), nullptr);
    EXPECT_EQ(world->popupFirst->getName(), "first");
    EXPECT_EQ(world->popupSecond->getName(), "second");
    EXPECT_TRUE(logged("both popup slots are open"));
}

TEST_F(PopupsTest, OpeningIntoAnOccupiedSlotClosesTheOldPopupFirst) {
    engine::Node* first = open("first", Place::First);
    open("second", Place::Second);
    // A named place behaves differently from FirstFree, which refuses when both slots are taken:
    // it closes the popup in that slot and then opens the new one.
    engine::Node* replacement = open("replacement", Place::Second);
    EXPECT_EQ(world->popupSecond, replacement);
    EXPECT_EQ(world->getChildByName("second"), nullptr);  // gone from the screen, not left behind
    EXPECT_EQ(world->calls, std::vector<std::string>{"draw price"});  // the second slot's side effects
    EXPECT_TRUE(logged("popup slot second taken while open"));

    engine::Node* newFirst = open("new first", Place::First);
    EXPECT_EQ(world->popupFirst, newFirst);
    EXPECT_EQ(world->getChildByName("first"), nullptr);
    // Only the addresses are compared, as the old popup may be gone. They cannot coincide, because
    // the new popup is built before openPopup closes the old one.
    EXPECT_NE(first, newFirst);
    EXPECT_EQ(world->popupSecond, replacement);
    EXPECT_TRUE(logged("popup slot first taken while open"));

    // Every popup on screen can still be closed.
    world->closePopup();
    world->closePopup();
    EXPECT_EQ(world->getChildByName("replacement"), nullptr);
    EXPECT_EQ(world->getChildByName("new first"), nullptr);
}

TEST_F(PopupsTest, ABuilderThatClosesFirstWithTwoOpenRetakesTheSecondSlot) {
    engine::Node* first = open("first");
    open("second");
    world->closePopup();
    // The close has freed only the second slot, so FirstFree finds the first one taken and lands
    // here again.
    engine::Node* next = open("next");
    EXPECT_EQ(world->popupFirst, first);
    EXPECT_EQ(world->popupSecond, next);
}

TEST_F(PopupsTest, ClosingTheSecondSlotStopsTheAttackReadyCountdownOnly) {
    int ticks = 0;
    world->schedule([&](float) { ++ticks; }, 1.0f, "updateAttackReady");
    open("first");
    world->closePopup();  // the first slot: the countdown goes on
    EXPECT_TRUE(world->isScheduled("updateAttackReady"));

    open("first");
    open("attack ready", Place::Second);
    world->closePopup();
    EXPECT_FALSE(world->isScheduled("updateAttackReady"));
    // Two seconds would be enough for the one-second timer to fire, so a count of 0 shows that it
    // was really stopped.
    advance(2.0f);
    EXPECT_EQ(ticks, 0);

    open("again", Place::Second);
    world->closePopup();  // nothing scheduled: no harm
    EXPECT_FALSE(world->isScheduled("updateAttackReady"));
}

TEST_F(PopupsTest, ClosingEndsATutorialExplanationWithoutStoringItDone) {
    engine::Node* panel = engine::Node::create();
    // Added under a name so that the removal can be checked by lookup later, without touching a
    // node that may have been freed.
    world->addChild(panel, 20, "tutorial");
    world->tutorialNode = panel;
    world->tutorialActive = true;
    engine::Node* popup = open("first");

    world->closePopup();  // also a builder's close before it opens its own
    EXPECT_FALSE(world->tutorialActive);
    EXPECT_EQ(world->tutorialNode, nullptr);
    EXPECT_EQ(world->getChildByName("tutorial"), nullptr);
    EXPECT_EQ(world->popupFirst, nullptr);
    EXPECT_EQ(world->getChildByName("first"), nullptr);
    EXPECT_NE(popup, nullptr);
    // The fallback is false, so this holds for a missing key as well as for a stored false; only a
    // stored true would fail it.
    EXPECT_FALSE(engine::KeyValueStore::getInstance().getBoolForKey(scenekeys::kTutorialDone, false));
}

TEST_F(PopupsTest, PopInEndsAtFullScaleInTheCentreAfterThreeTenths) {
    engine::Node* popup = open("first");
    EXPECT_FLOAT_EQ(popup->getScale(), 0.1f);
    EXPECT_EQ(popup->getPosition(), engine::Vec2(kWidth / 2, kHeight / 2));
    // The scale runs from 0.1 up to 1.1 at 0.2 s, down to 0.95 at 0.25 s and ends at 1. The last
    // advance brings the total to 0.35 s, a frame past the end, so the final value can be compared
    // more strictly than the ones on the way.
    advance(0.2f);
    EXPECT_NEAR(popup->getScale(), 1.1f, 1e-4);
    advance(0.05f);
    EXPECT_NEAR(popup->getScale(), 0.95f, 1e-4);
    advance(0.1f);
    EXPECT_FLOAT_EQ(popup->getScale(), 1.0f);
    EXPECT_EQ(HelloWorldScene::getHalfPos(engine::Size(750, 1334)), engine::Vec2(375, 667));
}

TEST_F(PopupsTest, ACloseButtonRemovingItsOwnPopupIsSafe) {
    open("first");
    open("second");
    advance(0.4f);
    tapCentre();  // the second popup's close button: the popup goes inside its own click
    EXPECT_EQ(world->popupSecond, nullptr);
    EXPECT_EQ(world->getChildByName("second"), nullptr);
    ASSERT_NE(world->popupFirst, nullptr);
    // A full frame runs after the click has removed its own popup, so a leftover use of the
    // removed nodes would come up here and not in the next tap.
    director->step(kFrame);

    tapCentre();
    EXPECT_EQ(world->popupFirst, nullptr);
    EXPECT_EQ(world->getChildByName("first"), nullptr);
    director->step(kFrame);
}

TEST_F(PopupsTest, OnlyTheNamedButtonsClose) {
    // An answer popup: "btnOk" closes, the close button is the feature's to bind.
    engine::Node* popup = makePopup("answer");
    popup->getChildByName("frame")->addChild(makeButton("btnOk"));
    // The list names the paths of the buttons that close this popup, and the false before it turns
    // the pop-in off.
    ASSERT_TRUE(world->openPopup(popup, Place::FirstFree, false, {"btnBlock", "frame/btnOk"}));
    EXPECT_FLOAT_EQ(popup->getScale(), 1.0f);  // no pop-in: it stays at the bottom middle
    EXPECT_EQ(popup->getPosition(), engine::Vec2(kWidth / 2, 0));
    // Moved by hand from the bottom edge to the middle, where tapCentre can reach its buttons.
    popup->setPosition(kWidth / 2, kHeight / 2);
    advance(0.1f);
    tapCentre();  // "btnOk", the front-most
    EXPECT_EQ(world->popupFirst, nullptr);

    engine::Node* unbound = open("unbound");
    ASSERT_NE(unbound, nullptr);
    auto* closeButton = engine::ui::findByPath<engine::ui::Widget>(unbound, "frame/btnCloseBig");
    ASSERT_NE(closeButton, nullptr);
    closeButton->addClickEventListener(nullptr);
    advance(0.4f);
    tapCentre();  // the front-most button has no handler and swallows the tap
    EXPECT_EQ(world->popupFirst, unbound);

    // A path that matches no button does not keep the popup from opening; it is only logged.
    EXPECT_TRUE(world->openPopup(makePopup("missing"), Place::FirstFree, true, {"frame/btnNope"}));
    EXPECT_TRUE(logged("frame/btnNope"));
}

TEST_F(PopupsTest, TheSceneHearsTouchesOnlyOnceItsListenerIsAdded) {
    tapCentre();
    EXPECT_TRUE(world->calls.empty());
    world->addListener();
    director->step(kFrame);
    tapCentre();
    EXPECT_EQ(world->calls, std::vector<std::string>{"touches ended 1"});
}

}  // namespace
