// How far the player may pan a puzzle's camera: world-space limits of the camera's position, each
// switched on by its own flag, copied one to one onto the camera controller's boundaries.
#pragma once

#include <nlohmann/json.hpp>

namespace Velmora::Puzzle {

struct NumericBoundariesSettings {
  bool useNumericBoundaries = false;
  bool useTopBoundary = false;
  float topBoundary = 0;
  bool useBottomBoundary = false;
  float bottomBoundary = 0;
  bool useLeftBoundary = false;
  float leftBoundary = 0;
  bool useRightBoundary = false;
  float rightBoundary = 0;
  bool useSoftBoundaries = true;
  float softness = 0.5f;
  float softAreaSize = 0.1f;
};

inline void from_json(const nlohmann::json& j, NumericBoundariesSettings& s) {
  s.useNumericBoundaries = j.value("useNumericBoundaries", s.useNumericBoundaries);
  s.useTopBoundary = j.value("useTopBoundary", s.useTopBoundary);
  s.topBoundary = j.value("topBoundary", s.topBoundary);
  s.useBottomBoundary = j.value("useBottomBoundary", s.useBottomBoundary);
  s.bottomBoundary = j.value("bottomBoundary", s.bottomBoundary);
  s.useLeftBoundary = j.value("useLeftBoundary", s.useLeftBoundary);
  s.leftBoundary = j.value("leftBoundary", s.leftBoundary);
  s.useRightBoundary = j.value("useRightBoundary", s.useRightBoundary);
  s.rightBoundary = j.value("rightBoundary", s.rightBoundary);
  s.useSoftBoundaries = j.value("useSoftBoundaries", s.useSoftBoundaries);
  s.softness = j.value("softness", s.softness);
  s.softAreaSize = j.value("softAreaSize", s.softAreaSize);
}

}  // namespace Velmora::Puzzle
