/*
 * Loads the species table and the price table into parallel text columns and reads single cells
 * back out of them. A catalogue index is a position in those columns, counted from 0 after the
 * header lines. Cells stay text until a reader needs a number, so the loaders must run before
 * prices, scales or classes are asked for. Each loader hands its raw lines to a check whose
 * findings are logged after the rows are in.
 */
#include "animals/CatalogueTables.h"
#include "foundation/GameManager.h"
#include "foundation/TextToInt.h"
#include "platform/base/Log.h"
#include "platform/store/FileUtils.h"
#include "scene/HelloWorldScene.h"

namespace {

std::vector<std::string> readTableLines(const char* fileName) {
    // A missing file reads as "", one empty header line: nothing loads.
    return GameManager::split(engine::FileUtils::getInstance().getStringFromFile(fileName), "\r\n");
}

// A row that ends before this column adds nothing to it, so columns can differ in length.
void appendField(std::vector<std::string>& column, const std::vector<std::string>& fields, int index) {
    if (index < static_cast<int>(fields.size())) column.push_back(fields[index]);
}

}  // namespace

// Call this once: the rows are appended to whatever the columns already hold, and nothing here
// clears them.
void HelloWorldScene::loadAnimalCSV() {
    const auto lines = readTableLines(catalogue::kAnimalTable);
    for (size_t i = catalogue::kAnimalHeaderLines; i < lines.size(); ++i) {
        engine::logDebug("%d. %s", static_cast<int>(i), engine::printable(lines[i]).c_str());
        const auto fields = GameManager::split(lines[i], ",");
        appendField(csvAnimalNumber, fields, catalogue::COL_NUMBER);
        appendField(csvAnimalClass, fields, catalogue::COL_CLASS);
        appendField(csvAnimalName, fields, catalogue::COL_NAME);
        appendField(csvAnimalCol8, fields, catalogue::COL_BONUS);
        appendField(csvAnimalLifePercent, fields, catalogue::COL_LIFE_PERCENT);
        appendField(csvAnimalNeedTreeLevel, fields, catalogue::COL_NEED_TREE_LEVEL);
        appendField(csvAnimalNeedAnimals, fields, catalogue::COL_NEED_ANIMALS);
        appendField(csvAnimalSpineScale, fields, catalogue::COL_SPINE_SCALE);
        appendField(csvAnimalSpineAtlas, fields, catalogue::COL_SPINE_ATLAS);
        appendField(csvAnimalSpineJson, fields, catalogue::COL_SPINE_JSON);
    }
    catalogue::logProblems(catalogue::kAnimalTable, catalogue::checkAnimalTable(lines));
}

void HelloWorldScene::loadAnimalPriceCsv() {
    const auto lines = readTableLines(catalogue::kPriceTable);
    for (size_t i = catalogue::kPriceHeaderLines; i < lines.size(); ++i) {
        const auto fields = GameManager::split(lines[i], ",");
        // The first row that endsPriceTable accepts stops the loading, and the rows below it are
        // not read into the columns. The check further down still gets all the lines.
        if (catalogue::endsPriceTable(fields)) break;
        appendField(csvNormalAnimalPrice, fields, catalogue::COL_NORMAL_FACTOR);
        appendField(csvRareAnimalPointPrice, fields, catalogue::COL_RARE_POINT_PRICE);
        appendField(csvRelicPointPrice, fields, catalogue::COL_RELIC_POINT_PRICE);
    }
    catalogue::logProblems(catalogue::kPriceTable, catalogue::checkPriceTable(lines));
}

void HelloWorldScene::updateVisibleItemsOnAnimalTap() {}

int HelloWorldScene::getSpeciesCount() const { return static_cast<int>(csvAnimalName.size()); }

bool HelloWorldScene::isCatalogueIndex(int catalogueIndex) const {
    return catalogueIndex >= 0 && catalogueIndex < getSpeciesCount();
}

// The index is tested against the given column, not against the species count. The result is a
// reference into that column, so it must not be kept across a reload; the static empty string
// gives the failing case something that outlives the call.
const std::string& HelloWorldScene::catalogueCell(const std::vector<std::string>& column, int catalogueIndex) {
    static const std::string empty;
    if (catalogueIndex < 0 || catalogueIndex >= static_cast<int>(column.size())) {
        engine::log("catalogue index %d is outside a column of %zu", catalogueIndex, column.size());
        return empty;
    }
    return column[catalogueIndex];
}

// purchaseNumber counts from 0. With three rows, purchases 0 to 2 read their own row, while 5 or
// -1 reads the last one. Only an empty table gives no value.
std::optional<int> HelloWorldScene::priceForPurchase(const std::vector<std::string>& prices, int purchaseNumber) {
    if (prices.empty()) {
        engine::log("no price for purchase %d: the price table is empty", purchaseNumber);
        return std::nullopt;
    }
    const bool inList = purchaseNumber >= 0 && purchaseNumber < static_cast<int>(prices.size());
    return textToInt(inList ? prices[purchaseNumber] : prices.back());
}

// Drops the last character of the cell, whatever it is, before reading the number: "85%" becomes
// 85.
int HelloWorldScene::getAnimalSpineScalePercent(int catalogueIndex) const {
    const std::string& scale = catalogueCell(csvAnimalSpineScale, catalogueIndex);
    return textToInt(std::string_view(scale).substr(0, scale.empty() ? 0 : scale.size() - 1));
}

// "bird_2.atlas" gives "bird_2", and a name without the suffix comes back unchanged. The length
// test must come first, or the start position for compare would wrap below zero on a short name.
std::string HelloWorldScene::iconStemOfAtlas(const std::string& atlasName) {
    static const std::string suffix = ".atlas";
    const bool hasSuffix = atlasName.size() >= suffix.size() &&
                           atlasName.compare(atlasName.size() - suffix.size(), suffix.size(), suffix) == 0;
    return hasSuffix ? atlasName.substr(0, atlasName.size() - suffix.size()) : atlasName;
}
