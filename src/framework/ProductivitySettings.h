// Developer overrides of a build's configuration. A negative override means none; 0 is a real
// override (no loading wait, an instant zoom).
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Velmora {

struct ProductivitySettings {
  bool skipSplashScreen = false;
  // Seconds; when 0 or more it replaces every primary engine's minimum loading time.
  float loadingWaitTimeOverride = -1.0f;
  // Seconds; when 0 or more it replaces the story puzzle's camera zoom duration.
  float puzzleZoomTimeOverride = -1.0f;
};

void from_json(const nlohmann::json& j, ProductivitySettings& s);

}  // namespace Velmora
