#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "animals/Character.h"
#include "foundation/GameManager.h"
#include "foundation/UniformRandom.h"
#include "platform/runtime/Clock.h"
#include "tests/scene/SceneTestSupport.h"

namespace fieldtest {

// The game's random numbers in the order given, then zeros.
class ScriptedRandom {
public:
    explicit ScriptedRandom(std::vector<int> values = {}) { script(std::move(values)); }
    ~ScriptedRandom() { setUniformRandomSource(nullptr); }
    void script(std::vector<int> values) {
        next_ = 0;
        values_ = std::move(values);
        setUniformRandomSource([this] { return next_ < values_.size() ? values_[next_++] : 0; });
    }
    size_t used() const { return next_; }

private:
    std::vector<int> values_;
    size_t next_ = 0;
};

constexpr double kDayStart = 1'800'000'000.0 - 1'800'000'000 % 86400;

class FieldAnimalTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::FileUtils::getInstance().setSearchPaths({"res", "UI", "fonts", "spine"});
        GameManager::getInstance()->setWorld(world);
        engine::Clock::set(kDayStart + 3600);
    }
    void TearDown() override {
        engine::Clock::useSystemClock();
        SceneTest::TearDown();
    }
    // An animal with a shipped skeleton at a place of the field, its relic check already done.
    Character* animal(const std::string& stem, engine::Vec2 at, bool attached) {
        Character* c = Character::create();
        c->setSpine(stem + ".json.txt", stem + ".atlas");
        c->setPosition(at);
        c->relicCheckTimer = 1e6f;
        if (attached) world->addChild(c);
        else kept.pushBack(c);
        return c;
    }
    // Frames of the animal's own step, and of the engine when it is attached (its walk is an action then).
    void live(Character* c, float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) {
            c->moveAuto(kFrame);
            director->step(kFrame);
        }
    }
    static engine::KeyValueStore& store() { return engine::KeyValueStore::getInstance(); }
    static bool inside(const engine::Rect& r, engine::Vec2 p) {
        return p.x >= r.getMinX() && p.x < r.getMaxX() && p.y >= r.getMinY() && p.y < r.getMaxY();
    }
    engine::RefVector<Character> kept;
};

}  // namespace fieldtest
