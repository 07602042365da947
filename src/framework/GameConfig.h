// The authored configuration of a build: the framework's sections. The game's own configuration
// derives from it and adds its sections; readers of those cast with As<T>.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "framework/CommonSettings.h"
#include "framework/CrossSellingConfig.h"
#include "framework/ProductivitySettings.h"

namespace Velmora {

class GameConfig {
 public:
  virtual ~GameConfig() = default;

  // This configuration as a T when it is one, else empty; no copy is made.
  template <class T>
  T* As() {
    return dynamic_cast<T*>(this);
  }
  template <class T>
  const T* As() const {
    return dynamic_cast<const T*>(this);
  }

  CommonSettings commonSettings;
  ProductivitySettings productivitySettings;
  CrossSellingConfig crossSellingConfig;

 protected:
  GameConfig() = default;
  GameConfig(const GameConfig&) = default;
  GameConfig& operator=(const GameConfig&) = default;
};

// Reads the framework's sections; a derived configuration's from_json calls it first.
void from_json(const nlohmann::json& j, GameConfig& config);

}  // namespace Velmora
