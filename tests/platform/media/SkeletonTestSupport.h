#pragma once
#include <filesystem>
#include <string>

#include "platform/base/Ref.h"
#include "platform/media/SkeletonAnimation.h"
#include "platform/media/TextureCache.h"
#include "platform/store/FileUtils.h"
#include "tests/platform/EngineFixture.h"
#include "tests/platform/RecordingCanvas.h"
#include "tests/platform/media/MediaTestSupport.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"

namespace skeletontest {

inline const std::string kFixtures = std::string(MQ_SOURCE_DIR) + "/tests/platform/media/fixtures/";

// A running scene, an empty texture cache and a resource root in a temp folder holding the sample skeleton
// ("walker.json.txt", "walker.atlas") and its 16×8 image "walker.png"; tests add their own files with addAsset
// and addPng.
class SkeletonTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::TextureCache::destroyInstance();
        engine::FileUtils::resetInstance();
        engine::FileUtils::getInstance().setResourceRoot(dir.path());
        for (const char* name : {"walker.json.txt", "walker.atlas"})
            addAsset(name, testsupport::readBytes(kFixtures + name));
        addPng("walker.png", 16, 8);
    }
    void TearDown() override {
        engine::TextureCache::destroyInstance();
        engine::FileUtils::resetInstance();
        EngineTest::TearDown();
    }
    void addAsset(const std::string& name, const std::string& text) { testsupport::writeBytes(dir.file(name), text); }
    void addPng(const std::string& name, int width, int height) {
        engine::RefPtr<engine::Image> image(mediatest::flatImage(width, height, engine::Color4B::WHITE));
        ASSERT_TRUE(image->saveToFile(dir.file(name))) << name;
    }

    // A skeleton of one file written here, with no atlas.
    engine::SkeletonAnimation* fromText(const std::string& json, float scale = 1) {
        addAsset("inline.json.txt", json);
        return engine::SkeletonAnimation::createWithJsonFile("inline.json.txt", "", scale);
    }
    engine::SkeletonAnimation* walker(float scale = 1) {
        return engine::SkeletonAnimation::createWithJsonFile("walker.json.txt", "walker.atlas", scale);
    }

    testsupport::TempDir dir;
};

}  // namespace skeletontest
