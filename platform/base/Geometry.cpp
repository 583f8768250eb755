/*
 * Transform operations too long to sit inline: bounding a mapped rectangle, inverting, and
 * building a rotation.
 */
#include "platform/base/Geometry.h"

#include <numbers>

namespace engine {

Rect AffineTransform::apply(const Rect& r) const {
    // Rotation can make any corner the extreme one: the square 0..1 by 0..1 turned 90 degrees
    // clockwise spans x 0..1 and y -1..0.
    Vec2 p[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                 apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x); maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y); maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::inverse() const {
    float det = a * d - b * c;
    // A zero determinant, as from a zero scale, has no inverse; the caller gets the identity and
    // no error.
    if (det == 0) return IDENTITY;
    float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

AffineTransform AffineTransform::rotation(float degreesClockwise) {
    float rad = -degreesClockwise * std::numbers::pi_v<float> / 180.0f;
    // Most bones and attachments are not turned: sin(±0) is ±0 and cos 1, without calling either.
    if (rad == 0) return {1, rad, -rad, 1, 0, 0};
    float cs = std::cos(rad), sn = std::sin(rad);
    return {cs, sn, -sn, cs, 0, 0};
}

}  // namespace engine
