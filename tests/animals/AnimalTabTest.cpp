// The animal tab's summary, the collection's levels, and the unlock conditions of a species with their texts.
#include <gtest/gtest.h>

#include <string>

#include "animals/AnimalKeys.h"
#include "foundation/SafeFormat.h"
#include "platform/scene/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LoadingBar.h"
#include "scene/SceneKeys.h"
#include "tests/animals/AnimalViewsTestSupport.h"

namespace {

using animalviews::AnimalViewsTest;

// Each helper finds a collection cell by its tag, which is the species' index in the catalogue
// lists, and then a child by name. The cells belong to the built scene, so buildScene has to run
// before any helper is called.
class AnimalTabTest : public AnimalViewsTest {
protected:
    engine::Node* cell(int species) const { return world->collectionView->getInnerContainer()->getChildByTag(species); }
    engine::Label* levelLabel(int species) const {
        return dynamic_cast<engine::Label*>(cell(species)->getChildByName("lblLevel"));
    }
    // The text has the form "have/need": the experience gained inside the current level, then what
    // that level asks for.
    std::string expOf(int species) const {
        return dynamic_cast<engine::Label*>(cell(species)->getChildByName("lblExp"))->getString();
    }
    // The progress here is a sprite whose content width grows, not a LoadingBar, so it is compared
    // in units of width and not in percent.
    float barWidth(int species) const { return cell(species)->getChildByName("sptProgress")->getContentSize().width; }
};

TEST_F(AnimalTabTest, TheTabCountsEveryOwnedAnimalAgainstTheFieldLimit) {
    buildScene();
    world->updateAnimalTapDescription();
    engine::Node* item = world->animalItem;
    EXPECT_EQ(label(item, "lblAnimalCount"), text("total animal") + " 0/7");
    EXPECT_EQ(label(item, "lblSurvivalPower"), text("total survival power") + " 0");
    EXPECT_EQ(label(item, "lblPercent"), "0/7");
    EXPECT_FLOAT_EQ(engine::ui::findByPath<engine::ui::LoadingBar>(item, "lbProgress")->getPercent(), 0);

    // The second half starts over from a fresh install, so the returning-player state that SetUp
    // wrote has to be written again before the herd is recorded.
    reinstall();
    returningPlayer();
    // Seven on the field and two protected give the 9 of "9/7". The animal given to nature raises
    // only the count of its species, so it must not show in that total.
    for (int i = 0; i < 7; ++i) own(0);
    own(5, AREA_PROTECTED);
    own(5, AREA_PROTECTED);
    own(5, AREA_NATURE);  // no longer owned, though still counted by species until it is subtracted
    buildScene();
    world->updateAnimalTapDescription();
    // The scene has been built anew, so the item is fetched again; the earlier pointer belongs to
    // the scene before the reinstall.
    item = world->animalItem;
    // Two kept off the field pass the limit of seven, which counts the field alone; the bar stays full.
    EXPECT_EQ(label(item, "lblAnimalCount"), text("total animal") + " 9/7");
    EXPECT_EQ(label(item, "lblPercent"), "9/7");
    // Nine of seven would be more than 100 percent, so this holds the bar to its upper end while
    // the text still shows the true numbers.
    EXPECT_FLOAT_EQ(engine::ui::findByPath<engine::ui::LoadingBar>(item, "lbProgress")->getPercent(), 100);
    // Meerkats at level 4 (7 of them) and wildebeest at level 2 (3): one term per species.
    EXPECT_EQ(world->getTotalSurvivalPower(), world->getSurvivalPower(0) + world->getSurvivalPower(5));
    // The label is compared with the method's own result, which the line above has tied to the sum
    // for the two species, so no power value is fixed here.
    EXPECT_EQ(label(item, "lblSurvivalPower"),
              text("total survival power") + " " + std::to_string(world->getTotalSurvivalPower()));
}

TEST_F(AnimalTabTest, TheOneSecondTickRefreshesTheOpenAnimalPage) {
    buildScene();
    world->onTabChange(HelloWorldScene::TAB_ANIMAL);
    EXPECT_EQ(label(world->animalItem, "lblPercent"), "0/7");
    // Only the stored herd changes and no update method is called, so the tick alone can bring the
    // new animal into the label.
    testsupport::addHerdRecord(3, AREA_FIELD);
    // A little more than one second, so that a full period is sure to have passed whatever the
    // frame steps add up to.
    stepSeconds(1.1f);
    EXPECT_EQ(label(world->animalItem, "lblPercent"), "1/7");
}

TEST_F(AnimalTabTest, CollectionLabelsFollowTheTotalAfterADrawAndARelease) {
    buildScene();
    world->onTabChange(HelloWorldScene::TAB_COLLECTION);
    // With nothing drawn yet, the level labels of all species are hidden. The first recorded draws
    // show them all, including those of species never drawn.
    for (int s = 0; s < world->getSpeciesCount(); ++s) EXPECT_FALSE(levelLabel(s)->isVisible()) << s;

    // Five draws of the gazelle, the way a draw records them: level 3, no experience yet of the 4 it needs.
    int lastId = -1;
    // A draw has two parts, the animal's own record and the count of its species. The level comes
    // from the count, and the record is what the release further down needs to find its cell.
    for (int i = 0; i < 5; ++i) {
        lastId = testsupport::addHerdRecord(2, AREA_FIELD);
        world->addAccumulatedAnimalCount(2);
    }
    // Opening the tab again refreshes the cells. Further down updateCollectionItems is called
    // directly, so both ways of refreshing are covered.
    world->onTabChange(HelloWorldScene::TAB_COLLECTION);
    for (int s = 0; s < world->getSpeciesCount(); ++s) EXPECT_TRUE(levelLabel(s)->isVisible()) << s;
    EXPECT_EQ(levelLabel(2)->getString(), "Lv.3");
    EXPECT_EQ(expOf(2), "0/4");
    // Five draws land exactly on a level boundary, so the new level begins with an empty bar.
    EXPECT_FLOAT_EQ(barWidth(2), 0);
    EXPECT_FLOAT_EQ(cell(2)->getChildByName("sptProgress")->getContentSize().height, 20);
    EXPECT_EQ(levelLabel(7)->getString(), "Lv.1") << "a species never drawn";
    EXPECT_EQ(expOf(7), "0/2");
    // This pointer is read again after the release at the end, which relies on the cells being
    // updated in place and not rebuilt.
    auto* icon = dynamic_cast<engine::Sprite*>(cell(2)->getChildByName("sptIcon"));
    EXPECT_EQ(icon->getOpacity(), 255);
    EXPECT_TRUE(endsWith(icon->getTexture()->getFilePath(), "icon_gazelle.png"));
    // A species never drawn keeps its icon at opacity 125, against 255 for one that has been
    // drawn.
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(cell(7)->getChildByName("sptIcon"))->getOpacity(), 125);

