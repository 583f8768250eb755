/*
 * Checks which picture a sprite shows while an Animate runs, and how animations are timed, looped,
 * restored, cloned and cached. The fixture cuts one sheet into four sprite frames and starts the
 * sprite on the last, which firstThree leaves out, so index 3 in a result means the original
 * picture. shownPerStep advances the director and records an index after each step, which turns an
 * animation into a list of numbers to compare.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/actions/ActionManager.h"
#include "platform/actions/Actions.h"
#include "platform/base/Ref.h"
#include "platform/media/Animation.h"
#include "platform/media/AnimationCache.h"
#include "platform/media/SpriteFrame.h"
#include "platform/media/Texture.h"
#include "platform/scene/Sprite.h"
#include "tests/platform/media/MediaTestSupport.h"

using namespace engine;

namespace {

class AnimateTest : public mediatest::MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        // One flat colour is enough for the 40 by 10 sheet, since the pictures are told apart by
        // their SpriteFrame pointers and not by their pixels.
        RefPtr<Image> image(mediatest::flatImage(40, 10, Color4B::WHITE));
        RefPtr<Texture> sheet(Texture::create(image.get()));
        for (int i = 0; i < 4; ++i) pictures.push_back(SpriteFrame::createWithTexture(sheet.get(), Rect(i * 10.f, 0, 10, 10)));
        sprite = Sprite::createWithSpriteFrame(pictures[3].get());
        scene->addChild(sprite);
    }

    // The picture index the sprite shows after each step of dt.
    std::vector<int> shownPerStep(int steps, float dt) {
        std::vector<int> shown;
        for (int i = 0; i < steps; ++i) {
            stepFrames(1, dt);
            // Stays -1 if the sprite shows a frame that is none of the four.
            int index = -1;
            for (size_t p = 0; p < pictures.size(); ++p)
                if (sprite->getSpriteFrame() == pictures[p].get()) index = static_cast<int>(p);
            shown.push_back(index);
        }
        return shown;
    }

    Animation* firstThree(float delay) {
        return Animation::createWithSpriteFrames({pictures[0].get(), pictures[1].get(), pictures[2].get()}, delay);
    }

    std::vector<RefPtr<SpriteFrame>> pictures;
    Sprite* sprite = nullptr;
};

TEST_F(AnimateTest, EachFrameShowsFromItsStartAndTheLastOneStays) {
    // The pictures start at 0, 0.1 and 0.2 s. Steps ending at 0.05, 0.10, 0.15, 0.20, 0.25 and
    // 0.30 s therefore show 0, 1, 1, 2, 2, 2, and the last of these is also the end of the action.
    Animate* animate = Animate::create(firstThree(0.1f));
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.3f);
    sprite->runAction(animate);
    EXPECT_EQ(sprite->getSpriteFrame(), pictures[3].get());  // nothing before the first step
    // A step landing exactly on a frame's start shows that frame.
    EXPECT_EQ(shownPerStep(6, 0.05f), (std::vector<int>{0, 1, 1, 2, 2, 2}));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(sprite->getContentSize(), Size(10, 10));
}

TEST_F(AnimateTest, DelayUnitsAndLoops) {
    RefPtr<Animation> animation(Animation::create());  // used again after the pool drains
    animation->addSpriteFrame(pictures[0].get());
    // This frame lasts two units, so with the first it makes 3 units of 0.1 s, or 0.3 s a loop and
    // 0.6 s for both loops.
    animation->addFrame(AnimationFrame::create(pictures[1].get(), 2));
    animation->setDelayPerUnit(0.1f);
    animation->setLoops(2);
    EXPECT_FLOAT_EQ(animation->getTotalDelayUnits(), 3);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.3f);
    Animate* animate = Animate::create(animation.get());
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.6f);
    sprite->runAction(animate);
    // The third step lands on 0.3 s, where the second loop begins, so picture 0 shows again; the
    // sixth lands on the end and keeps picture 1.
    EXPECT_EQ(shownPerStep(6, 0.1f), (std::vector<int>{1, 1, 0, 1, 1, 1}));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);

    // One long step ends on the last frame.
    sprite->runAction(Animate::create(animation.get()));
    EXPECT_EQ(shownPerStep(1, 5.0f), (std::vector<int>{1}));
}

TEST_F(AnimateTest, TheOriginalFrameComesBackWhenAsked) {
    RefPtr<Animation> animation(firstThree(0.1f));
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(animation.get()));
    EXPECT_EQ(shownPerStep(2, 0.1f), (std::vector<int>{1, 2}));
    EXPECT_EQ(shownPerStep(1, 0.1f), (std::vector<int>{3}));  // ended: back to the frame from before

    sprite->runAction(Animate::create(animation.get()));
    EXPECT_EQ(shownPerStep(1, 0.1f), (std::vector<int>{1}));
    // Stopping the action early has to restore the picture too, not only reaching its end.
    sprite->stopAllActions();
    EXPECT_EQ(sprite->getSpriteFrame(), pictures[3].get());

    // A sprite destroyed while its animation runs (detached without cleanup, then released): the action ends
    // with it and restores nothing into the dying node.
    Sprite* doomed = Sprite::createWithSpriteFrame(pictures[3].get());
    scene->addChild(doomed);
    doomed->runAction(Animate::create(animation.get()));
    // The frame also drains the pool, which leaves the scene as the sprite's only owner, so the
    // detaching below destroys it.
    stepFrames(1, 0.1f);
    doomed->removeFromParentAndCleanup(false);
    EXPECT_EQ(director->getActionManager()->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, RepeatsAndSequencesAndNonSprites) {
    sprite->runAction(RepeatForever::create(Animate::create(firstThree(0.1f))));
    // The third step ends a round at exactly 0.3 s and still shows picture 2, unlike loops inside
    // one Animate, where the next loop's first picture shows at that moment. The next round is
    // then 0.1 s in at the fourth step and shows picture 1.
    EXPECT_EQ(shownPerStep(7, 0.1f), (std::vector<int>{1, 2, 2, 1, 2, 2, 1}));
    sprite->stopAllActions();

    // Not a sprite: nothing happens to it, and the action still takes its time.
    Node* plain = Node::create();
    scene->addChild(plain);
    bool done = false;
    plain->runAction(Sequence::create(Animate::create(firstThree(0.1f)), CallFunc::create([&] { done = true; })));
    // At 0.2 s the 0.3 s animation still holds up the sequence; the third step ends it and runs
    // the callback in the same frame.
    stepFrames(2, 0.1f);
    EXPECT_FALSE(done);
    stepFrames(1, 0.1f);
    EXPECT_TRUE(done);

    EXPECT_EQ(Animate::create(nullptr), nullptr);
    Animate* animate = Animate::create(firstThree(0.2f));
    Animate* copy = animate->clone();
    // A clone points to the same Animation, so a later change to that animation's frames reaches
    // both.
    EXPECT_EQ(copy->getAnimation(), animate->getAnimation());
    EXPECT_FLOAT_EQ(copy->getDuration(), 0.6f);
}

TEST_F(AnimateTest, AnimationsByName) {
    AnimationCache& cache = AnimationCache::getInstance();
    Animation* walk = firstThree(0.1f);
    cache.addAnimation(walk, "walk");
    EXPECT_EQ(cache.getAnimation("walk"), walk);
    EXPECT_TRUE(logs.lines.empty());
    EXPECT_EQ(cache.getAnimation("run"), nullptr);
    // A name that is not cached gives null and one log line naming it, while the hit above logged
    // nothing.
    EXPECT_EQ(linesMentioning("\"run\""), 1u);
    cache.removeAnimation("walk");
    EXPECT_EQ(cache.getAnimation("walk"), nullptr);

    // Frames straight from image files; a missing one is its placeholder.
    Animation* fromFiles = Animation::create();
    RefPtr<Image> image(mediatest::flatImage(6, 4, Color4B::GREEN));
    writePng("a.png", image.get());
    fromFiles->addSpriteFrameWithFile("a.png");
    fromFiles->addSpriteFrameWithFile("missing.png");
    // The missing file still adds its frame, so the animation keeps its length.
    ASSERT_EQ(fromFiles->getFrames().size(), 2u);
    EXPECT_EQ(fromFiles->getFrames().at(0)->getSpriteFrame()->getRect(), Rect(0, 0, 6, 4));
    EXPECT_TRUE(fromFiles->getFrames().at(1)->getSpriteFrame()->getTexture()->isPlaceholder());
}

}  // namespace
