#pragma once
#include <algorithm>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace engine {

// A growing list of points that can be shared by reference (paths, signatures).
class PointArray : public Ref {
public:
    static PointArray* create(size_t capacity) { return createAndInit<PointArray>(capacity); }
    bool init(size_t capacity) {
        points_.reserve(capacity);
        return true;
    }

    void addControlPoint(const Vec2& point) { points_.push_back(point); }
    // An index past the end gives the last point (or zero when there is none).
    Vec2 getControlPointAtIndex(size_t index) const {
        if (points_.empty()) return Vec2::ZERO;
        return points_[std::min(index, points_.size() - 1)];
    }
    size_t count() const { return points_.size(); }
    const std::vector<Vec2>& getControlPoints() const { return points_; }

    PointArray() = default;

private:
    std::vector<Vec2> points_;
};

}  // namespace engine
