#pragma once
#include <array>
#include <vector>

#include "platform/base/BlendFunc.h"
#include "platform/base/Geometry.h"
#include "platform/media/SkeletonData.h"

namespace engine {

// The skeleton at one moment: where its bones are, what its slots show, and the triangles of that look in the
// skeleton's own space (its origin is the node's origin). Rebuilt whenever the animation state changes.
class SkeletonPose {
public:
    // One slot's attachment as triangles.
    struct Piece {
        size_t firstVertex = 0, vertexCount = 0;
        size_t firstIndex = 0, indexCount = 0;  // indices count from the piece's first vertex
        Color4B color;                          // attachment × slot (× the flat colour of an untextured image)
        BlendFunc blend;
        const Texture* texture = nullptr;       // images with an atlas region; null for shapes
    };

    // Back to the setup pose of `data`.
    void reset(const SkeletonData& data);
    // Lays `animation` at `time` (seconds into one loop) over the current values; channels it has no keys for
    // keep theirs.
    void apply(const SkeletonData& data, const SkeletonAnimationData& animation, float time);
    // Bone transforms and triangles from the current values.
    void build(const SkeletonData& data);

    const std::vector<Vec2>& positions() const { return positions_; }
    // One per position: where it samples the piece's texture (0..1, y down); zero for untextured pieces.
    const std::vector<Vec2>& texCoords() const { return texCoords_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<Piece>& pieces() const { return pieces_; }
    // The axis-aligned box of every visible triangle mapped through `transform`; an empty box at the mapped
    // origin when nothing shows.
    Rect bounds(const AffineTransform& transform) const;

private:
    struct Bone {
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
        AffineTransform world;
    };
    struct Slot {
        std::array<float, 4> color{255, 255, 255, 255};
        int attachment = -1;
    };
    // `look` gives the colour, blend and texture; `uv` the texture's part for a textured image.
    void addPiece(const AttachmentData& attachment, const AffineTransform& boneWorld, Piece look, const Rect& uv);

    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<Vec2> positions_;
    std::vector<Vec2> texCoords_;
    std::vector<int> indices_;
    std::vector<Piece> pieces_;
};

}  // namespace engine
