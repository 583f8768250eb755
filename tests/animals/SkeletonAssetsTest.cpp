// The shipped field animals (written by scripts/make-art skeletons): every species of "animals.csv" has a
// skeleton and an atlas that load cleanly through the game's search paths, play the animations the field asks
// for, and stand on their origin at a believable size.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/media/Image.h"
#include "platform/media/SkeletonAnimation.h"
#include "platform/media/TextureCache.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Director.h"
#include "platform/runtime/View.h"
#include "platform/scene/Layer.h"
#include "platform/store/FileUtils.h"
#include "tests/scene/SceneTestSupport.h"

namespace {

struct Species {
    std::string json, atlas;
    float scale;  // as the field draws it: half the catalogue percent
    bool bird;
};

class SkeletonAssetsTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::FileUtils::getInstance().setSearchPaths({"res", "UI", "fonts", "spine", "batchs", "sound", "animation"});
        engine::TextureCache::destroyInstance();
        world->loadAnimalCSV();
        for (int i = 0; i < world->getSpeciesCount(); ++i) {
            const std::string& json = HelloWorldScene::catalogueCell(world->csvAnimalSpineJson, i);
            species.push_back({json, HelloWorldScene::catalogueCell(world->csvAnimalSpineAtlas, i),
                               0.5f * world->getAnimalSpineScalePercent(i) * 0.01f,
                               json.find("bird") != std::string::npos});
        }
    }
    void TearDown() override {
        engine::TextureCache::destroyInstance();
        SceneTest::TearDown();
    }

    static engine::SkeletonAnimation* load(const Species& s, float scale) {
        return engine::SkeletonAnimation::createWithJsonFile(s.json, s.atlas, scale);
    }
    static std::vector<std::string> animationsOf(const Species& s) {
        std::vector<std::string> names = {"idle", "idle2", "idle3", "walk", "run"};
        if (s.bird) names.push_back("fly_1");
        return names;
    }

    std::vector<Species> species;
};

TEST_F(SkeletonAssetsTest, EverySpeciesLoadsCleanlyWithTheAnimationsTheFieldPlays) {
    ASSERT_EQ(species.size(), 45u);
    testsupport::LogCapture log;
    for (const Species& s : species) {
        SCOPED_TRACE(s.json);
        ASSERT_TRUE(s.json.ends_with(".json.txt") && s.atlas.ends_with(".atlas"));
        EXPECT_TRUE(engine::FileUtils::getInstance().isFileExist(s.json));
        EXPECT_TRUE(engine::FileUtils::getInstance().isFileExist(s.atlas));
        engine::RefPtr<engine::SkeletonAnimation> skeleton(load(s, 1));
        ASSERT_FALSE(skeleton->isEmpty());
        const engine::AtlasData& atlas = skeleton->getSkeletonData().atlas;
        ASSERT_TRUE(atlas.texture);
        EXPECT_FALSE(atlas.texture->isPlaceholder()) << atlas.image;
        for (const std::string& name : animationsOf(s)) {
            const engine::SkeletonAnimationData* animation = skeleton->findAnimation(name);
            ASSERT_NE(animation, nullptr) << name;
            EXPECT_GT(animation->duration, 0) << name;
            EXPECT_FALSE(animation->bones.empty()) << name << " moves nothing";
        }
    }
    EXPECT_EQ(log.all(), "");
}

// Setup pose at scale 1: feet on the origin, facing right (the head ends further right than the tail), and a size
// between the small ones and the giraffe. Every animation keeps the animal near that box while it plays.
TEST_F(SkeletonAssetsTest, EverySpeciesStandsOnItsOriginAtABelievableSize) {
    std::map<std::string, float> heights;
    for (const Species& s : species) {
        SCOPED_TRACE(s.json);
        engine::RefPtr<engine::SkeletonAnimation> skeleton(load(s, 1));
        skeleton->update(0);
        const engine::Rect box = skeleton->getBoundingBox();
        heights[s.json] = box.size.height;
        EXPECT_GE(box.size.height, 60);
        EXPECT_LE(box.size.height, 360);
        EXPECT_GE(box.size.width, 50);
        EXPECT_LE(box.size.width, 360);
        // The feet stand on the origin; only the thin ground shadow reaches a little below.
        EXPECT_GE(box.getMinY(), -9);
        EXPECT_LE(box.getMinY(), 1);
        EXPECT_LT(box.getMinX(), 0);
        EXPECT_GT(box.getMaxX(), 0);
        EXPECT_GT(box.getMaxX(), -box.getMinX() * 0.45f) << "faces right";
        const float reach = std::max(box.size.width, box.size.height) * 1.6f;  // flying birds trail their legs
        for (const std::string& name : animationsOf(s)) {
            ASSERT_TRUE(skeleton->setAnimation(0, name, true));
            const float duration = skeleton->getCurrent(0)->getAnimationEnd();
            for (int step = 0; step < 8; ++step) {
                skeleton->update(duration / 8);
                const engine::Rect pose = skeleton->getBoundingBox();
                EXPECT_LE(pose.size.width, reach) << name << " step " << step;
                EXPECT_LE(pose.size.height, reach) << name << " step " << step;
                EXPECT_GT(pose.getMinY(), -12) << name << " sinks into the ground at step " << step;
            }
        }
        // The catalogue scale shrinks the box as the field draws it.
        engine::RefPtr<engine::SkeletonAnimation> drawn(load(s, s.scale));
        drawn->update(0);
        EXPECT_NEAR(drawn->getBoundingBox().size.height, box.size.height * s.scale, 1);
    }
    EXPECT_GT(heights.at("giraffe.json.txt"), heights.at("zebra.json.txt") * 1.4f);
    EXPECT_GT(heights.at("elephant.json.txt"), heights.at("zebra.json.txt") * 1.2f);
    EXPECT_LT(heights.at("hare.json.txt"), heights.at("zebra.json.txt") * 0.8f);
    EXPECT_LT(heights.at("meerkat.json.txt"), heights.at("zebra.json.txt") * 0.8f);
}

