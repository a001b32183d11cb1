/*
 * Supplies the small value types for 2D layout and drawing: points, boxes, affine maps and
 * colours. They hold no shared state, and apart from `+=` their methods return new values. Boxes
 * and maps are built on the vector operators, which work on each axis separately.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator/(Vec2 o) const { return {x / o.x, y / o.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

/// The canvas in units. Its origin is the centre and y points up.
inline constexpr Vec2 CANVAS{720, 1280};
inline constexpr float RADIANS_PER_DEGREE = std::numbers::pi_v<float> / 180;

template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    /// The point at a fraction of the width and height, from `min`.
    constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    // A box without width or height counts as empty, so two boxes that merely share an edge have
    // an empty intersection, although `Contains` accepts points on that edge for both.
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr Vec2 Clamp(Vec2 p) const { return {std::clamp(p.x, min.x, max.x), std::clamp(p.y, min.y, max.y)}; }
    // Boxes that lie apart give a result whose `min` is past its `max`. Check `IsEmpty` before
    // using its size or `Clamp`, since `std::clamp` requires ordered bounds.
    constexpr Rect Intersect(const Rect& o) const {
        return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
                {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// An affine map: where the two axes and the origin land.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // Leaves out the origin, so it suits offsets and axes; the call operator adds the origin for
    // points.
    constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator()(Vec2 p) const { return origin + Direction(p); }
    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), (*this)(inner.origin)};
    }
    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    // Needs a non-zero determinant. The linear part is inverted first, then applied to the negated
    // origin. A map that doubles and then moves by (10, 0) has determinant 4; its inverse halves
    // and moves by (-5, 0), so 12 goes back to 1.
    constexpr Transform Inverse() const {
        const Transform linear{Vec2{yAxis.y, -xAxis.y} / Determinant(), Vec2{-yAxis.x, xAxis.x} / Determinant()};
        return {linear.xAxis, linear.yAxis, linear.Direction(origin) * -1};
    }
    /// The upright box around the mapped rectangle.
    Rect Bounds(const Rect& rect) const {
        // Each mapped side adds its absolute extent on both axes. A 4 by 2 box under a quarter
        // turn has sides (0, 4) and (-2, 0), which gives a box 2 wide and 4 high.
        const Vec2 x = xAxis * rect.Size().x;
        const Vec2 y = yAxis * rect.Size().y;
        return Rect::Around((*this)(rect.Centre()), {std::abs(x.x) + std::abs(y.x), std::abs(x.y) + std::abs(y.y)});
    }
};

/// Channels from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Takes red from the highest of the three bytes: 0xFF8000 gives 1, about 0.502 and 0. Bits
    // above the lower 24 are ignored.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    constexpr uint32_t Argb() const { return Byte(a) << 24 | Byte(r) << 16 | Byte(g) << 8 | Byte(b); }

private:
    // The clamp keeps a channel within 8 bits, so that it cannot spill into its neighbour in
    // `Argb`. Adding a half rounds to the nearest: 0.5 becomes 128.
    static constexpr uint32_t Byte(float channel) {
        return static_cast<uint32_t>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f);
    }
};
