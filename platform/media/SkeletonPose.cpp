#include "platform/media/SkeletonPose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr int kEllipseSegments = 32;

unsigned char multiply(float a, float b) { return static_cast<unsigned char>(std::lround(a * b / 255)); }

Color4B modulate(Color4B color, const std::array<float, 4>& by) {
    return {multiply(color.r, by[0]), multiply(color.g, by[1]), multiply(color.b, by[2]), multiply(color.a, by[3])};
}

// Corners or outline of an attachment around its own placement point.
void outline(const AttachmentData& attachment, std::vector<Vec2>& out) {
    float w = attachment.width / 2, h = attachment.height / 2;
    switch (attachment.type) {
    case AttachmentType::Rectangle:
    case AttachmentType::Image:
        out = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
        break;
    case AttachmentType::Ellipse:
        out.clear();
        for (int i = 0; i < kEllipseSegments; ++i) {
            double angle = 2 * std::numbers::pi * i / kEllipseSegments;
            out.emplace_back(static_cast<float>(w * std::cos(angle)), static_cast<float>(h * std::sin(angle)));
        }
        break;
    case AttachmentType::Polygon:
        out = attachment.points;
        break;
    }
}

}  // namespace

void SkeletonPose::reset(const SkeletonData& data) {
    bones_.resize(data.bones.size());
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& setup = data.bones[i];
        bones_[i] = {setup.x, setup.y, setup.rotation, setup.scaleX, setup.scaleY, {}};
    }
    slots_.resize(data.slots.size());
    for (size_t i = 0; i < slots_.size(); ++i) {
        const SlotData& setup = data.slots[i];
        slots_[i].color = {float(setup.color.r), float(setup.color.g), float(setup.color.b), float(setup.color.a)};
        slots_[i].attachment = setup.attachment;
    }
}

void SkeletonPose::apply(const SkeletonData& data, const SkeletonAnimationData& animation, float time) {
    for (const BoneTimeline& timeline : animation.bones) {
        const BoneData& setup = data.bones[static_cast<size_t>(timeline.bone)];
        Bone& bone = bones_[static_cast<size_t>(timeline.bone)];
        if (!timeline.translate.empty()) {
            auto offset = timeline.translate.sample(time);
            bone.x = setup.x + offset[0];
            bone.y = setup.y + offset[1];
        }
        if (!timeline.rotate.empty()) bone.rotation = setup.rotation + timeline.rotate.sample(time)[0];
        if (!timeline.scale.empty()) {
            auto factor = timeline.scale.sample(time);
            bone.scaleX = setup.scaleX * factor[0];
            bone.scaleY = setup.scaleY * factor[1];
        }
    }
    for (const SlotTimeline& timeline : animation.slots) {
        const auto index = static_cast<size_t>(timeline.slot);
        Slot& slot = slots_[index];
        if (!timeline.color.empty()) slot.color = timeline.color.sample(time);
        if (!timeline.attachment.empty())
            slot.attachment = timeline.attachment.sample(time, data.slots[index].attachment);
    }
}

void SkeletonPose::build(const SkeletonData& data) {
    for (size_t i = 0; i < bones_.size(); ++i) {
        Bone& bone = bones_[i];
        AffineTransform local = AffineTransform::translation(bone.x, bone.y)
                                    .concat(AffineTransform::rotation(bone.rotation))
                                    .concat(AffineTransform::scaling(bone.scaleX, bone.scaleY));
        int parent = data.bones[i].parent;  // always an earlier bone, so already placed
        bone.world = parent < 0 ? local : bones_[static_cast<size_t>(parent)].world.concat(local);
    }
    positions_.clear();
    texCoords_.clear();
    indices_.clear();
    pieces_.clear();
    for (size_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        if (slot.attachment < 0) continue;
        const SlotData& setup = data.slots[i];
        const AttachmentData& attachment = setup.attachments[static_cast<size_t>(slot.attachment)];
        Piece look;
        look.color = modulate(attachment.color, slot.color);
        look.blend = setup.blend;
        Rect uv;
        if (attachment.type == AttachmentType::Image) {
            const AtlasRegion* region =
                attachment.regionIndex < 0 ? nullptr : &data.atlas.regions[static_cast<size_t>(attachment.regionIndex)];
            look.texture = region ? data.atlas.texture.get() : nullptr;
            if (look.texture) {
                uv = data.atlas.texCoords(*region);
            } else {
                const Color4B& flat = attachment.flatColor;
                look.color = modulate(look.color, {float(flat.r), float(flat.g), float(flat.b), float(flat.a)});
            }
        }
        if (look.color.a == 0) continue;  // invisible: neither drawn nor part of the box
        addPiece(attachment, bones_[static_cast<size_t>(setup.bone)].world, look, uv);
    }
}

void SkeletonPose::addPiece(const AttachmentData& attachment, const AffineTransform& boneWorld, Piece look,
                            const Rect& uv) {
    std::vector<Vec2>& corners = outline_;
    outline(attachment, corners);
    AffineTransform placement = boneWorld.concat(AffineTransform::translation(attachment.x, attachment.y))
                                    .concat(AffineTransform::rotation(attachment.rotation));
    Piece piece = look;
    piece.firstVertex = positions_.size();
    piece.vertexCount = corners.size();
    piece.firstIndex = indices_.size();
    for (const Vec2& corner : corners) positions_.push_back(placement.apply(corner));
    if (piece.texture) {
        // The quad's corners run bottom-left, bottom-right, top-right, top-left; the image's rows run down.
        texCoords_.insert(texCoords_.end(), {{uv.getMinX(), uv.getMaxY()}, {uv.getMaxX(), uv.getMaxY()},
                                             {uv.getMaxX(), uv.getMinY()}, {uv.getMinX(), uv.getMinY()}});
    } else {
        texCoords_.resize(positions_.size(), Vec2::ZERO);
    }
    // A fan: every outline here is convex.
    for (int k = 1; k + 1 < static_cast<int>(corners.size()); ++k) indices_.insert(indices_.end(), {0, k, k + 1});
    piece.indexCount = indices_.size() - piece.firstIndex;
    pieces_.push_back(piece);
}

Rect SkeletonPose::bounds(const AffineTransform& transform) const {
    if (positions_.empty()) return Rect(transform.apply(Vec2::ZERO), Size::ZERO);
    Vec2 first = transform.apply(positions_.front());
    float minX = first.x, maxX = first.x, minY = first.y, maxY = first.y;
    for (const Vec2& p : positions_) {
        Vec2 q = transform.apply(p);
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
