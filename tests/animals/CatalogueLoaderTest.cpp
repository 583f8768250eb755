#include <gmock/gmock.h>

#include "tests/animals/AnimalTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class CatalogueLoaderTest : public animaltest::SceneTest {};

TEST_F(CatalogueLoaderTest, CrlfRowsFillEveryColumnAndSkipThreeHeaders) {
    testsupport::LogCapture log;
    loadFixture("crlf");
    // Three rows ending in CRLF: the piece after the last one adds an empty species number only.
    EXPECT_THAT(scene->csvAnimalNumber, ElementsAre("1", "2", "3", ""));
    EXPECT_THAT(scene->csvAnimalClass, ElementsAre("normal", "rare", "normal"));
    // The quoted stretch keeps its comma and its quotes.
    EXPECT_THAT(scene->csvAnimalName, ElementsAre("species_zebra", "\"species_fox, red\"", "species_bird_weaver"));
    EXPECT_THAT(scene->csvAnimalCol8, ElementsAre("5", "-98", "10"));
    EXPECT_THAT(scene->csvAnimalLifePercent, ElementsAre("105", "1.5", "110"));
    EXPECT_THAT(scene->csvAnimalNeedTreeLevel, ElementsAre("", "", "5"));
    EXPECT_THAT(scene->csvAnimalNeedAnimals, ElementsAre("3", "3", ""));
    EXPECT_THAT(scene->csvAnimalSpineScale, ElementsAre("80%", "120%", "80%"));
    EXPECT_THAT(scene->csvAnimalSpineAtlas,
                ElementsAre("species_zebra.atlas", "\"species_fox, red\".atlas", "bird_weaver.atlas"));
    EXPECT_THAT(scene->csvAnimalSpineJson,
                ElementsAre("species_zebra.json.txt", "\"species_fox, red\".json.txt", "bird_weaver.json.txt"));
    EXPECT_EQ(scene->getSpeciesCount(), 3);
    // Each row is logged with its line number, from 3.
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("3. 1,normal,id,species_zebra")));
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("5. 3,normal,id,species_bird_weaver")));
    EXPECT_THAT(log.lines, testing::Not(testing::Contains(HasSubstr("2. 8,normal"))));

    // Numbers are read where they are used: "1.5" reads as 1, "80%" and "120%" lose their last character.
    EXPECT_EQ(scene->getAnimalSpineScalePercent(0), 80);
    EXPECT_EQ(scene->getAnimalSpineScalePercent(1), 120);
    EXPECT_EQ(scene->getAnimalIndex(2), 3);
}

TEST_F(CatalogueLoaderTest, LoadingAgainAppends) {
    loadFixture("crlf");
    loadFixture("crlf");
    EXPECT_EQ(scene->getSpeciesCount(), 6);
    EXPECT_EQ(scene->csvAnimalNumber.size(), 8u);
    EXPECT_EQ(scene->csvNormalAnimalPrice.size(), 20u);
}

TEST_F(CatalogueLoaderTest, BareLineFeedsLoadNothingAndSaySo) {
    testsupport::LogCapture log;
    loadFixture("lf_only");
    EXPECT_TRUE(scene->csvAnimalNumber.empty());
    EXPECT_TRUE(scene->csvAnimalName.empty());
    // The whole price file is one header line too.
    EXPECT_TRUE(scene->csvNormalAnimalPrice.empty());
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("animals.csv line 0: a bare line feed")));
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("animalPrice.csv: no price rows")));
}

TEST_F(CatalogueLoaderTest, MissingFilesLoadNothing) {
    loadFixture("does_not_exist");
    EXPECT_TRUE(scene->csvAnimalNumber.empty());
    EXPECT_TRUE(scene->csvRelicPointPrice.empty());
    EXPECT_EQ(scene->getSpeciesCount(), 0);
    EXPECT_FALSE(scene->isCatalogueIndex(0));
}

TEST_F(CatalogueLoaderTest, ShortRowAppendsToFewerColumnsAndIsLogged) {
    testsupport::LogCapture log;
    loadFixture("short_row");
    // The ten-field row reaches columns 0 to 9 only: the later columns fall one behind.
    EXPECT_EQ(scene->csvAnimalName.size(), 4u);
    EXPECT_EQ(scene->csvAnimalLifePercent.size(), 4u);
    EXPECT_EQ(scene->csvAnimalNeedTreeLevel.size(), 3u);
    EXPECT_EQ(scene->csvAnimalSpineJson.size(), 3u);
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("animals.csv line 4: 10 fields")));
    // So is the short price row, which still gave its factor.
    EXPECT_THAT(scene->csvNormalAnimalPrice, ElementsAre("2", "3", "4"));
    EXPECT_THAT(scene->csvRareAnimalPointPrice, ElementsAre("10", "30"));
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("animalPrice.csv line 2: 3 fields")));
}

TEST_F(CatalogueLoaderTest, BlankLineIsASpeciesRowAndIsLogged) {
    testsupport::LogCapture log;
    loadFixture("blank_line");
    EXPECT_THAT(scene->csvAnimalNumber, ElementsAre("1", "", "2", "3", ""));
    EXPECT_EQ(scene->getSpeciesCount(), 3);
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("animals.csv line 4: a blank line")));
    // The final empty piece is no fault.
    EXPECT_THAT(log.lines, testing::Not(testing::Contains(HasSubstr("line 7: a blank line"))));
}

TEST_F(CatalogueLoaderTest, PriceTableStopsAtFirstEmptyFieldZero) {
    testsupport::LogCapture log;
    loadFixture("crlf");
    ASSERT_EQ(scene->csvNormalAnimalPrice.size(), 10u);
    EXPECT_EQ(scene->csvNormalAnimalPrice.front(), "2");
    EXPECT_EQ(scene->csvRareAnimalPointPrice.back(), "100");
    EXPECT_EQ(scene->csvRelicPointPrice.size(), 10u);
    // Purchase 10 and beyond use row 9.
    EXPECT_EQ(HelloWorldScene::priceForPurchase(scene->csvRareAnimalPointPrice, 9), 100);
    EXPECT_EQ(HelloWorldScene::priceForPurchase(scene->csvRareAnimalPointPrice, 10), 100);
    EXPECT_EQ(HelloWorldScene::priceForPurchase(scene->csvRareAnimalPointPrice, 500), 100);
    // The rows left after the stop are data nobody reads.
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("animalPrice.csv line 12: ignored")));
}

TEST_F(CatalogueLoaderTest, EmptyFirstPriceRowLoadsNoPriceAndRefusesPurchases) {
    loadFixture("price_stops_early");
    EXPECT_TRUE(scene->csvNormalAnimalPrice.empty());
    EXPECT_TRUE(scene->csvRareAnimalPointPrice.empty());
    EXPECT_EQ(HelloWorldScene::priceForPurchase(scene->csvNormalAnimalPrice, 0), std::nullopt);
    EXPECT_EQ(HelloWorldScene::priceForPurchase(scene->csvRelicPointPrice, -1), std::nullopt);
}

}  // namespace
