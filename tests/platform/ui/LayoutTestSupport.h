#pragma once
#include <algorithm>
#include <fstream>
#include <string>

#include "platform/media/FontCache.h"
#include "platform/media/SpriteFrameCache.h"
#include "platform/media/TextureCache.h"
#include "platform/store/FileUtils.h"
#include "tests/platform/EngineFixture.h"
#include "tests/platform/media/MediaTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace uitest {

inline std::string fixturesDir() { return std::string(MQ_SOURCE_DIR) + "/tests/platform/ui/fixtures"; }

// A running engine whose resources are the layout fixtures, with empty caches and the log captured.
class LayoutTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        resetCaches();
        engine::FileUtils::resetInstance();
        engine::FileUtils::getInstance().setResourceRoot(fixturesDir());
    }
    void TearDown() override {
        resetCaches();
        engine::FileUtils::resetInstance();
        EngineTest::TearDown();
    }
    static void resetCaches() {
        engine::TextureCache::destroyInstance();
        engine::SpriteFrameCache::destroyInstance();
        engine::FontCache::destroyInstance();
    }

    // Makes the temp folder the resource root, with these files in it.
    void useFiles(std::initializer_list<std::pair<std::string, std::string>> files) {
        for (const auto& [name, text] : files) std::ofstream(temp.file(name)) << text;
        engine::FileUtils::getInstance().setResourceRoot(temp.path());
    }
    // A one-colour PNG in the temp folder.
    void writeImage(const std::string& name, int width, int height, engine::Color4B color = engine::Color4B::WHITE) {
        engine::RefPtr<engine::Image> image(mediatest::flatImage(width, height, color));
        EXPECT_TRUE(image->saveToFile(temp.file(name))) << name;
    }

    size_t linesWith(const std::string& text) const {
        return static_cast<size_t>(std::count_if(log.lines.begin(), log.lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    testsupport::TempDir temp;
    testsupport::LogCapture log;
};

}  // namespace uitest
