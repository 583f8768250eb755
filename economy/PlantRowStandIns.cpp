#include <string>

#include "platform/store/KeyValueStore.h"
#include "scene/HelloWorldScene.h"

// Least bodies for the plants and their rows, which land with the plant economy. A purchase already refreshes
// the tree row; the plant rows, their sound and the life per second follow when they land.
void HelloWorldScene::handleTheLifeChanged() { updateMainTreeItem(); }

int HelloWorldScene::getSanhoLevel(int plant) const {
    return engine::KeyValueStore::getInstance().getIntegerForKey("SanhoLevel" + std::to_string(plant), 0);
}

void HelloWorldScene::upgradeSanho(int plant, int count) {
    engine::KeyValueStore::getInstance().setIntegerForKey("SanhoLevel" + std::to_string(plant),
                                                          getSanhoLevel(plant) + count);
}

void HelloWorldScene::updateSanhoItem(int) {}
