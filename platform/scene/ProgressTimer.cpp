/*
 * Turns a percentage into an outline in the unit square and draws the sprite's texture through it.
 * For each frame draw() gets the shape from visibleOutline, which settles the empty and full cases
 * and leaves the rest to the radial or bar builder. Each outline point is then mapped twice, over
 * the content size for its position and between the texture edges for sampling. The setters clamp
 * their input, so the builders can rely on midpoints and rates within 0 to 1.
 */
#include "platform/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "platform/media/Texture.h"
#include "platform/scene/DrawHelpers.h"

namespace engine {
namespace {
constexpr float TWO_PI = 2 * std::numbers::pi_v<float>;

Vec2 clamp01(const Vec2& v) { return {std::clamp(v.x, 0.f, 1.f), std::clamp(v.y, 0.f, 1.f)}; }

// Where a ray from `from` inside the unit square leaves it. Steps of rounding size count as none, so that
// a quarter turn from a midpoint on an edge runs along that edge.
Vec2 exitPoint(const Vec2& from, const Vec2& direction) {
    // How many steps one coordinate can take before it reaches 0 or 1; infinity means it never
    // does.
    auto along = [](float start, float step) {
        constexpr float EPSILON = 1e-6f;
        if (step > EPSILON) return (1 - start) / step;
        if (step < -EPSILON) return -start / step;
        return std::numeric_limits<float>::infinity();
    };
    // The nearer wall ends the ray. From (0.5, 0.5) along (1, 0), x allows 0.5 and y is unlimited,
    // so the exit is (1, 0.5).
    float t = std::min(along(from.x, direction.x), along(from.y, direction.y));
    return from + direction * t;
}
}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) { return createAndInit<ProgressTimer>(sprite); }

bool ProgressTimer::init(Sprite* sprite) {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    // The size is copied here, so a sprite resized later needs another setSprite.
    setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
}

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.f, 100.f); }

void ProgressTimer::setMidpoint(const Vec2& midpoint) { midpoint_ = clamp01(midpoint); }

void ProgressTimer::setBarChangeRate(const Vec2& rate) { barChangeRate_ = clamp01(rate); }

std::vector<Vec2> ProgressTimer::radialOutline() const {
    const Vec2 centre = midpoint_;
    const float side = reverse_ ? -1.f : 1.f;  // mirrors x: angles run counter-clockwise
    const float sweep = TWO_PI * percentage_ / 100;
    // Sine for x and cosine for y put angle 0 straight up and make angles grow clockwise.
    auto direction = [&](float angle) { return Vec2(side * std::sin(angle), std::cos(angle)); };
    auto angleOf = [&](const Vec2& p) {
        // The swapped atan2 arguments match direction(). Negative results are lifted by a full
        // turn: seen from the centre, corner (0, 0) is at -135 degrees and becomes 225.
        float angle = std::atan2(side * (p.x - centre.x), p.y - centre.y);
        return angle < 0 ? angle + TWO_PI : angle;
    };
    std::vector<std::pair<float, Vec2>> corners;
    for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // A midpoint lying on a corner has no direction to it, and the fan already starts there.
        if (corner == centre) continue;
        float angle = angleOf(corner);
        // Strict on both ends, because a corner exactly at the start or end of the sweep is
        // already supplied by exitPoint.
        if (angle > 0 && angle < sweep) corners.emplace_back(angle, corner);
    }
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // At 25 percent from the centre the fan is (0.5, 0.5), (0.5, 1), (1, 1), (1, 0.5): the corner
    // at 45 degrees fills the bend between the two exit points.
    std::vector<Vec2> fan{centre, exitPoint(centre, direction(0))};
    for (const auto& [angle, corner] : corners) fan.push_back(corner);
    fan.push_back(exitPoint(centre, direction(sweep)));
    return fan;
}

std::vector<Vec2> ProgressTimer::barOutline() const {
    const float alpha = percentage_ / 100;
    const Vec2 start = reverse_ ? Vec2(1 - midpoint_.x, 1 - midpoint_.y) : midpoint_;
    // Axes that do not change stay whole.
    const Vec2 extent(1 - barChangeRate_.x + barChangeRate_.x * alpha, 1 - barChangeRate_.y + barChangeRate_.y * alpha);
    // Splits the uncovered part in the midpoint's ratio, which keeps the bar inside the square.
    // With an extent of 0.4, a start of 0 covers 0 to 0.4, 0.5 covers 0.3 to 0.7, and 1 covers 0.6
    // to 1.
    const Vec2 low(start.x * (1 - extent.x), start.y * (1 - extent.y));
    const Vec2 high = low + extent;
    return {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)};
}

std::vector<Vec2> ProgressTimer::visibleOutline() const {
    if (percentage_ <= 0) return {};
    // A full radial sweep would end where it began, so both types use the whole square here.
    if (percentage_ >= 100) return {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
    return type_ == Type::RADIAL ? radialOutline() : barOutline();
}

ProgressTimer::TextureEdges ProgressTimer::textureEdges() const {
    TextureEdges edges{0, 0, 1, 1};  // a placeholder stands in for any rectangle, as in the sprite
    const Texture* texture = sprite_->getTexture();
    if (texture && !texture->isPlaceholder() && texture->getPixelsWide() > 0 && texture->getPixelsHigh() > 0) {
        const Rect& rect = sprite_->getTextureRect();
        const float w = static_cast<float>(texture->getPixelsWide()), h = static_cast<float>(texture->getPixelsHigh());
        // Pixels become fractions of the texture: columns 64 to 128 of 256 give 0.25 to 0.5.
        edges = {rect.getMinX() / w, rect.getMinY() / h, rect.getMaxX() / w, rect.getMaxY() / h};
    }
    // Swapping edges mirrors only the sampling; the outline still fills in the same direction.
    if (sprite_->isFlippedX()) std::swap(edges.left, edges.right);
    if (sprite_->isFlippedY()) std::swap(edges.top, edges.bottom);
    return edges;
}

void ProgressTimer::draw(Canvas& canvas, const AffineTransform& transform) {
    if (!sprite_) return;
    std::vector<Vec2> outline = visibleOutline();
    // An empty outline, as at 0 percent, has no triangle to draw.
    if (outline.size() < 3) return;
    const Size& size = getContentSize();
    const TextureEdges uv = textureEdges();
    const Color4B color = modulate(Color4B(sprite_->getColor(), sprite_->getOpacity()), *this);
    // Clearing keeps the vectors' storage for the next frame. Four outline points give the indices
    // 0, 1, 2 and 0, 2, 3.
    vertices_.clear();
    indices_.clear();
    for (const Vec2& p : outline) {
        // Texture coordinates run down the stored image: the bottom edge (y 0) samples the rectangle's last row.
        Vec2 texCoord(std::lerp(uv.left, uv.right, p.x), std::lerp(uv.bottom, uv.top, p.y));
        vertices_.push_back({transform.apply(Vec2(p.x * size.width, p.y * size.height)), texCoord, color});
    }
    // Both shapes are fans around their first point (the quad's corner, the sweep's centre).
    for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
    canvas.drawTriangles(sprite_->getTexture(), vertices_.data(), vertices_.size(), indices_.data(), indices_.size(),
                         sprite_->getBlendFunc());
}

}  // namespace engine