    // One more: 1 of 4, a quarter of the 110-wide bar.
    testsupport::addHerdRecord(2, AREA_FIELD);
    world->addAccumulatedAnimalCount(2);
    world->updateCollectionItems();
    EXPECT_EQ(expOf(2), "1/4");
    // 110 * 1 / 4 = 27.5.
    EXPECT_FLOAT_EQ(barWidth(2), 27.5f);

    // A release takes the count back down; the colour icon stays.
    ASSERT_TRUE(openDetailOf(lastId));
    // The confirmation works on the animal whose detail popup is open, which is why the step
    // before it is an ASSERT. The species count goes from 6 back to 5, so the text returns from
    // "1/4" to "0/4".
    world->onToNatureConfirmed();
    world->closePopup();
    world->onTabChange(HelloWorldScene::TAB_COLLECTION);
    EXPECT_EQ(levelLabel(2)->getString(), "Lv.3");
    EXPECT_EQ(expOf(2), "0/4");
    EXPECT_EQ(icon->getOpacity(), 255);
}

TEST_F(AnimalTabTest, UnlockConditionsAndTheirTexts) {
    buildScene();
    // The first condition's text is this prefix followed by the required tree level, and it stays
    // the same whether or not the level has been reached.
    const std::string tree = text("tree of life") + " " + text("level") + " ";
    const std::string plant3 = HelloWorldScene::getSanhoName(2);
    auto needAnimals = [](int n) { return safeFormat(GameManager::getInstance()->getText("need animal format"), {n}); };
    // Each case is a saved game plus the expected answers. Limits are inclusive: species 9 needs
    // tree level 5 and passes at 5 but not at 4, and species 13 needs plant level 199 and fails at
    // 198. For a species with a plant rule, the second condition and its text speak of the plant
    // and not of a number of animals.
    const struct Case {
        const char* what;
        int species;
        int treeLevel;
        int fieldAnimals;
        // Only these count for the second condition. With 2 here and 4 kept off, a need of 3 is
        // still not met.
        int keptOff;
        int plant;         // -1: none bought
        int plantLevel;
        bool met0, met1;
        std::string text0, text1;
    } cases[] = {
        {"no tree need, column 13 at 0", 0, 0, 0, 0, -1, 0, true, true, tree + "0", needAnimals(0)},
        {"tree below", 9, 4, 3, 0, -1, 0, false, true, tree + "5", needAnimals(3)},
        {"tree reached, too few on the field", 9, 5, 2, 4, -1, 0, true, false, tree + "5", needAnimals(3)},
        {"plant rule, plant 2 not bought", 5, 3, 0, 0, -1, 0, true, false, tree + "3", plant3 + " " + text("needed")},
        {"plant rule, plant 2 bought", 5, 3, 0, 0, 2, 1, true, true, tree + "3", plant3 + " " + text("needed")},
        {"plant 2 at level 198", 13, 10, 0, 0, 2, 198, true, false, tree + "10", plant3 + " " + text("level") + " 199"},
        {"plant 2 at level 199", 13, 10, 0, 0, 2, 199, true, true, tree + "10", plant3 + " " + text("level") + " 199"},
        {"plant 5 bought", 11, 7, 0, 0, 5, 1, true, true, tree + "7",
         HelloWorldScene::getSanhoName(5) + " " + text("needed")},
        {"plant 7 missing", 18, 12, 0, 0, 5, 1, true, false, tree + "12",
         HelloWorldScene::getSanhoName(7) + " " + text("needed")},
        {"plant 8 bought", 27, 22, 0, 0, 8, 1, true, true, tree + "22",
         HelloWorldScene::getSanhoName(8) + " " + text("needed")},
    };
    // Every case gets its own install, and its state is written before buildScene so that the
    // scene starts from it. Without the reinstall, a plant bought in one case would still be owned
    // in the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reinstall();
        returningPlayer();
        store().setIntegerForKey(scenekeys::kTreeLevel, c.treeLevel);
        for (int i = 0; i < c.fieldAnimals; ++i) own(1);
        for (int i = 0; i < c.keptOff; ++i) own(1, AREA_PROTECTED);
        // Buying a plant leaves two records, the unlocked flag and the level, so both are written.
        // With -1 neither key exists.
        if (c.plant >= 0) {
            store().setBoolForKey(scenekeys::plantUnlocked(c.plant), true);
            store().setIntegerForKey(scenekeys::plantLevel(c.plant), c.plantLevel);
        }
        buildScene();
        EXPECT_EQ(world->isAnimalCondition0Meet(c.species), c.met0);
        EXPECT_EQ(world->isAnimalCondition1Meet(c.species), c.met1);
        EXPECT_EQ(world->getAnimalCondition0(c.species), c.text0);
        EXPECT_EQ(world->getAnimalCondition1(c.species), c.text1);
    }

    // Both columns empty and no plant rule: both met, the second text empty.
    world->csvAnimalNeedTreeLevel[1] = "";
    world->csvAnimalNeedAnimals[1] = "";
    EXPECT_TRUE(world->isAnimalCondition0Meet(1));
    EXPECT_TRUE(world->isAnimalCondition1Meet(1));
    EXPECT_EQ(world->getAnimalCondition0(1), tree + "0");
    EXPECT_EQ(world->getAnimalCondition1(1), "");
}

