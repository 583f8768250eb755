#pragma once
#include <vector>

#include "platform/render/Canvas.h"
#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"

namespace engine {

// Shows part of a sprite by a percentage: RADIAL sweeps a fan clockwise from 12 o'clock around the midpoint
// (counter-clockwise when reversed); BAR grows a rectangle from the midpoint along the axes whose change rate
// is 1 (reversed: from the mirrored midpoint). The sprite is not a child: the timer draws its texture
// rectangle over its content size (which becomes the timer's), in the sprite's colour, opacity, flips and
// blend times the timer's own colour and opacity.
class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    static ProgressTimer* create(Sprite* sprite);
    bool init(Sprite* sprite);

    Sprite* getSprite() const { return sprite_.get(); }
    void setSprite(Sprite* sprite);  // retained

    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    // Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    // Both in 0..1 across the sprite (clamped); midpoint default (0.5, 0.5), change rate (1, 1).
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }

    void draw(Canvas& canvas, const AffineTransform& transform) override;

    ProgressTimer() = default;

private:
    // The visible part as a fan (radial) or quad (bar) in 0..1 sprite coordinates, y up.
    std::vector<Vec2> visibleOutline() const;
    std::vector<Vec2> radialOutline() const;
    std::vector<Vec2> barOutline() const;

    // The sprite's texture rectangle in 0..1 texture coordinates (y down), flips applied.
    struct TextureEdges {
        float left, top, right, bottom;
    };
    TextureEdges textureEdges() const;

    RefPtr<Sprite> sprite_;
    Type type_ = Type::RADIAL;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    bool reverse_ = false;
    std::vector<Vertex> vertices_;  // reused by draw()
    std::vector<int> indices_;
};

}  // namespace engine
