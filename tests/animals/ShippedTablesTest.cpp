#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "animals/CatalogueTables.h"
#include "foundation/GameManager.h"
#include "foundation/TextToInt.h"
#include "tests/animals/AnimalTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using ::testing::HasSubstr;

class ShippedTablesTest : public animaltest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        auto& files = engine::FileUtils::getInstance();
        files.setResourceRoot(std::string(MQ_SOURCE_DIR) + "/assets");
        files.setSearchPaths({"res", "UI", "fonts", "spine", "batchs", "sound", "animation"});
    }
    void TearDown() override {
        GameManager::languageSheet.clear();
        SceneTest::TearDown();
    }
    static std::string read(const char* name) { return engine::FileUtils::getInstance().getStringFromFile(name); }
};

TEST_F(ShippedTablesTest, TablesKeepEveryDataRule) {
    for (const char* name : {catalogue::kAnimalTable, catalogue::kPriceTable}) {
        SCOPED_TRACE(name);
        const std::string text = read(name);
        ASSERT_FALSE(text.empty()) << "not found through the search paths";
        EXPECT_TRUE(text.ends_with("\r\n"));
        // Every line feed belongs to a CRLF.
        size_t lineFeeds = std::count(text.begin(), text.end(), '\n');
        size_t crlfs = 0;
        for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++crlfs;
        EXPECT_EQ(lineFeeds, crlfs);
    }
    auto texts = [](const std::vector<catalogue::TableProblem>& problems) {
        std::vector<std::string> out;
        for (const auto& p : problems) out.push_back(std::to_string(p.line) + ": " + p.text);
        return out;
    };
    EXPECT_THAT(texts(catalogue::checkAnimalTable(GameManager::split(read(catalogue::kAnimalTable), "\r\n"))),
                testing::IsEmpty());
    EXPECT_THAT(texts(catalogue::checkPriceTable(GameManager::split(read(catalogue::kPriceTable), "\r\n"))),
                testing::IsEmpty());

    testsupport::LogCapture log;
    scene->loadAnimalCSV();
    scene->loadAnimalPriceCsv();
    EXPECT_THAT(log.lines, testing::Not(testing::Contains(HasSubstr("animals.csv"))));
    EXPECT_THAT(log.lines, testing::Not(testing::Contains(HasSubstr("animalPrice.csv"))));
}

TEST_F(ShippedTablesTest, CatalogueCoversWhatTheScreensName) {
    scene->loadAnimalCSV();
    const int species = scene->getSpeciesCount();
    ASSERT_GE(species, catalogue::kMinSpeciesRows);
    for (const auto* column : {&scene->csvAnimalClass, &scene->csvAnimalCol8, &scene->csvAnimalLifePercent,
                               &scene->csvAnimalNeedTreeLevel, &scene->csvAnimalNeedAnimals,
                               &scene->csvAnimalSpineScale, &scene->csvAnimalSpineAtlas, &scene->csvAnimalSpineJson}) {
        EXPECT_EQ(static_cast<int>(column->size()), species);
    }
    EXPECT_EQ(static_cast<int>(scene->csvAnimalNumber.size()), species + 1);

    // The arrival achievements look for these in the atlas names.
    for (const char* part : {"bird", "bigcat_1", "bigcat_2"}) {
        EXPECT_TRUE(std::any_of(scene->csvAnimalSpineAtlas.begin(), scene->csvAnimalSpineAtlas.end(),
                                [&](const std::string& atlas) { return atlas.find(part) != std::string::npos; }))
            << part;
    }
    // Ten birds earn an achievement: the normal draw must be able to bring birds.
    int normalBirds = 0;
    for (int s = 0; s < species; ++s) {
        normalBirds += scene->csvAnimalClass[s] == "normal" && scene->csvAnimalSpineAtlas[s].find("bird") == 0;
    }
    EXPECT_GE(normalBirds, 2);
    // The plant rules of these rows apply only when their field-animal column is empty.
    for (int s : {5, 11, 13, 18, 27}) EXPECT_EQ(scene->csvAnimalNeedAnimals[s], "") << s;
    // The intro runs the first fifteen rows across the screen: no birds among them.
    for (int s = 0; s < 15; ++s) EXPECT_EQ(scene->csvAnimalSpineJson[s].find("bird"), std::string::npos) << s;
}

// A name key the sheet lacks shows as itself on the got-popup and in the collection.
TEST_F(ShippedTablesTest, EverySpeciesNameHasATextInEachLanguage) {
    scene->loadAnimalCSV();
    GameManager::loadLanguageSheet();
    ASSERT_EQ(static_cast<int>(scene->csvAnimalName.size()), scene->getSpeciesCount());
    std::set<std::string> seen;
    for (const std::string& key : scene->csvAnimalName) {
        EXPECT_TRUE(seen.insert(key).second) << "two species share the name key " << key;
        if (!GameManager::languageSheet.count(key)) {
            ADD_FAILURE() << "missing from the language sheet: " << key;
            continue;
        }
        for (int language : {GameManager::LANGUAGE_KOREAN, GameManager::LANGUAGE_JAPANESE, 0}) {
            const std::string text = GameManager::getText(key, language);
            EXPECT_FALSE(text.empty()) << key << " in " << language;
            EXPECT_NE(text, key) << key << " has no name in " << language;
        }
    }
}

TEST_F(ShippedTablesTest, PricesMakeAGentleFirstHour) {
    scene->loadAnimalPriceCsv();
    // The first normal animal costs the base 5000 life; each of the next few at most triples it.
    for (int k = 0; k < 5; ++k) {
        const auto factor = HelloWorldScene::priceForPurchase(scene->csvNormalAnimalPrice, k);
        ASSERT_TRUE(factor);
        EXPECT_GE(*factor, 2);
        EXPECT_LE(*factor, 3);
    }
    // Factors and prices never fall, so an animal released and drawn again costs what it did.
    for (const auto* column : {&scene->csvNormalAnimalPrice, &scene->csvRareAnimalPointPrice, &scene->csvRelicPointPrice}) {
        EXPECT_TRUE(std::is_sorted(column->begin(), column->end(), [](const std::string& a, const std::string& b) {
            return textToInt(a) < textToInt(b);
        }));
    }
    // Relic points come one bubble at a time: the first rare animal takes a while, the first relic less.
    const int firstRare = *HelloWorldScene::priceForPurchase(scene->csvRareAnimalPointPrice, 0);
    const int firstRelic = *HelloWorldScene::priceForPurchase(scene->csvRelicPointPrice, 0);
    EXPECT_GE(firstRare, 10);
    EXPECT_LT(firstRelic, firstRare);
}

}  // namespace
