#pragma once
#include <string>
#include <unordered_map>

#include "platform/base/Ref.h"

namespace engine {

class Animation;

// Animations by name. Main thread only.
class AnimationCache {
public:
    static AnimationCache& getInstance();
    // Forgets every animation (tests; the end of the program).
    static void destroyInstance();

    // Replaces an animation of the same name; a null animation is ignored.
    void addAnimation(Animation* animation, const std::string& name);
    // Null, with a log line, when no animation has the name.
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);

private:
    AnimationCache() = default;
    std::unordered_map<std::string, RefPtr<Animation>> animations_;
};

}  // namespace engine
