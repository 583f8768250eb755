#pragma once
#include <algorithm>
#include <fstream>
#include <string>

#include "platform/store/FileUtils.h"
#include "tests/platform/EngineFixture.h"
#include "tests/platform/store/StoreTestSupport.h"

namespace uitest {

inline std::string fixturesDir() { return std::string(MQ_SOURCE_DIR) + "/tests/platform/ui/fixtures"; }

// A running engine whose resources are the layout fixtures, with the log captured.
class LayoutTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::FileUtils::resetInstance();
        engine::FileUtils::getInstance().setResourceRoot(fixturesDir());
    }
    void TearDown() override {
        engine::FileUtils::resetInstance();
        EngineTest::TearDown();
    }

    // Makes a folder of files the resource root.
    void useFiles(std::initializer_list<std::pair<std::string, std::string>> files) {
        for (const auto& [name, text] : files) std::ofstream(temp.file(name)) << text;
        engine::FileUtils::getInstance().setResourceRoot(temp.path());
    }

    size_t linesWith(const std::string& text) const {
        return static_cast<size_t>(std::count_if(log.lines.begin(), log.lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    storetest::TempDir temp;
    storetest::LogCapture log;
};

}  // namespace uitest
