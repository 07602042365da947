// One promoted game on the cross-promotion screen. Images and the font are resource paths; empty
// means none.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "host/math/Vector.h"

namespace Velmora {

struct CrossSellingSceneConfig {
  std::string background;
  std::string gameLogo;
  std::string gameScreens;
  std::string closeButtonIcon;
  Host::Vector2 closeButtonSize{30, 30};
  std::string iTunesDownloadButton;
  std::string googlePlayDownloadButton;
  std::string gameDescription;
  std::string font;
};

void from_json(const nlohmann::json& j, CrossSellingSceneConfig& s);

}  // namespace Velmora
