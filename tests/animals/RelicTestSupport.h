#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/runtime/Clock.h"
#include "platform/store/FileUtils.h"
#include "platform/store/KeyValueStore.h"
#include "scene/HelloWorldScene.h"
#include "tests/platform/EngineFixture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingScene.h"
#include "tests/support/TempDir.h"

namespace relictest {

// A line of a relic table: the fields joined with ",".
inline std::string line(std::initializer_list<std::string> fields) {
    std::string text;
    for (const std::string& field : fields) text += (text.empty() ? "" : ",") + field;
    return text;
}

// A full row: key, label, icon, grade and weight, then the eleven effect fields (missing ones empty).
inline std::string relicLine(const std::string& key, const std::string& grade, const std::string& weight,
                             std::vector<std::string> effects = {}) {
    effects.resize(11);
    std::string text = key + ",label " + key + ",icon_" + key + "," + grade + "," + weight;
    for (const std::string& effect : effects) text += "," + effect;
    return text;
}

inline const std::string kHeaders = "key,label,icon,grade,weight,e0,e1,e2,e3,e4,e5,e6,e7,e8,e9,e10\r\n"
                                    "row key,not read,icon,stars,percent,,,,,,,,,,,\r\n";

// A fresh scene over an empty store in a temporary folder, which is also the resource root; the game clock
// stands at a fixed second.
class RelicTest : public engine::testing::EngineTest {
protected:
    static constexpr std::int64_t kNow = 1700000000;

    void SetUp() override {
        EngineTest::SetUp();
        engine::KeyValueStore::setInstance(engine::KeyValueStore::open(dir.file("store.sqlite")));
        engine::FileUtils::getInstance().setResourceRoot(dir.path());
        engine::FileUtils::getInstance().addSearchPath("res");
        engine::Clock::set(kNow);
        world = testsupport::RecordingScene::create(
            testsupport::Watch().stub({"tree row", "tap reward", "life per second", "relic rows"}).alone());
        // What the store said of the watched relic at each refresh the relic state asked for.
        world->onCall = [this](const std::string&) { watchedInUse.push_back(world->isRelicInUse(watched)); };
    }
    void TearDown() override {
        world.reset();
        engine::KeyValueStore::closeInstance();
        engine::FileUtils::resetInstance();
        engine::Clock::useSystemClock();
        EngineTest::TearDown();
    }

    engine::KeyValueStore& store() { return engine::KeyValueStore::getInstance(); }

    // Writes "res/relic.csv" as given (no line ends added) and loads it.
    void load(const std::string& text) {
        testsupport::writeBytes(dir.file("res/relic.csv"), text);
        world->loadRelicCSV();
    }
    // Headers, then the lines, each ended with "\r\n".
    void loadRows(std::initializer_list<std::string> lines) {
        std::string text = kHeaders;
        for (const std::string& l : lines) text += l + "\r\n";
        load(text);
    }
    // Relics 0 .. n-1, each with the effects given for it.
    void loadRelics(const std::vector<std::vector<std::string>>& effects) {
        std::string text = kHeaders;
        for (size_t i = 0; i < effects.size(); ++i) text += relicLine("R" + std::to_string(i), "1", "5", effects[i]) + "\r\n";
        load(text);
    }

    // True when a captured log line holds the text.
    bool logged(const std::string& text) const {
        for (const std::string& l : log.lines) {
            if (l.find(text) != std::string::npos) return true;
        }
        return false;
    }

    testsupport::TempDir dir;
    testsupport::LogCapture log;
    engine::RefPtr<testsupport::RecordingScene> world;
    int watched = 0;                 // the relic whose state each refresh notes
    std::vector<bool> watchedInUse;  // isRelicInUse(watched) at each refresh
};

}  // namespace relictest
