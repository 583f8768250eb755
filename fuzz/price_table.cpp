// Any bytes as "animalPrice.csv": the price lists load with their problems logged, and a price is read for any
// purchase number, or refused when a list is empty.
#include <climits>
#include <cstdint>

#include "fuzz/FuzzCheck.h"
#include "fuzz/SceneTables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    putResource("animalPrice.csv", data, size);
    auto scene = bareScene();
    scene->loadAnimalPriceCsv();
    for (const auto* prices : {&scene->csvNormalAnimalPrice, &scene->csvRareAnimalPointPrice, &scene->csvRelicPointPrice}) {
        for (int purchase : {INT_MIN, -1, 0, 1, 40, INT_MAX}) {
            FUZZ_CHECK(HelloWorldScene::priceForPurchase(*prices, purchase).has_value() == !prices->empty());
        }
    }
    return 0;
}
