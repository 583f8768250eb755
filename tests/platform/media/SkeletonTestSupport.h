#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/media/SkeletonAnimation.h"
#include "platform/render/Canvas.h"
#include "platform/store/FileUtils.h"
#include "tests/platform/EngineFixture.h"
#include "tests/platform/store/StoreTestSupport.h"

namespace skeletontest {

inline const std::string kFixtures = std::string(MQ_SOURCE_DIR) + "/tests/platform/media/fixtures/";

// Keeps every drawTriangles call.
class RecordingCanvas : public engine::Canvas {
public:
    struct Call {
        const engine::Texture* texture;
        std::vector<engine::Vertex> vertices;
        std::vector<int> indices;
        engine::BlendFunc blend;
    };
    void drawTriangles(const engine::Texture* texture, const engine::Vertex* vertices, size_t vertexCount,
                       const int* indices, size_t indexCount, const engine::BlendFunc& blend) override {
        calls.push_back({texture, {vertices, vertices + vertexCount}, {indices, indices + indexCount}, blend});
    }
    void pushClip(const engine::Rect&) override {}
    void popClip() override {}
    std::vector<Call> calls;
};

// A running scene and a resource root in a temp folder holding the sample skeleton ("walker.json.txt",
// "walker.atlas"); tests add their own files with addAsset.
class SkeletonTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::FileUtils::resetInstance();
        engine::FileUtils::getInstance().setResourceRoot(dir.path());
        for (const char* name : {"walker.json.txt", "walker.atlas"})
            addAsset(name, storetest::readBytes(kFixtures + name));
    }
    void TearDown() override {
        engine::FileUtils::resetInstance();
        EngineTest::TearDown();
    }
    void addAsset(const std::string& name, const std::string& text) { storetest::writeBytes(dir.file(name), text); }

    // A skeleton of one file written here, with no atlas.
    engine::SkeletonAnimation* fromText(const std::string& json, float scale = 1) {
        addAsset("inline.json.txt", json);
        return engine::SkeletonAnimation::createWithJsonFile("inline.json.txt", "", scale);
    }
    engine::SkeletonAnimation* walker(float scale = 1) {
        return engine::SkeletonAnimation::createWithJsonFile("walker.json.txt", "walker.atlas", scale);
    }

    storetest::TempDir dir;
};

}  // namespace skeletontest
