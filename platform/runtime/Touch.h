#pragma once
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace engine {

class EventListener;

// One finger from the moment it goes down until it lifts. Locations are in world (design) units.
class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& location);
    bool init(int id, const Vec2& location);

    int getId() const { return id_; }
    const Vec2& getLocation() const { return location_; }
    const Vec2& getPreviousLocation() const { return previousLocation_; }
    const Vec2& getStartLocation() const { return startLocation_; }
    // How far the finger went since the previous report.
    Vec2 getDelta() const { return location_ - previousLocation_; }

    Touch() = default;  // use create()

private:
    friend class EventDispatcher;
    void moveTo(const Vec2& location);
    bool isClaimedBy(const EventListener* listener) const;

    int id_ = 0;
    Vec2 location_, previousLocation_, startLocation_;
    // The one-by-one listeners that claimed this touch in its began phase (not retained: a listener leaving the
    // dispatcher takes itself off every touch that is down).
    std::vector<const EventListener*> claimants_;
    // A claimant that swallows keeps the touch from every later listener for its whole life.
    bool swallowed_ = false;
};

}  // namespace engine