// The order of the calls is part of this test, since a successful call stores a flag that later
// calls count.
TEST_F(AnimalTabTest, TheUnlockFlagIsStoredForNormalSpeciesOnly) {
    store().setIntegerForKey(scenekeys::kTreeLevel, 5);
    buildScene();
    // The key is built from the species number that getAnimalIndex gives, not from the position 13
    // in the lists.
    const std::string rhinoKey = animalkeys::animalUnlocked(world->getAnimalIndex(13));
    EXPECT_FALSE(world->isAnimalUnlocked(13, true)) << "rare";
    EXPECT_FALSE(store().hasKey(rhinoKey));

    // Species 2 needs one unlocked species: none yet, then itself counts once stored.
    EXPECT_FALSE(world->isAnimalUnlocked(2, true));
    EXPECT_FALSE(world->isAnimalUnlocked(2, false));
    // Species 0 becomes the first unlocked species here. That is why the same call for species 2,
    // refused just above, succeeds two lines further down.
    EXPECT_TRUE(world->isAnimalUnlocked(0, true)) << "needs nothing";
    EXPECT_TRUE(world->isAnimalUnlocked(0, false));
    EXPECT_TRUE(world->isAnimalUnlocked(2, true));
    // Only species 0 and 2 are unlocked by now, one short of the three needed.
    EXPECT_FALSE(world->isAnimalUnlocked(9, true)) << "needs three unlocked";
    EXPECT_EQ(HelloWorldScene::getAreaIconName(0), "africaIcon.png");
    EXPECT_EQ(HelloWorldScene::getAreaIconName(-1), "asiaIcon.png");
}

}  // namespace
