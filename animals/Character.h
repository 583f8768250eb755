#pragma once
#include <string>

#include "platform/base/Geometry.h"
#include "platform/ui/Widget.h"

namespace engine {
class Node;
class SkeletonAnimation;
}  // namespace engine

// One animal drawn as an animated skeleton. On the field it wanders the four walk areas around the tree.
// Coordinates are those of the field's inner container: 2668 wide, the tree in the middle, y up from the ground.
class Character : public engine::ui::Widget {
public:
    static constexpr int WALK_ACTION_TAG = 55;
    static constexpr int WALK_AREA_COUNT = 4;
    static constexpr float BIRD_LIFT = 400;

    static Character* create();
    bool init() override;

    // The skeleton of a catalogue entry and the animal's first place on the field.
    void setSpineAnimation(int index);
    // The skeleton of a catalogue entry only (an entry without a skeleton file borrows entry 0's files).
    void setSpine(int index);
    // A skeleton from the given files at scale 1.
    void setSpine(const std::string& json, const std::string& atlas);
    void startMove() {}
    // The animal's own behaviour for one frame.
    void moveAuto(float dt);

    int animalIndex = 0;
    engine::Rect walkArea[WALK_AREA_COUNT];
    engine::Rect treeZone;
    engine::Rect walkField;
    engine::Node* talkBox = nullptr;
    float moveTimer = 0;
    engine::SkeletonAnimation* skeleton = nullptr;
    std::string spineJsonPath;
    int idleOnlyCount = 0;
    float relicCheckTimer = 0;
    bool relicPending = false;
    bool relicShowRequest = false;
    int animalArea = 0;
    int animalId = 0;
    bool isMoving = false;
    float moveDuration = 0;
    engine::Vec2 moveVec;
    bool frozen = false;

    Character() = default;

private:
    void installSkeleton(const std::string& json, const std::string& atlas, float scale);
    void loadCatalogueSkeleton(int index, bool borrowFirstFiles);
};
