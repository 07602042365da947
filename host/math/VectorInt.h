// Integer vectors for grid cells and pixel sizes.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "host/core/Format.h"
#include "host/math/Vector.h"

namespace Host {

// Equality is exact here, unlike the float vectors', which is what lets the type serve as a hash
// key. Arithmetic is plain int, so overflow is undefined.
struct Vector2Int {
  int x = 0, y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}

  static constexpr Vector2Int zero() { return {0, 0}; }
  static constexpr Vector2Int up() { return {0, 1}; }
  static constexpr Vector2Int down() { return {0, -1}; }
  static constexpr Vector2Int left() { return {-1, 0}; }
  static constexpr Vector2Int right() { return {1, 0}; }

  // Explicit, since a float holds every integer only up to 2^24; larger values may be rounded.
  explicit operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

  constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2Int operator-() const { return {-x, -y}; }
  constexpr Vector2Int operator*(int s) const { return {x * s, y * s}; }
  // The defaulted comparison covers both fields and also supplies !=.
  constexpr bool operator==(const Vector2Int&) const = default;

  std::string ToString() const { return Format("({0}, {1})", x, y); }
};

// Same exact equality as Vector2Int, but the hash below does not cover it.
struct Vector3Int {
  int x = 0, y = 0, z = 0;

  constexpr Vector3Int() = default;
  constexpr Vector3Int(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}

  constexpr Vector3Int operator+(Vector3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3Int operator-(Vector3Int o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr bool operator==(const Vector3Int&) const = default;

  std::string ToString() const { return Format("({0}, {1}, {2})", x, y, z); }
};

}  // namespace Host

// Lets Vector2Int be a key in unordered containers. Equal vectors must hash alike, so a field
// added to the type's equality may be left out here, but never the reverse.
template <>
struct std::hash<Host::Vector2Int> {
  std::size_t operator()(const Host::Vector2Int& v) const noexcept {
    // x fills the upper 32 bits and y the lower, so different cells pack to different numbers: (1,
    // 2) becomes 4294967298. Without the unsigned cast a negative y would be sign-extended and
    // flip the bits of x.
    return std::hash<long long>()((static_cast<long long>(v.x) << 32) ^ static_cast<unsigned>(v.y));
  }
};
