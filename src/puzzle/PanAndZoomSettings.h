// How far the player may zoom a puzzle's camera in and out, in units of orthographic size.
#pragma once

#include <nlohmann/json.hpp>

namespace Velmora::Puzzle {

struct PanAndZoomSettings {
  float maxZoomInAmount = 2;
  float maxZoomOutAmount = 2;
};

inline void from_json(const nlohmann::json& j, PanAndZoomSettings& s) {
  s.maxZoomInAmount = j.value("maxZoomInAmount", s.maxZoomInAmount);
  s.maxZoomOutAmount = j.value("maxZoomOutAmount", s.maxZoomOutAmount);
}

}  // namespace Velmora::Puzzle
