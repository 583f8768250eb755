/*
 * Checks the zoom onto a decoration in the field: the scale and position the field reaches, its
 * way home and what a second zoom does to a running one. The fixture builds a bare scroll view by
 * hand and gives it to the scene as its field view, so neither layout nor art is needed. The tests
 * place the decoration, start the zoom and then step time to the moments at which each stage is
 * over.
 */
#include <gtest/gtest.h>

#include "foundation/GameManager.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "tests/scene/SceneTestSupport.h"

namespace {

class FieldZoomTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        field = engine::ui::ScrollView::create();
        field->setContentSize(engine::Size(kWidth, 600));
        field->setInnerContainerSize(engine::Size(3000, 600));
        field->setPosition(kWidth / 2, 0);
        world->addChild(field);
        world->fieldView = field;
        deco = engine::Node::create();
        // The fraction is deliberate input: the sparkles are expected to get 80, the width cut
        // down to a whole number.
        deco->setContentSize(engine::Size(80.7f, 40));
        field->addChild(deco);
        // The orientation lives in a singleton that outlasts the test, so it is set here and put
        // back in TearDown.
        GameManager::getInstance()->isPortrait = false;
    }
    void TearDown() override {
        GameManager::getInstance()->isPortrait = false;
        SceneTest::TearDown();
    }
    // Adding a half rounds to the nearest count of 0.05 second frames; a plain cast could lose one
    // when the quotient falls just short.
    void advance(float seconds) { stepFrames(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f); }

    engine::ui::ScrollView* field = nullptr;
    engine::Node* deco = nullptr;
};

TEST_F(FieldZoomTest, NothingHappensDuringStartUp) {
    deco->setPosition(1500, 200);
    world->zoomInScrolllView(deco, 2.0f);
    advance(0.5f);
    EXPECT_FLOAT_EQ(field->getScale(), 1.0f);
    EXPECT_EQ(field->getPosition(), engine::Vec2(kWidth / 2, 0));
    EXPECT_TRUE(world->calls.empty());
}

TEST_F(FieldZoomTest, TheFieldZoomsToTheDecorationAndBack) {
    struct Case {
        bool portrait;
        float decoY;
        float zoomedY;  // base + 300 - y * 2, but never below base - 300 * 2
        float homeY;
    };
    // Landscape has base 0: y 200 gives 300 - 400 = -100, and y 500 gives -700, which is held at
    // -600. Portrait has base 584, so y 200 gives 484.
    for (const Case& c : {Case{false, 200, -100, 0}, Case{false, 500, -600, 0}, Case{true, 200, 484, 584}}) {
        SCOPED_TRACE(c.portrait ? "portrait" : "landscape");
        GameManager::getInstance()->isPortrait = c.portrait;
        world->initDone = true;
        world->calls.clear();
        field->setScale(1.0f);
        deco->setPosition(1500, c.decoY);
        world->zoomInScrolllView(deco, 2.0f);
        EXPECT_EQ(world->calls, std::vector<std::string>{"sparkles 80"});
        EXPECT_EQ(world->sparkleTarget, deco);

        advance(0.3f);
        EXPECT_FLOAT_EQ(field->getScale(), 2.0f);
        EXPECT_NEAR(field->getPositionY(), c.zoomedY, 1e-3);
        EXPECT_NEAR(field->getInnerContainer()->getPositionX(), kWidth / 2 - 1500, 1e-3);  // centred on it
        advance(1.35f);  // just past 1.6 s: back at full size and home
        EXPECT_FLOAT_EQ(field->getScale(), 1.0f);
        EXPECT_NEAR(field->getPositionY(), c.homeY, 1e-3);
        EXPECT_NEAR(field->getPositionX(), kWidth / 2, 1e-3);
        advance(0.6f);  // just past 2.2 s: the inner container is home, the same in both orientations
        EXPECT_NEAR(field->getInnerContainer()->getPositionX(), kWidth / 2 - 1334, 1e-3);
        EXPECT_NEAR(field->getInnerContainer()->getPositionY(), 0, 1e-3);
    }
}

TEST_F(FieldZoomTest, ANewZoomCutsTheRunningOneShort) {
    world->initDone = true;
    deco->setPosition(1500, 200);
    world->zoomInScrolllView(deco, 2.0f);
    advance(0.5f);
    world->zoomInScrolllView(deco, 2.0f);
    // Measured from the second call, so that zoom's full course must fit in this time even though
    // it began in the middle of another.
    advance(1.65f);
    EXPECT_FLOAT_EQ(field->getScale(), 1.0f);
    EXPECT_NEAR(field->getPositionY(), 0, 1e-3);
}

}  // namespace
