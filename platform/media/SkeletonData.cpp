/*
 * Looks up parts of a loaded skeleton or atlas by name and samples animation keys at a given time.
 * Name lookups scan a vector in order and give an index or pointer to the first match, or -1 or
 * null. Curves and attachment switches share one search for the key in force; curves then blend
 * towards the next key, while switches hold.
 */
#include "platform/media/SkeletonData.h"

#include <algorithm>

namespace engine {
namespace {

template <class T>
int indexByName(const std::vector<T>& items, const std::string& name) {
    auto it = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

// Index of the last key at or before `time`; -1 before the first.
int keyAtOrBefore(const std::vector<float>& times, float time) {
    return static_cast<int>(std::upper_bound(times.begin(), times.end(), time) - times.begin()) - 1;
}

}  // namespace

const AtlasRegion* AtlasData::findRegion(const std::string& name) const {
    int index = indexByName(regions, name);
    return index < 0 ? nullptr : &regions[static_cast<size_t>(index)];
}

Rect AtlasData::texCoords(const AtlasRegion& region) const {
    // With no real image there is no size to divide by.
    if (!texture || texture->isPlaceholder()) return {0, 0, 1, 1};
    const auto w = static_cast<float>(texture->getPixelsWide()), h = static_cast<float>(texture->getPixelsHigh());
    // Edges are cut one by one: in an image 256 pixels wide, a region from x 200 to 300 gives left
    // 0.78125 and width 0.21875.
    const float left = std::clamp(region.rect.getMinX() / w, 0.f, 1.f);
    const float top = std::clamp(region.rect.getMinY() / h, 0.f, 1.f);
    const float right = std::clamp(region.rect.getMaxX() / w, 0.f, 1.f);
    const float bottom = std::clamp(region.rect.getMaxY() / h, 0.f, 1.f);
    return {left, top, right - left, bottom - top};
}

int SlotData::findAttachment(const std::string& name) const { return indexByName(attachments, name); }

template <size_t N>
std::array<float, N> KeyCurve<N>::sample(float time) const {
    // Needs at least one key. Values 10 at time 0 and 30 at time 2 give 15 at 0.5.
    int before = keyAtOrBefore(times, time);
    if (before < 0) return values.front();
    auto i = static_cast<size_t>(before);
    if (i + 1 >= times.size()) return values.back();
    float span = times[i + 1] - times[i];
    float t = span > 0 ? (time - times[i]) / span : 1;
    std::array<float, N> out;
    for (size_t c = 0; c < N; ++c) out[c] = values[i][c] + (values[i + 1][c] - values[i][c]) * t;
    return out;
}

// The body of sample is defined here, so a size used elsewhere needs its own line to link.
template struct KeyCurve<1>;
template struct KeyCurve<2>;
template struct KeyCurve<4>;

int AttachmentKeys::sample(float time, int setup) const {
    int before = keyAtOrBefore(times, time);
    return before < 0 ? setup : attachments[static_cast<size_t>(before)];
}

int SkeletonData::findBone(const std::string& name) const { return indexByName(bones, name); }
int SkeletonData::findSlot(const std::string& name) const { return indexByName(slots, name); }

const SkeletonAnimationData* SkeletonData::findAnimation(const std::string& name) const {
    int index = indexByName(animations, name);
    return index < 0 ? nullptr : &animations[static_cast<size_t>(index)];
}

}  // namespace engine
