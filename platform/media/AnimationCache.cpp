/*
 * Keeps animations alive under a name in one shared, lazily made cache, whose entries hold counted
 * references until they are replaced, removed or destroyed with the cache.
 */
#include "platform/media/AnimationCache.h"

#include <memory>

#include "platform/base/Log.h"
#include "platform/media/Animation.h"

namespace engine {
namespace {
std::unique_ptr<AnimationCache>& instance() {
    static std::unique_ptr<AnimationCache> cache;
    return cache;
}
}  // namespace

AnimationCache& AnimationCache::getInstance() {
    if (!instance()) instance().reset(new AnimationCache());
    return *instance();
}

// References from an earlier getInstance dangle after this; the next getInstance call makes a new,
// empty cache.
void AnimationCache::destroyInstance() { instance().reset(); }

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (animation) animations_[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto it = animations_.find(name);
    if (it != animations_.end()) return it->second.get();
    log("animations: no animation \"%s\"", printable(name).c_str());
    return nullptr;
}

void AnimationCache::removeAnimation(const std::string& name) { animations_.erase(name); }

}  // namespace engine
