// The stage's layout for one screen shape: slot bases and camera size for a width / height ratio.
// In scene JSON: {"aspectRatio": 1.77, "overrideSlotPositions": true, "leftSlotPos": [-30, -20, 0],
// "rightSlotPos": [30, -20, 0], "overrideCamSize": false, "camOrthographicSize": 20}; missing fields
// keep their defaults.
#pragma once

#include <nlohmann/json.hpp>

#include "host/math/MathJson.h"
#include "host/math/Vector.h"

namespace Velmora::Dialogue {

struct PuppetManagerConfig {
  float aspectRatio = 0;
  bool overrideSlotPositions = false;
  Host::Vector3 leftSlotPos{};
  Host::Vector3 rightSlotPos{};
  bool overrideCamSize = false;
  float camOrthographicSize = 20;
};

inline void from_json(const nlohmann::json& j, PuppetManagerConfig& c) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a puppet manager config is an object", &j);
  c.aspectRatio = j.value("aspectRatio", c.aspectRatio);
  c.overrideSlotPositions = j.value("overrideSlotPositions", c.overrideSlotPositions);
  if (j.contains("leftSlotPos")) c.leftSlotPos = j["leftSlotPos"].get<Host::Vector3>();
  if (j.contains("rightSlotPos")) c.rightSlotPos = j["rightSlotPos"].get<Host::Vector3>();
  c.overrideCamSize = j.value("overrideCamSize", c.overrideCamSize);
  c.camOrthographicSize = j.value("camOrthographicSize", c.camOrthographicSize);
}

}  // namespace Velmora::Dialogue
