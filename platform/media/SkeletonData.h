#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/base/BlendFunc.h"
#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/media/Texture.h"

namespace engine {

// The loaded form of our skeleton and atlas files (docs/skeleton-format.md). Lengths are already multiplied
// by the scale the skeleton was created with; angles are degrees, clockwise, as nodes rotate.

struct AtlasRegion {
    std::string name;
    Rect rect;  // pixels in the image, y down from its top edge
};

struct AtlasData {
    std::string image;         // resource name, checked safe
    RefPtr<Texture> texture;   // the image, or its placeholder when missing; null until loaded
    std::vector<AtlasRegion> regions;
    const AtlasRegion* findRegion(const std::string& name) const;
    // Where the region samples the texture: 0..1, y down, cut to the image's edges. A placeholder stands
    // for the whole missing image, so every region shows all of it.
    Rect texCoords(const AtlasRegion& region) const;
};

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone; -1 = the skeleton's origin
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

enum class AttachmentType { Rectangle, Ellipse, Polygon, Image };

struct AttachmentData {
    std::string name;
    AttachmentType type = AttachmentType::Rectangle;
    // Placement on the slot's bone: the centre of rectangles, ellipses and images, the origin of polygon points.
    float x = 0, y = 0, rotation = 0;
    float width = 0, height = 0;
    std::vector<Vec2> points;  // polygons: convex, in order
    Color4B color = Color4B::WHITE;  // the shape's colour; tints images
    std::string region;              // images: the atlas region's name
    int regionIndex = -1;            // into the atlas's regions; -1 when the atlas lacks it
    Color4B flatColor;               // images without a texture (no atlas, no region): a colour from the name
};

struct SlotData {
    std::string name;
    int bone = 0;
    Color4B color = Color4B::WHITE;
    int attachment = -1;  // shown in the setup pose; -1 = none
    BlendFunc blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    std::vector<AttachmentData> attachments;
    int findAttachment(const std::string& name) const;
};

// Keys of one channel, ordered by time, sampled with linear interpolation; before the first key the value is
// the first key's, after the last the last key's.
template <size_t N>
struct KeyCurve {
    std::vector<float> times;
    std::vector<std::array<float, N>> values;
    bool empty() const { return times.empty(); }
    std::array<float, N> sample(float time) const;
};

// Attachment switches take effect at their key and hold until the next.
struct AttachmentKeys {
    std::vector<float> times;
    std::vector<int> attachments;  // -1 = hidden
    bool empty() const { return times.empty(); }
    // The attachment shown at `time`, or `setup` before the first key.
    int sample(float time, int setup) const;
};

struct BoneTimeline {
    int bone = 0;
    KeyCurve<2> translate;  // added to the setup position
    KeyCurve<1> rotate;     // added to the setup rotation
    KeyCurve<2> scale;      // multiplies the setup scale
};

struct SlotTimeline {
    int slot = 0;
    KeyCurve<4> color;  // 0..255 per channel; replaces the setup colour
    AttachmentKeys attachment;
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0;  // seconds, one loop
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
};

struct SkeletonData {
    Size size;  // the node's content size
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  // in drawing order, back to front
    std::vector<SkeletonAnimationData> animations;
    AtlasData atlas;

    int findBone(const std::string& name) const;
    int findSlot(const std::string& name) const;
    const SkeletonAnimationData* findAnimation(const std::string& name) const;
};

}  // namespace engine
