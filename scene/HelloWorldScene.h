#pragma once
#include <optional>
#include <string>
#include <vector>

#include "animals/AnimalArea.h"
#include "foundation/World.h"

class BigNum;

// The main scene: the layer that holds the field, the tabs, the popups and the game's state.
// Members are grouped by subsystem; each group's methods live in that subsystem's folder.
class HelloWorldScene : public World {
public:
    static HelloWorldScene* create();
    bool init() override;

    // -- animal catalogue --  (animals/AnimalCatalogue.cpp)
    // The columns of "animals.csv" and "animalPrice.csv" the game reads, kept as text; index = catalogue index
    // (species tables) or purchase number (price tables). Filled once at start-up, never changed afterwards.
    void loadAnimalCSV();
    void loadAnimalPriceCsv();
    // Runs when the animal tab opens; nothing to refresh yet.
    void updateVisibleItemsOnAnimalTap();

    // The number of species rows (the length of the name column).
    int getSpeciesCount() const;
    bool isCatalogueIndex(int catalogueIndex) const;
    // A cell of one catalogue column; "" (which reads as 0) and a log line when the index is outside it.
    static const std::string& catalogueCell(const std::vector<std::string>& column, int catalogueIndex);
    // The price of purchase number n: row n, or the last row when n is outside the list. Nothing for an
    // empty list: the purchase must then be refused, never given away.
    static std::optional<int> priceForPurchase(const std::vector<std::string>& prices, int purchaseNumber);
    // Column 15 without its last character ("80%" -> 80).
    int getAnimalSpineScalePercent(int catalogueIndex) const;
    // The icon stem of an atlas name: the name without ".atlas" (kept whole when it does not end with it).
    static std::string iconStemOfAtlas(const std::string& atlasName);

    std::vector<std::string> csvAnimalNumber;         // column 0: species number
    std::vector<std::string> csvAnimalClass;          // column 1: "normal", "rare", "unique" or "limited"
    std::vector<std::string> csvAnimalName;           // column 3: text key of the name
    std::vector<std::string> csvAnimalCol8;           // column 8: life bonus in percent, as shown
    std::vector<std::string> csvAnimalLifePercent;    // column 9: life multiplier per owned animal (100 = none)
    std::vector<std::string> csvAnimalNeedTreeLevel;  // column 12: unlock condition 0
    std::vector<std::string> csvAnimalNeedAnimals;    // column 13: unlock condition 1
    std::vector<std::string> csvAnimalSpineScale;     // column 15: skeleton scale, "80%"
    std::vector<std::string> csvAnimalSpineAtlas;     // column 16: skeleton atlas file
    std::vector<std::string> csvAnimalSpineJson;      // column 18: skeleton json file
    std::vector<std::string> csvNormalAnimalPrice;    // "animalPrice.csv" column 2: normal price factor
    std::vector<std::string> csvRareAnimalPointPrice; // column 6: relic points of a rare draw
    std::vector<std::string> csvRelicPointPrice;      // column 7: relic points of a relic draw

    // -- owned animals --  (animals/OwnedAnimals.cpp)
    // Every animal obtained is a stored id with a species and an area; nothing here is cached, every query
    // reads the store.
    int getAnimalIndex(int catalogueIndex) const;  // species number (column 0)
    int getArea(int id) const;
    int getAnimalIndexForID(int id) const;  // catalogue index of the id
    // Refused (logged) for an id that was never issued, such as the -1 of an animal put out by species.
    void setAnimalArea(int id, int area);
    bool isIssuedAnimalId(int id) const;

    int getTotalAnimalCountThatIHave() const;
    // All owned ids of every species: the argument does not narrow the count.
    int getTotalAnimalCount(int catalogueIndex) const;
    int getTotalAnimalCountInArea(int area) const;

    int getAccumulatedAnimalCount(int catalogueIndex) const;
    void addAccumulatedAnimalCount(int catalogueIndex);
    void subtractAccumulatedAnimalCount(int catalogueIndex);  // never below 0
    static int getAnimalCountForLevelUp(int level);
    int getAnimalLevel(int catalogueIndex) const;
    int getAnimalExp(int catalogueIndex) const;
    int getSurvivalPower(int catalogueIndex) const;
    int getTotalSurvivalPower() const;
    bool isHunted(int catalogueIndex) const;
    void setHunted(int catalogueIndex, bool hunted);

    int getAnimalCountInArea(int area, int catalogueIndex) const;
    // Never below 0.
    void addAnimalCountInArea(int area, int catalogueIndex, int delta);

    // One multiplication by column 9 x 0.01 per owned id, in id order.
    void applyAnimalEffect(BigNum* value) const;

    bool isAreaUnlocked(int area) const;
    void unlockArea(int area);
    void onExpandInventoryClick();

    HelloWorldScene() = default;
};
