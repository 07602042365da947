// Line directions by compass sector.
#include "input/LineMaths.h"

#include <cmath>

#include "host/math/Mathf.h"

namespace Velmora::Input {

// Sorts a line's angle into eight sectors of 45 degrees. Both CalculateLineDirection overloads get
// an unsigned angle from up, mirror it for lines going left and pass it on; the ordered
// comparisons here rely on the earlier ones having failed.
Direction LineMaths::GetDirection(float angle) {
  if (std::isnan(angle)) return Direction::ANY;
  // Anything past a full turn reads as above 337.5, anything negative as at most 22.5.
  if (angle > 337.5f || angle <= 22.5f) return Direction::UP;
  if (angle <= 67.5f) return Direction::UP_RIGHT;
  if (angle <= 112.5f) return Direction::RIGHT;
  if (angle <= 157.5f) return Direction::DOWN_RIGHT;
  if (angle <= 202.5f) return Direction::DOWN;
  if (angle <= 247.5f) return Direction::DOWN_LEFT;
  if (angle <= 292.5f) return Direction::LEFT;
  return Direction::UP_LEFT;
}

Direction LineMaths::CalculateLineDirection(Host::Vector2 startPos, Host::Vector2 endPos) {
  float angle = Host::Vector2::Angle(endPos - startPos, Host::Vector2::up());
  // From (0,0) to (-1,0) the angle is 90, which becomes 270 and reads as LEFT.
  if (endPos.x < startPos.x) angle = 360 - angle;
  return GetDirection(angle);
}

Direction LineMaths::CalculateLineDirection(Host::Vector3 startPos, Host::Vector3 endPos) {
  const Host::Vector3 d = endPos - startPos;
  const float denominator = d.magnitude();
  float angle = 0;
  // Nearly coincident points skip the division and read as UP; the clamp keeps rounding from
  // pushing acos out of its domain.
  if (denominator >= 1e-15f)
    angle = std::acos(Host::Mathf::Clamp(d.y / denominator, -1.0f, 1.0f)) * Host::Mathf::Rad2Deg;
  if (endPos.x < startPos.x) angle = 360 - angle;
  return GetDirection(angle);
}

}  // namespace Velmora::Input
