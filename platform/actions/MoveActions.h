#pragma once
#include "platform/actions/Action.h"
#include "platform/actions/RelativeValue.h"
#include "platform/base/Geometry.h"

namespace engine {

// Moves to a position from wherever the node is at start, and ends exactly there.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool init(float duration, const Vec2& position);
    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 start_, end_;
};

// Moves by a delta. Concurrent MoveBys (and JumpBys) on one node add up.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // Where the node is at progress t, relative to its start.
    virtual Vec2 offsetAt(float t) const { return delta_ * t; }
    Vec2 delta_;

private:
    RelativeValue<Vec2> position_;
};

// Moves by a delta in `jumps` parabolic hops of the given height; adds up like MoveBy.
class JumpBy : public MoveBy {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    // Fails for a negative number of jumps.
    bool init(float duration, const Vec2& delta, float height, int jumps);
    JumpBy* clone() const override;

protected:
    Vec2 offsetAt(float t) const override;

private:
    float height_ = 0;
    int jumps_ = 0;
};

}  // namespace engine
