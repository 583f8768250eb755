#pragma once

namespace engine {

// The state of a relative ("By") action: the value it sets is start + offset, where start takes in whatever
// others changed since its last update. Several relative actions on one property therefore add up, and
// code that sets the value meanwhile is kept; alone, the action ends exactly at start + its full offset.
template <class T>
class RelativeValue {
public:
    void start(const T& current) { start_ = previous_ = current; }
    T next(const T& current, const T& offset) {
        start_ += current - previous_;
        previous_ = start_ + offset;
        return previous_;
    }

private:
    T start_{}, previous_{};
};

}  // namespace engine
