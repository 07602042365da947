// RGBA colour with float channels in 0..1.
#pragma once

#include <string>

#include "host/core/Format.h"

namespace Host {

// Arithmetic runs channel by channel, alpha included, and clamps nothing: white() + white() holds
// 2 in each channel.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  // Black with zero alpha, so a Lerp from here to white() passes through half-transparent grey,
  // not half-transparent white.
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

  static Color Lerp(Color a, Color b, float t);
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Scales alpha as well: white() * 0.5f is {0.5, 0.5, 0.5, 0.5}. WithAlpha changes the opacity
  // alone.
  Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  // Approximate: a difference in one channel alone must stay below about 1e-5.
  bool operator==(const Color& o) const;
  bool operator!=(const Color& o) const { return !(*this == o); }

  std::string ToString() const { return Format("RGBA({0}, {1}, {2}, {3})", r, g, b, a); }
};

}  // namespace Host
