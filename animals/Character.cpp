#include "animals/Character.h"

#include <cstdlib>

#include "foundation/GameManager.h"
#include "platform/media/SkeletonAnimation.h"
#include "scene/HelloWorldScene.h"
#include "scene/ScreenLayout.h"

Character* Character::create() { return engine::createAndInit<Character>(); }

bool Character::init() {
    if (!Widget::init()) return false;
    constexpr float margin = 30;
    treeZone = engine::Rect(1086, 201, 558, 1000);
    walkField = engine::Rect(margin, margin, screenlayout::kFieldWidth - 2 * margin, 364 - margin);
    const engine::Rect& t = treeZone;
    const engine::Rect& f = walkField;
    walkArea[0] = engine::Rect(margin, margin, t.origin.x, f.size.height - margin);
    walkArea[1] = engine::Rect(t.origin.x, 0, f.size.width - t.origin.x - margin, t.origin.y);
    walkArea[2] = engine::Rect(margin, t.origin.y, t.origin.x - margin, f.size.height - t.origin.y - margin);
    walkArea[3] = engine::Rect(t.origin.x + t.size.width, t.origin.y,
                               f.size.width - (t.origin.x + t.size.width) - margin,
                               f.size.height - t.origin.y - margin);
    relicCheckTimer = 0;
    return true;
}

namespace {

HelloWorldScene* mainScene() { return dynamic_cast<HelloWorldScene*>(GameManager::getInstance()->getWorld()); }

}  // namespace

void Character::installSkeleton(const std::string& json, const std::string& atlas, float scale) {
    if (skeleton) skeleton->removeFromParent();
    skeleton = engine::SkeletonAnimation::createWithJsonFile(json, atlas, scale);
    addChild(skeleton);
}

void Character::loadCatalogueSkeleton(int index, bool borrowFirstFiles) {
    HelloWorldScene* scene = mainScene();
    if (!scene) return;
    // "80%" gives 0.4: skeletons are drawn at half their catalogue scale.
    const float scale = 0.5f * scene->getAnimalSpineScalePercent(index) * 0.01f;
    int filesOf = index;
    if (borrowFirstFiles && HelloWorldScene::catalogueCell(scene->csvAnimalSpineJson, index).empty()) filesOf = 0;
    spineJsonPath = HelloWorldScene::catalogueCell(scene->csvAnimalSpineJson, filesOf);
    installSkeleton(spineJsonPath, HelloWorldScene::catalogueCell(scene->csvAnimalSpineAtlas, filesOf), scale);
}

void Character::setSpine(int index) { loadCatalogueSkeleton(index, true); }

void Character::setSpine(const std::string& json, const std::string& atlas) {
    spineJsonPath = json;
    installSkeleton(json, atlas, 1.0f);
}

void Character::setSpineAnimation(int index) {
    animalIndex = index;
    loadCatalogueSkeleton(index, false);
    if (skeleton) {
        skeleton->update(0);  // the pose shows at once
        skeleton->setAnchorPoint(engine::Vec2(0, 0));
    }
    setAnchorPoint(engine::Vec2(0, 0));
    const float lift = spineJsonPath.find("bird") != std::string::npos ? BIRD_LIFT : 0;
    const engine::Rect& area = walkArea[std::rand() % 2 == 0 ? 0 : 3];
    setPosition(GameManager::getRandomPointFromRect(area) + engine::Vec2(0, lift));
}

void Character::moveAuto(float) {}
