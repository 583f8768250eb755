/*
 * Checks the relic table and the language sheet that ship with the game against rules the game's
 * code relies on. The fixture points the resource root at the shipped assets and loads the table
 * through the world's own loader, so the tests start from a finished table. An edit to the data
 * alone can make them fail: row shape, unique keys and icons, draw weights, cool-down limits and
 * texts are covered.
 */
#include <algorithm>
#include <map>
#include <set>

#include "animals/RelicRowCheck.h"
#include "foundation/GameManager.h"
#include "tests/animals/RelicTestSupport.h"

using relictest::RelicTest;

namespace {

// The table the game ships, read as the game reads it.
class ShippedRelicTable : public RelicTest {
protected:
    void SetUp() override {
        RelicTest::SetUp();
        engine::FileUtils::getInstance().setResourceRoot(MQ_SOURCE_DIR "/assets");
        // Cleared after the base set-up and before the load, so that a later search of the log
        // sees only messages from loading the shipped table.
        log.lines.clear();
        world->loadRelicCSV();
    }
    void TearDown() override {
        // The sheet is static and outlives the world, so it is emptied here; otherwise a later
        // test would still see the shipped texts.
        GameManager::languageSheet.clear();
        RelicTest::TearDown();
    }
};

TEST_F(ShippedRelicTable, IsCrlfTextThatLoadsWhole) {
    const std::string text = engine::FileUtils::getInstance().getStringFromFile("relic.csv");
    ASSERT_FALSE(text.empty());
    for (size_t i = 0; i < text.size(); ++i) {
        // The test for i > 0 has to come first, because byte 0 has no byte before it to look at.
        if (text[i] == '\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare line feed at byte " << i;
        }
    }
    EXPECT_TRUE(text.ends_with("\r\n"));
    // Every line after the two headers is a row: nothing is cut off by an early stop.
    const size_t lines = std::count(text.begin(), text.end(), '\n');
    // As the text ends in a line break, its line feeds equal its lines: 22 of them would mean 20
    // relics.
    EXPECT_EQ(static_cast<size_t>(world->getRelicCount()), lines - 2);
    EXPECT_GE(world->getRelicCount(), 20);
}

TEST_F(ShippedRelicTable, EveryRowKeepsTheRules) {
    for (int relic = 0; relic < world->getRelicCount(); ++relic) {
        EXPECT_EQ(relicRowProblems(world->relicTable[relic]), std::vector<std::string>{}) << "relic " << relic;
        EXPECT_NE(world->getRelicIconFile(relic), "") << relic;
        for (int kind = 0; kind < RELIC_EFFECT_KIND_COUNT; ++kind) {
            // An effect cell without a value counts as 0 here, so only a negative number fails.
            EXPECT_GE(world->getRelicEffectValue(relic, kind).value_or(0), 0) << relic << " kind " << kind;
        }
    }
    EXPECT_FALSE(logged("relic.csv:")) << "the loader found a broken row";
    std::set<std::string> keys, icons;
    for (const auto& row : world->relicTable) {
        EXPECT_TRUE(keys.insert(row[0]).second) << "key " << row[0] << " twice";
        EXPECT_TRUE(icons.insert(row[2]).second) << "icon " << row[2] << " twice";
    }
}

TEST_F(ShippedRelicTable, EveryEffectKindAndGradeOccurs) {
    for (int kind = 0; kind < RELIC_EFFECT_KIND_COUNT; ++kind) {
        int relics = 0;
        // An empty optional compares as less than 0, so a relic without this effect adds nothing.
        for (int relic = 0; relic < world->getRelicCount(); ++relic) relics += world->getRelicEffectValue(relic, kind) > 0;
        EXPECT_GT(relics, 0) << "no relic has effect kind " << kind;
    }
    std::set<int> grades;
    for (int relic = 0; relic < world->getRelicCount(); ++relic) grades.insert(world->getRelicGrade(relic));
    EXPECT_EQ(grades, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(ShippedRelicTable, DrawWeightsFillTheRollAndRarerGradesWeighLess) {
    // The draw rolls 0..999 against the running total of the weights in tenths of a percent: a total of 1000
    // reaches every row and leaves no roll to the fallback.
    int total = 0;
    std::map<int, std::pair<int, int>> range;  // grade -> lightest and heaviest weight
    for (int relic = 0; relic < world->getRelicCount(); ++relic) {
        const int weight = world->getRelicWeight(relic);
        EXPECT_GT(weight, 0) << relic;
        total += weight;
        // The first relic of a grade sets both ends of its range. For later ones try_emplace
        // leaves the entry alone and returns it, and the two references widen it in place.
        auto& [lightest, heaviest] = range.try_emplace(world->getRelicGrade(relic), weight, weight).first->second;
        lightest = std::min(lightest, weight);
        heaviest = std::max(heaviest, weight);
    }
    EXPECT_EQ(total, 1000);
    for (auto it = range.begin(); std::next(it) != range.end(); ++it) {
        // Neighbouring grades may not even touch: if the lightest relic of one grade weighs 40,
        // the heaviest of the next may weigh 39 at most.
        EXPECT_GT(it->second.first, std::next(it)->second.second) << "grade " << std::next(it)->first;
    }
}

TEST_F(ShippedRelicTable, FiveEquippedRelicsKeepEveryCoolDownPositive) {
    // The shortest base cool-down is 900 s; the five biggest reductions together must stay below it.
    std::vector<int> reductions;
    for (int relic = 0; relic < world->getRelicCount(); ++relic) {
        reductions.push_back(world->getRelicEffectValue(relic, RELIC_EFFECT_COOL_DOWN).value_or(0));
    }
    // Sorting through reverse iterators puts the largest reductions first, so the cut to the slot
    // count keeps the strongest set a player could equip.
    std::sort(reductions.rbegin(), reductions.rend());
    reductions.resize(std::min<size_t>(reductions.size(), HelloWorldScene::RELIC_SLOT_COUNT));
    int sum = 0;
    for (int r : reductions) sum += r;
    // Strictly less, because a sum of exactly 900 would bring the shortest cool-down to zero.
    EXPECT_LT(sum, 900);
}

TEST_F(ShippedRelicTable, TheShippedSheetNamesEveryRelicAndFillsItsEffects) {
    GameManager::loadLanguageSheet();
    for (int language : {0, GameManager::LANGUAGE_KOREAN, GameManager::LANGUAGE_JAPANESE}) {
        GameManager::setLanguageType(language);
        for (int relic = 0; relic < world->getRelicCount(); ++relic) {
            const std::string name = "relic_" + std::to_string(relic);
            // getText gives back the key itself when it finds no entry, so a result equal to the
            // key means a missing text.
            EXPECT_NE(GameManager::getText(name), name) << "language " << language;
            const std::string tap = std::to_string(world->getRelicEffectValue(relic, RELIC_EFFECT_TAP).value_or(0));
            const std::string effect0 = world->getRelicEffect0(relic);
            EXPECT_NE(effect0.find(tap), std::string::npos) << effect0;
            // A left-over %d means a placeholder got no value, and the key inside the text means
            // the format was not found. An empty second text passes both checks.
            for (const std::string& text : {effect0, world->getRelicEffect1(relic)}) {
                EXPECT_EQ(text.find("%d"), std::string::npos) << "language " << language << ", relic " << relic;
                EXPECT_EQ(text.find("relic effect format"), std::string::npos) << text;
            }
        }
        for (int kind = 0; kind < RELIC_EFFECT_KIND_COUNT; ++kind) {
            const std::string key = "relic effect format" + std::to_string(kind);
            EXPECT_NE(GameManager::getText(key), key) << "language " << language;
        }
    }
}

}  // namespace
