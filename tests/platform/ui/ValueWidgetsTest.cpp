/*
 * Tests three widgets that hold a value: a loading bar, a slider and a check box. Values are set
 * directly or by touches sent through the dispatcher, and listeners note what was reported and in
 * which order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/ui/CheckBox.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Slider.h"
#include "tests/platform/ui/UiTestSupport.h"

using namespace engine;
using namespace engine::ui;
using ::testing::ElementsAre;

using ValueWidgets = engine::ui::test::UiTest;

TEST_F(ValueWidgets, ALoadingBarClampsItsPercent) {
    struct Case {
        float set, expected;
    };
    const Case cases[] = {{0, 0},      {40, 40},    {100, 100}, {128.57f, 100}, {-5, 0},
                          {1e30f, 100}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    LoadingBar* bar = LoadingBar::create();
    // One bar serves all cases, so the order counts: NaN follows a case that leaves 100, and a
    // result of 0 proves it was stored as 0, not skipped.
    for (const Case& c : cases) {
        bar->setPercent(c.set);
        EXPECT_EQ(bar->getPercent(), c.expected) << c.set;
    }
}

TEST_F(ValueWidgets, ASliderFollowsTheFinger) {
    Slider* slider = place(Slider::create(), scene, Vec2(100, 100), Size(200, 20), "slider");
    std::vector<int> changes;
    slider->addEventListener([&](Ref*, Slider::EventType type) {
        if (type == Slider::EventType::ON_PERCENTAGE_CHANGED) changes.push_back(slider->getPercent());
    });
    // The slider spans x 100 to 300, so 200 gives (200 - 100) / 200 = 50 percent and 250 gives 75.
    // Lifting the finger where it already was reports no further change.
    events().dispatchTouchBegan(1, Vec2(200, 110));
    events().dispatchTouchMoved(1, Vec2(250, 110));
    events().dispatchTouchMoved(1, Vec2(900, 110));  // past the end: full
    events().dispatchTouchEnded(1, Vec2(900, 110));
    EXPECT_THAT(changes, ElementsAre(50, 75, 100));

    // Lowering the maximum also cuts the current value, here from 100 to 10.
    slider->setMaxPercent(10);
    EXPECT_EQ(slider->getPercent(), 10);
    slider->setPercent(-3);
    EXPECT_EQ(slider->getPercent(), 0);
}

TEST_F(ValueWidgets, ACheckBoxTogglesOnClickAndTellsTheNewState) {
    CheckBox* box = place(CheckBox::create(), scene, Vec2(0, 0), Size(40, 40), "box");
    std::vector<std::string> seen;
    box->addEventListener([&](Ref*, CheckBox::EventType type) {
        seen.push_back(type == CheckBox::EventType::SELECTED ? "selected" : "unselected");
    });
    // Reads the state inside the click to show that the box has already toggled and told its own
    // listener by then.
    box->addClickEventListener([&](Ref*) { seen.push_back(box->isSelected() ? "click on" : "click off"); });
    tap(Vec2(20, 20));
    tap(Vec2(20, 20));
    drag(Vec2(20, 20), Vec2(200, 20), 1);  // not a click
    EXPECT_THAT(seen, ElementsAre("selected", "click on", "unselected", "click off"));
    // Setting the state from code reports nothing; the four entries are those of the two taps.
    box->setSelected(true);
    EXPECT_TRUE(box->isSelected());
    EXPECT_EQ(seen.size(), 4u);
}