TEST_F(SkeletonAssetsTest, EverySpeciesHasASkeletonOfItsOwn) {
    std::map<std::string, std::string> byContent;
    for (const Species& s : species) {
        const auto [it, fresh] = byContent.emplace(engine::FileUtils::getInstance().getStringFromFile(s.json), s.json);
        EXPECT_TRUE(fresh) << s.json << " is the same skeleton as " << it->second;
    }
}

// Draws every species once, as the field sizes them, so that they can be looked at: build/animals.png. The
// catalogue stands in rows in its setup pose; the bottom row strides through walk, run and flight.
TEST_F(SkeletonAssetsTest, RendersTheAnimalsOffscreen) {
    engine::View* view = engine::View::createWithRect("animals", engine::Rect(0, 0, kWidth, kHeight));
    view->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::EXACT_FIT);
    director->setView(view);
    std::unique_ptr<engine::Renderer> renderer =
        engine::Renderer::createOffscreen(static_cast<int>(kWidth), static_cast<int>(kHeight));
    ASSERT_TRUE(renderer);
    renderer->setClearColor(engine::Color4B(214, 196, 140, 255));
    world->setVisible(false);
    engine::Layer* stage = engine::Layer::create();
    scene->addChild(stage);
    // Rows filled left to right, each as tall as its tallest animal, from the top down.
    constexpr float kGap = 8;
    std::vector<std::vector<engine::SkeletonAnimation*>> rows(1);
    float rowWidth = 0;
    for (const Species& s : species) {
        engine::SkeletonAnimation* animal = load(s, s.scale);
        animal->update(0);
        const float width = animal->getBoundingBox().size.width + kGap;
        if (rowWidth + width > kWidth && !rows.back().empty()) {
            rows.emplace_back();
            rowWidth = 0;
        }
        rows.back().push_back(animal);
        rowWidth += width;
    }
    float top = kHeight;
    for (const auto& row : rows) {
        float height = 0, x = kGap;
        for (engine::SkeletonAnimation* animal : row) height = std::max(height, animal->getBoundingBox().size.height);
        top -= height + kGap;
        for (engine::SkeletonAnimation* animal : row) {
            const engine::Rect box = animal->getBoundingBox();
            animal->setPosition(engine::Vec2(x - box.getMinX(), top - box.getMinY()));
            x += box.size.width + kGap;
            stage->addChild(animal);
        }
    }
    const char* const kPoses[] = {"walk", "run", "walk", "run", "fly_1", "fly_1", "walk", "run", "idle2"};
    const size_t kPosed[] = {3, 31, 34, 42, 15, 35, 24, 32, 38};
    for (size_t k = 0; k < std::size(kPosed); ++k) {
        engine::SkeletonAnimation* animal = load(species[kPosed[k]], species[kPosed[k]].scale);
        animal->setPosition(engine::Vec2(kWidth / std::size(kPosed) * (k + 0.5f), 20));
        ASSERT_TRUE(animal->setAnimation(0, kPoses[k], true));
        animal->update(animal->getCurrent(0)->getAnimationEnd() * 0.3f);
        stage->addChild(animal, -1);
    }
    renderer->renderScene(scene);
    engine::RefPtr<engine::Image> pixels(renderer->readPixels());
    ASSERT_TRUE(pixels);
    EXPECT_TRUE(pixels->saveToFile(std::string(MQ_BINARY_DIR) + "/animals.png", true));
}

// The skeletons that are not field animals: the returning player's title, the present, the call effect, the
// hunters' car and the first-run cinematic's herd and lion, each with the animations its screen plays.
TEST_F(SkeletonAssetsTest, TheTitleThePropsAndTheCinematicLoadWithTheirAnimations) {
    struct Named {
        const char* stem;
        std::vector<std::string> animations;
    };
    const Named kSkeletons[] = {
        {"title", {"animation"}},          {"present", {"show_up", "idle"}},
        {"eff_call", {"eff_call_f", "eff_call_1"}}, {"intro_guys", {"drivibg", "drivibg2"}},
        {"hors_1", {"alert", "alert2", "run"}},    {"s_gazel_1", {"idle", "rest", "alert", "run"}},
        {"s_gazel_3", {"idle", "alert", "run"}},   {"bull_1", {"idle", "alert", "run"}},
        {"ape_3", {"idle3", "alert", "run"}},     {"bigcat_1", {"idle", "run"}},
    };
    testsupport::LogCapture log;
    for (const Named& named : kSkeletons) {
        SCOPED_TRACE(named.stem);
        const std::string stem = named.stem;
        engine::RefPtr<engine::SkeletonAnimation> skeleton(
            engine::SkeletonAnimation::createWithJsonFile(stem + ".json.txt", stem + ".atlas", 1));
        ASSERT_FALSE(skeleton->isEmpty());
        const engine::AtlasData& atlas = skeleton->getSkeletonData().atlas;
        ASSERT_TRUE(atlas.texture);
        EXPECT_FALSE(atlas.texture->isPlaceholder()) << atlas.image;
        for (const std::string& name : named.animations) {
            const engine::SkeletonAnimationData* animation = skeleton->findAnimation(name);
            ASSERT_NE(animation, nullptr) << name;
            EXPECT_GT(animation->duration, 0) << name;
        }
        skeleton->setAnimation(0, named.animations.front(), true);
        EXPECT_GT(skeleton->getBoundingBox().size.width, 0) << "shows nothing";
    }
    EXPECT_EQ(log.all(), "");
}

}  // namespace
