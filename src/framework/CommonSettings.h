// Game-wide settings of a build's configuration.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "framework/GameServiceIdJson.h"
#include "host/math/Color.h"

namespace Velmora {

struct CommonSettings {
  // Started at start-up when saving is enabled.
  GameServiceId gameService = GameServiceId::SysDefault;
  // World units added to the height of the movement arrows around a lifted piece.
  float puzzlePieceCalloutOffset = 0;
  bool enableExtendedPieceColliders = false;
  bool enableLargerPieceCollidersOnSelect = false;
  float selectedPieceColliderScaleFactor = 0;
  bool enableSmartStacking = false;
  bool enableAlternateSolutions = false;
  // False: start-up uses the in-memory game service, so nothing is saved.
  bool enableSaving = false;
  bool enableSelectedPieceEffect = false;
  Host::Color validPieceColor{0, 0, 0, 0};
  Host::Color invalidPieceColor{0, 0, 0, 0};
  // Resource path of the first engine's loading-screen data; empty for none.
  std::string firstLoadingSceneData;
  bool enableDragFromShelf = false;
};

void from_json(const nlohmann::json& j, CommonSettings& s);

}  // namespace Velmora
