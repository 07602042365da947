// The outlines of the faces of one iso cell in a piece's local space, four points each, path order.
#pragma once

#include <array>

#include "host/math/Vector.h"

namespace Velmora::Logic::Iso {

struct IsoColliderPoints {
  using Outline = std::array<Host::Vector2, 4>;
  static constexpr Outline RightPoints{{{0, 0}, {0.7f, -0.345f}, {0.7f, 0.345f}, {0, 0.7f}}};
  static constexpr Outline LeftPoints{{{-0.7f, -0.345f}, {0, -0.7f}, {0, 0}, {-0.7f, 0.345f}}};
  static constexpr Outline ForwardPoints{{{0.7f, -0.345f}, {0, -0.7f}, {0, 0}, {0.7f, 0.345f}}};
  static constexpr Outline BackPoints{{{-0.7f, 0.345f}, {-0.7f, -0.345f}, {0, 0}, {0, 0.7f}}};
  static constexpr Outline UpPoints{{{0, 0.7f}, {0.7f, 0.345f}, {0, 0}, {-0.7f, 0.345f}}};
  static constexpr Outline DownPoints{{{0, 0}, {0.7f, -0.345f}, {0, -0.7f}, {-0.7f, -0.345f}}};
};

}  // namespace Velmora::Logic::Iso
