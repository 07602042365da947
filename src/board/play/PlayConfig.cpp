// Configuration look-ups for board interaction.
#include "board/play/PlayConfig.h"

#include "framework/FrameworkKeys.h"
#include "framework/GameConfig.h"
#include "framework/GrandCentralDispatch.h"

namespace Velmora::Logic::Iso {

using Bus = GrandCentralDispatch;

// Looks up common settings over the bus: Active prefers the active configuration and falls back on
// Main, which yields null when no main configuration is registered or answered.
const CommonSettings* PlayConfig::Active() {
  GameConfig* config = nullptr;
  if (Bus::IsRequestRegistered<IActiveGameConfig, GameConfig*>()) config = Bus::Request<IActiveGameConfig, GameConfig*>();
  if (!config) return Main();
  // Points into the configuration itself, so it is valid only while that object lives.
  return &config->commonSettings;
}

const CommonSettings* PlayConfig::Main() {
  if (!Bus::IsRequestRegistered<IMainGameConfig, GameConfig*>()) return nullptr;
  GameConfig* config = Bus::Request<IMainGameConfig, GameConfig*>();
  return config ? &config->commonSettings : nullptr;
}

}  // namespace Velmora::Logic::Iso
