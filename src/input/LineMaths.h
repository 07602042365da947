// Turns a swipe or drag line into a Direction and measures average speeds.
//
// Angles are degrees measured clockwise from screen up: right 90, down 180, left 270.
#pragma once

#include "framework/Direction.h"
#include "host/math/Vector.h"

namespace Velmora::Input {

class LineMaths {
 public:
  static Direction CalculateLineDirection(Host::Vector2 startPos, Host::Vector2 endPos);
  // Over 3D points, by the angle to the up axis.
  static Direction CalculateLineDirection(Host::Vector3 startPos, Host::Vector3 endPos);
  // Each sector is open below and closed above: 22.5 is UP, 22.6 UP_RIGHT; not a number is ANY.
  static Direction GetDirection(float angle);
  static float Velocity(float distance, float endTime, float beginTime) { return distance / (endTime - beginTime); }
  static float Velocity(float distance, float time) { return distance / time; }
  static float Velocity(Host::Vector2 beginPos, Host::Vector2 endPos, float endTime, float beginTime) {
    return Host::Vector2::Distance(beginPos, endPos) / (endTime - beginTime);
  }
};

}  // namespace Velmora::Input
