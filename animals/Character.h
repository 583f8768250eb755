#pragma once
#include <set>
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
    static constexpr float RELIC_CHECK_PERIOD = 120;
    static constexpr int RELIC_BUBBLES_PER_DAY = 5;
    static constexpr float GREETING_SPEED = 600;
    static constexpr float FIELD_CENTRE_X = 1334;
    static constexpr int TALK_BOX_Z_ORDER = 88888880;

    // What runAnimation by index plays.
    enum CharacterAnimation { ANIMATION_IDLE, ANIMATION_IDLE2, ANIMATION_IDLE3, ANIMATION_WALK, ANIMATION_RUN };
    // The kinds of talk bubble; an icon bubble's "sptBackground" carries its kind as its tag.
    enum TalkKind { TALK_LIFE, TALK_ASK_SHARE, TALK_COMMON, TALK_RELIC };

    static Character* create();
    bool init() override;

    // The skeleton of a catalogue entry and the animal's first place on the field.
    void setSpineAnimation(int index);
    // The skeleton of a catalogue entry only (an entry without a skeleton file borrows entry 0's files).
    void setSpine(int index);
    // A skeleton from the given files at scale 1.
    void setSpine(const std::string& json, const std::string& atlas);
    void startMove() {}
    // The animal's own behaviour for one frame: the daily relic check, then the current idle or walk, or the
    // choice of the next one.
    void moveAuto(float dt);
    // A random point of a random walk area.
    engine::Vec2 getMovePoint() const;
    void setPosForFirstTime();
    void setCurrentPoint(const engine::Vec2& point) { setPosition(point); }
    engine::Vec2 getCurrentPoint() const { return getPosition(); }

    // Plays the animation looped, falling back to "fly_1" and then "idle"; the duration of one loop in
    // seconds, 0 when the skeleton has none of them (told once per animation name).
    float runAnimation(int index, float timeScale);
    // Sets the named animation on track 0; its duration, 0 when the skeleton lacks it.
    float runAnimation(const std::string& name, bool loop);
    float runAnimation(const std::string& name) { return runAnimation(name, false); }
    static float getIdleTime(int) { return 1.0f; }

    // The persistent id and area of a drawn animal.
    void setID();
    void setArea(int area);
    void loadArea();

    // The run to the field centre that greets a newly drawn animal, and its end.
    void readyForFriend();
    void stayForAWhile();
    void goBackToNormalLife() {}

    // Talk bubbles: one at a time above the head, replaced by the next.
    void showTalkBox(int kind, const std::string& text);
    void onTalkTouched(engine::Ref* node);
    void removeTalkBox();
    void updateTalkboxPosition(float dt);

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
    bool isBird() const;
    void checkDailyRelic();
    void chooseBehaviour();
    void startWalk();
    // The art faces right: walking or looking right keeps the x scale positive.
    void faceRight(bool right);
    void tellMissingAnimation(const std::string& name);

    std::set<std::string> toldMissingAnimations;
    float talkBoxSkeletonHeight = -1;  // the skeleton's height at scale 1 under the bubble, -1 until measured
    void installSkeleton(const std::string& json, const std::string& atlas, float scale);
    void loadCatalogueSkeleton(int index, bool borrowFirstFiles);
};
