#pragma once
#include <array>
#include <cstdint>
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
    // Changes whenever a build changes the texture coordinates, indices, textures or blends of the pieces (their
    // positions and colours may change on every build); drawing can keep what it derived from them until then.
    std::uint64_t layoutVersion() const { return layoutVersion_; }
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
    // With `layoutKept`, the piece's texture coordinates and indices are in place from the last build.
    void addPiece(const AttachmentData& attachment, const AffineTransform& boneWorld, Piece look, const Rect& uv,
                  bool layoutKept);
    // Forgets the layout of the last build from that piece on.
    void dropLayoutFrom(size_t piece);

    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<Vec2> positions_;
    std::vector<Vec2> texCoords_;
    std::vector<int> indices_;
    std::vector<Piece> pieces_;
    // What each piece showed in the last build whose layout stands, of which skeleton and atlas image version.
    std::vector<const AttachmentData*> shown_;
    const SkeletonData* layoutData_ = nullptr;
    std::uint64_t layoutAtlasVersion_ = 0;
    std::uint64_t layoutVersion_ = 1;
};

}  // namespace engine
