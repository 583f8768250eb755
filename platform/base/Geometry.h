/*
 * Plain value types for 2D drawing: points, sizes, rectangles, colours and affine transforms, with
 * their arithmetic inline. Rectangles are built from a point and a size, and their edges are
 * computed on request. Colours come as bytes or floats, and conversions between the colour types
 * are explicit. Transforms map points directly and rectangles through their corners, and chain
 * through `concat`. Nothing here allocates or shares mutable state, so values can be copied
 * freely.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace engine {

// A pair of floats used for positions, offsets and anchors alike. The non-explicit two-value
// constructor is what lets the operators return a braced pair.
struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // There is no check for zero: following IEEE arithmetic, a zero divisor gives infinities, or
    // NaN for a zero component.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Exact comparison without tolerance: results of different calculations may differ in the last
    // bit and compare unequal, while -0 equals 0 and NaN equals nothing.
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    bool isZero() const { return x == 0 && y == 0; }

    // The constants are only declared here because the type is still incomplete inside its own
    // body; the constexpr definitions follow the struct.
    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
    static const Vec2 ANCHOR_TOP_LEFT;
    static const Vec2 ANCHOR_BOTTOM_RIGHT;
    static const Vec2 ANCHOR_TOP_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_LEFT;
    static const Vec2 ANCHOR_MIDDLE_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_TOP;
    static const Vec2 ANCHOR_MIDDLE_BOTTOM;
};
inline constexpr Vec2 Vec2::ZERO{0, 0};
// Anchors are fractions from 0 to 1 with y pointing up, so the top ones have y = 1 and the bottom
// ones y = 0.
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0, 0};
inline constexpr Vec2 Vec2::ANCHOR_TOP_LEFT{0, 1};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_RIGHT{1, 0};
inline constexpr Vec2 Vec2::ANCHOR_TOP_RIGHT{1, 1};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_LEFT{0, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_RIGHT{1, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_TOP{0.5f, 1};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM{0.5f, 0};

using Point = Vec2;

// Width and height are not validated: negative values are kept as given, and the rectangle edges
// derived from them then change places.
struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
    static const Size ZERO;
};
inline constexpr Size Size::ZERO{0, 0};

// Stores the lower corner and the extent; the maximum edges are sums, so moving `origin` moves the
// whole rectangle without touching `size`.
struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }
    constexpr float getMaxY() const { return origin.y + size.height; }

    // Edges count as inside.
    constexpr bool containsPoint(const Vec2& p) const {
        // A rectangle of zero size still contains its own origin. One with a negative width or
        // height contains no point, because its minimum lies beyond its maximum.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Rectangles that only touch along an edge intersect.
    constexpr bool intersectsRect(const Rect& r) const {
        // Looks for a gap on either axis and negates the result. For x ranges 0..10 and 10..15 the
        // test 10 < 10 is false, so there is no gap and they intersect.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    // The smallest rectangle covering both. An empty one is not ignored: uniting `ZERO` with {10,
    // 10, 5, 5} gives {0, 0, 15, 15}, so don't start an accumulation from `ZERO` unless the origin
    // belongs in it.
    Rect unionWithRect(const Rect& r) const {
        float minX = std::min(getMinX(), r.getMinX()), minY = std::min(getMinY(), r.getMinY());
        float maxX = std::max(getMaxX(), r.getMaxX()), maxY = std::max(getMaxY(), r.getMaxY());
        return {minX, minY, maxX - minX, maxY - minY};
    }
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    static const Rect ZERO;
};
inline constexpr Rect Rect::ZERO{0, 0, 0, 0};

// Declared ahead because the colour types name each other in their converting constructors.
struct Color4B;
struct Color4F;

// An opaque colour in bytes; the default is white, not black.
struct Color3B {
    unsigned char r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(unsigned char r_, unsigned char g_, unsigned char b_) : r(r_), g(g_), b(b_) {}
    // Explicit because it drops the alpha; a four-channel colour must not lose it unnoticed.
    explicit Color3B(const Color4B& c);
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }
    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, ORANGE, GRAY, MAGENTA;
};
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};
inline constexpr Color3B Color3B::ORANGE{255, 127, 0};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};
inline constexpr Color3B Color3B::MAGENTA{255, 0, 255};

// Byte colour with alpha, where 255 is opaque. A default-constructed value is opaque white.
struct Color4B {
    unsigned char r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(unsigned char r_, unsigned char g_, unsigned char b_, unsigned char a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color4B(const Color3B& c, unsigned char a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
    // Explicit because it loses precision and clamps values outside 0..1.
    explicit Color4B(const Color4F& c);
    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }
    static const Color4B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, GRAY;
};
inline constexpr Color4B Color4B::WHITE{255, 255, 255, 255};
inline constexpr Color4B Color4B::BLACK{0, 0, 0, 255};
inline constexpr Color4B Color4B::RED{255, 0, 0, 255};
inline constexpr Color4B Color4B::GREEN{0, 255, 0, 255};
inline constexpr Color4B Color4B::BLUE{0, 0, 255, 255};
inline constexpr Color4B Color4B::YELLOW{255, 255, 0, 255};
inline constexpr Color4B Color4B::GRAY{166, 166, 166, 255};

// Float colour with 1 as full intensity. The range is not enforced here, so sums and products may
// leave 0..1; clamping happens on conversion to bytes.
struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    // The float divisor prevents integer division, which would turn any channel below 255 into 0.
    // For example, 166 becomes about 0.651.
    constexpr explicit Color4F(const Color4B& c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
    constexpr explicit Color4F(const Color3B& c, float a_ = 1) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(a_) {}
    constexpr bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    static const Color4F WHITE, BLACK, RED, GREEN, BLUE;
};
inline constexpr Color4F Color4F::WHITE{1, 1, 1, 1};
inline constexpr Color4F Color4F::BLACK{0, 0, 0, 1};
inline constexpr Color4F Color4F::RED{1, 0, 0, 1};
inline constexpr Color4F Color4F::GREEN{0, 1, 0, 1};
inline constexpr Color4F Color4F::BLUE{0, 0, 1, 1};

// Defined down here because the bodies read members of types that are incomplete where the
// constructors are declared.
inline Color3B::Color3B(const Color4B& c) : r(c.r), g(c.g), b(c.b) {}
// Clamping first keeps the cast within a byte, and adding 0.5 makes truncation round to nearest:
// 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to 255. A byte converted to float and back
// therefore keeps its value.
inline Color4B::Color4B(const Color4F& c)
    : r(static_cast<unsigned char>(std::clamp(c.r, 0.f, 1.f) * 255 + 0.5f)),
      g(static_cast<unsigned char>(std::clamp(c.g, 0.f, 1.f) * 255 + 0.5f)),
      b(static_cast<unsigned char>(std::clamp(c.b, 0.f, 1.f) * 255 + 0.5f)),
      a(static_cast<unsigned char>(std::clamp(c.a, 0.f, 1.f) * 255 + 0.5f)) {}

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    // An aggregate: braced lists fill the fields in this order, so reordering them would silently
    // change the factories and `concat`. The defaults form the identity.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Bounding box of the transformed rectangle.
    Rect apply(const Rect& r) const;
    // The transform that applies `first`, then this one.
    constexpr AffineTransform concat(const AffineTransform& first) const {
        // Order matters. With a translation by (10, 0) as this and a scaling by 2 as `first`, the
        // point (1, 0) becomes 2, then 12; with the roles swapped it becomes 11, then 22.
        return {a * first.a + c * first.b,   b * first.a + d * first.b,
                a * first.c + c * first.d,   b * first.c + d * first.d,
                a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
    }
    // Undoes this transform, up to rounding. A transform that flattens the plane yields
    // `IDENTITY`, so check for that case beforehand if it matters.
    AffineTransform inverse() const;

    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Degrees, clockwise on screen (y up), as nodes rotate.
    static AffineTransform rotation(float degreesClockwise);
    static const AffineTransform IDENTITY;
};
inline constexpr AffineTransform AffineTransform::IDENTITY{};

}  // namespace engine
