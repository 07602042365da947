// The cross-promotion screen: its pages, its scene and its audio.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "framework/CrossSellingSceneConfig.h"

namespace Velmora {

struct CrossSellingConfig {
  // The settings menu opens the first page.
  std::vector<CrossSellingSceneConfig> crossSellingSceneConfigs;
  std::string defaultScene = "CrossPromo";
  // Resource path of the engine's audio configuration; empty for none.
  std::string audioConfig;
};

void from_json(const nlohmann::json& j, CrossSellingConfig& s);

}  // namespace Velmora
