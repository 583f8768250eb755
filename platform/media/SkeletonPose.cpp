#include "platform/media/SkeletonPose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr int kEllipseSegments = 32;

unsigned char multiply(float a, float b) { return static_cast<unsigned char>(std::lround(a * b / 255)); }

Color4B modulate(Color4B color, const std::array<float, 4>& by) {
    // White leaves every channel as it is (c × 255 / 255 is exact): the usual case, without rounding four times.
    if (by[0] == 255 && by[1] == 255 && by[2] == 255 && by[3] == 255) return color;
    return {multiply(color.r, by[0]), multiply(color.g, by[1]), multiply(color.b, by[2]), multiply(color.a, by[3])};
}

// The unit circle an ellipse is drawn on, in double precision: scaling it by the half axes gives the same floats
// as computing every point's cos and sin anew, without doing so for every ellipse of every frame.
struct UnitCircle {
    std::array<double, kEllipseSegments> cos, sin;
    UnitCircle() {
        for (int i = 0; i < kEllipseSegments; ++i) {
            double angle = 2 * std::numbers::pi * i / kEllipseSegments;
            cos[static_cast<size_t>(i)] = std::cos(angle);
            sin[static_cast<size_t>(i)] = std::sin(angle);
        }
    }
};
const UnitCircle unitCircle;

// Where the next piece's vertices and indices begin.
size_t vertexEnd(const std::vector<SkeletonPose::Piece>& pieces) {
    return pieces.empty() ? 0 : pieces.back().firstVertex + pieces.back().vertexCount;
}
size_t indexEnd(const std::vector<SkeletonPose::Piece>& pieces) {
    return pieces.empty() ? 0 : pieces.back().firstIndex + pieces.back().indexCount;
}

size_t outlineSize(const AttachmentData& attachment) {
    switch (attachment.type) {
    case AttachmentType::Ellipse: return kEllipseSegments;
    case AttachmentType::Polygon: return attachment.points.size();
    case AttachmentType::Rectangle:
    case AttachmentType::Image: break;
    }
    return 4;
}

// Calls `corner` with each corner or outline point of an attachment around its own placement point, in order.
template <class Corner>
void forEachOutlinePoint(const AttachmentData& attachment, Corner&& corner) {
    float w = attachment.width / 2, h = attachment.height / 2;
    switch (attachment.type) {
    case AttachmentType::Rectangle:
    case AttachmentType::Image:
        corner(Vec2(-w, -h));
        corner(Vec2(w, -h));
        corner(Vec2(w, h));
        corner(Vec2(-w, h));
        break;
    case AttachmentType::Ellipse:
        for (size_t i = 0; i < kEllipseSegments; ++i)
            corner(Vec2(static_cast<float>(w * unitCircle.cos[i]), static_cast<float>(h * unitCircle.sin[i])));
        break;
    case AttachmentType::Polygon:
        for (const Vec2& point : attachment.points) corner(point);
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
    pieces_.clear();  // positions are overwritten in place: most builds place as many as the last one
    // Texture coordinates and indices depend only on what each piece shows: while the pieces show what they
    // showed last time, in the same order, those of the last build stand and only positions and colours change.
    // The atlas image reloaded in place may have another size: its texture coordinates are made again.
    const std::uint64_t atlasVersion = data.atlas.texture ? data.atlas.texture->getVersion() : 0;
    bool layoutKept = &data == layoutData_ && atlasVersion == layoutAtlasVersion_;
    if (!layoutKept) {
        layoutData_ = &data;
        layoutAtlasVersion_ = atlasVersion;
        dropLayoutFrom(0);
    }
    for (size_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        if (slot.attachment < 0) continue;
        const SlotData& setup = data.slots[i];
        const AttachmentData& attachment = setup.attachments[static_cast<size_t>(slot.attachment)];
        Piece look;
        look.color = modulate(attachment.color, slot.color);
        look.blend = setup.blend;
        const AtlasRegion* region = nullptr;
        if (attachment.type == AttachmentType::Image) {
            if (attachment.regionIndex >= 0) region = &data.atlas.regions[static_cast<size_t>(attachment.regionIndex)];
            look.texture = region ? data.atlas.texture.get() : nullptr;
            if (!look.texture) {
                const Color4B& flat = attachment.flatColor;
                look.color = modulate(look.color, {float(flat.r), float(flat.g), float(flat.b), float(flat.a)});
            }
        }
        if (look.color.a == 0) continue;  // invisible: neither drawn nor part of the box
        const size_t index = pieces_.size();
        if (layoutKept && (index >= shown_.size() || shown_[index] != &attachment)) {
            layoutKept = false;
            dropLayoutFrom(index);
        }
        Rect uv;
        if (!layoutKept) {
            shown_.push_back(&attachment);
            if (look.texture) uv = data.atlas.texCoords(*region);
        }
        addPiece(attachment, bones_[static_cast<size_t>(setup.bone)].world, look, uv, layoutKept);
    }
    if (layoutKept && pieces_.size() < shown_.size()) dropLayoutFrom(pieces_.size());
    positions_.resize(vertexEnd(pieces_));
}

void SkeletonPose::dropLayoutFrom(size_t piece) {
    if (piece < shown_.size()) shown_.resize(piece);
    texCoords_.resize(vertexEnd(pieces_));
    indices_.resize(indexEnd(pieces_));
    ++layoutVersion_;
}

void SkeletonPose::addPiece(const AttachmentData& attachment, const AffineTransform& boneWorld, Piece look,
                            const Rect& uv, bool layoutKept) {
    AffineTransform placement = boneWorld.concat(AffineTransform::translation(attachment.x, attachment.y))
                                    .concat(AffineTransform::rotation(attachment.rotation));
    Piece piece = look;
    piece.firstVertex = vertexEnd(pieces_);
    piece.firstIndex = indexEnd(pieces_);
    piece.vertexCount = outlineSize(attachment);
    const size_t end = piece.firstVertex + piece.vertexCount;
    if (positions_.size() < end) positions_.resize(end);
    Vec2* placed = positions_.data() + piece.firstVertex;
    forEachOutlinePoint(attachment, [&](const Vec2& corner) { *placed++ = placement.apply(corner); });
    // A fan: every outline here is convex.
    piece.indexCount = piece.vertexCount < 3 ? 0 : 3 * (piece.vertexCount - 2);
    pieces_.push_back(piece);
    if (layoutKept) return;
    if (piece.texture) {
        // The quad's corners run bottom-left, bottom-right, top-right, top-left; the image's rows run down.
        texCoords_.insert(texCoords_.end(), {{uv.getMinX(), uv.getMaxY()}, {uv.getMaxX(), uv.getMaxY()},
                                             {uv.getMaxX(), uv.getMinY()}, {uv.getMinX(), uv.getMinY()}});
    } else {
        texCoords_.resize(end, Vec2::ZERO);
    }
    for (int k = 1; k + 1 < static_cast<int>(piece.vertexCount); ++k) indices_.insert(indices_.end(), {0, k, k + 1});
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
