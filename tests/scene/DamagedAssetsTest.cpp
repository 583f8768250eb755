// A returning player's launch on the shipped assets with one file damaged: the game starts and plays, the
// damaged file is named in the log, and nothing crashes (the sanitizer build runs this too).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <ostream>
#include <random>
#include <string>

#include "animals/AnimalArea.h"
#include "scene/SceneKeys.h"
#include "tests/support/AssetOverlay.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/HerdRecords.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using testsupport::HeadlessGame;
using testsupport::LogCapture;
using testsupport::TempDir;

struct AssetKind {
    const char* file;      // under the resource root
    const char* named;     // what the log line holds
    bool failsWhole;       // a damaged copy does not load at all (else: a table, read with its problems)
};

const AssetKind kKinds[] = {
    {"spine/meerkat.json.txt", "meerkat.json.txt", true},
    {"spine/meerkat.atlas", "meerkat.atlas", true},
    {"UI/HorizontalLayer.csb", "HorizontalLayer.csb", true},
    {"batchs/mainTree.plist", "mainTree.plist", true},
    {"batchs/mainTree.png", "mainTree.png", true},
    {"res/animals.csv", "animals.csv", false},
    {"res/animalPrice.csv", "animalPrice.csv", false},
    {"res/relic.csv", "relic.csv", false},
    {"fonts/pvlanguagesheet.csv", "pvlanguagesheet.csv", false},
};

// The first line break at or after the middle, or the middle itself in a file of one line.
size_t middleLine(const std::string& bytes) {
    const size_t middle = bytes.size() / 2;
    const size_t lineEnd = bytes.find('\n', middle);
    return lineEnd == std::string::npos ? middle : lineEnd + 1;
}

std::string insertLine(const std::string& bytes, const std::string& line) {
    const size_t at = middleLine(bytes);
    return bytes.substr(0, at) + (at && bytes[at - 1] == '\n' ? "" : "\r\n") + line + "\r\n" + bytes.substr(at);
}

struct Damage {
    const char* name;
    std::string (*apply)(const std::string& bytes);
};

const Damage kDamages[] = {
    {"truncated", [](const std::string& b) { return b.substr(0, b.size() / 2); }},
    {"garbage",
     [](const std::string& b) {
         std::mt19937 random(16);
         std::string out(b.size(), '\0');
         for (char& c : out) c = static_cast<char>(random());
         return out;
     }},
    {"huge_line", [](const std::string& b) { return insertLine(b, std::string(4 << 20, 'A')); }},
    // Nesting far deeper than any reader goes, in a line of its own before the first.
    {"deep_nesting", [](const std::string& b) { return std::string(100000, '[') + "\r\n" + b; }},
    // Every line loses what follows its last comma.
    {"missing_columns",
     [](const std::string& b) {
         std::string out;
         for (size_t start = 0; start < b.size();) {
             size_t end = b.find('\n', start);
             end = end == std::string::npos ? b.size() : end + 1;
             const std::string line = b.substr(start, end - start);
             const size_t comma = line.rfind(',');
             out += comma == std::string::npos ? line : line.substr(0, comma) + (line.back() == '\n' ? "\r\n" : "");
             start = end;
         }
         return out;
     }},
};

struct Case {
    const AssetKind* kind;
    const Damage* damage;
};

// A returning player's launch with a meerkat on the field, 120 frames of play, and the log lines that hold
// `named`.
std::vector<std::string> launchNaming(const std::string& dataDir, const std::string& root, const std::string& named) {
    LogCapture log;
    {
        HeadlessGame game(dataDir, root);
        engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
        store.setBoolForKey(scenekeys::kPrologueDone, true);
        store.setBoolForKey(scenekeys::kTutorialDone, true);
        testsupport::addHerdRecord(0, AREA_FIELD);
        HelloWorldScene* world = game.buildScene();
        EXPECT_NE(world, nullptr);
        if (world) {
            EXPECT_TRUE(world->initDone);
        }
        game.step(120);
    }
    std::vector<std::string> lines;
    for (const std::string& line : log.lines)
        if (line.find(named) != std::string::npos) lines.push_back(line.substr(0, 300));
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

void PrintTo(const Case& c, std::ostream* out) { *out << c.kind->file << ", " << c.damage->name; }

class DamagedAsset : public ::testing::TestWithParam<Case> {};

TEST_P(DamagedAsset, TheGameStartsNamesTheFileAndPlaysOn) {
    const AssetKind& kind = *GetParam().kind;
    const std::string shipped = testsupport::readBytes(testsupport::stagedAssets() + "/" + kind.file);
    ASSERT_FALSE(shipped.empty()) << kind.file;
    const std::string damaged = GetParam().damage->apply(shipped);
    ASSERT_NE(damaged, shipped);

    TempDir before, after;
    const std::vector<std::string> usual = launchNaming(before.path(), testsupport::stagedAssets(), kind.named);
    const std::string root = after.file("assets");
    testsupport::overlayFile(root, kind.file, damaged);
    // The lines that the shipped file does not give (the tables' loaders echo their rows).
    std::vector<std::string> added;
    for (const std::string& line : launchNaming(after.path(), root, kind.named))
        if (std::find(usual.begin(), usual.end(), line) == usual.end()) added.push_back(line);
    if (kind.failsWhole) {
        EXPECT_EQ(added.size(), 1u) << joined(added);
    } else {
        // A table is read with its problems, each on a line of its own.
        EXPECT_GE(added.size(), 1u) << joined(added);
    }
}

std::vector<Case> everyCase() {
    std::vector<Case> cases;
    for (const AssetKind& kind : kKinds)
        for (const Damage& damage : kDamages) cases.push_back({&kind, &damage});
    return cases;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = std::string(info.param.kind->named) + "_" + info.param.damage->name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(KindsAndDamages, DamagedAsset, ::testing::ValuesIn(everyCase()), caseName);

}  // namespace
