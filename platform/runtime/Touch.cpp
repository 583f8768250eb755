/*
 * Follows one finger's location between reports and tells which listeners have claimed it.
 */
#include "platform/runtime/Touch.h"

#include <algorithm>

namespace engine {

Touch* Touch::create(int id, const Vec2& location) { return createAndInit<Touch>(id, location); }

bool Touch::init(int id, const Vec2& location) {
    id_ = id;
    location_ = previousLocation_ = startLocation_ = location;
    return true;
}

void Touch::moveTo(const Vec2& location) {
    // Saved before location_ is overwritten; the other order would make getDelta() zero.
    previousLocation_ = location_;
    location_ = location;
}

bool Touch::isClaimedBy(const EventListener* listener) const {
    return std::find(claimants_.begin(), claimants_.end(), listener) != claimants_.end();
}

}  // namespace engine
