// A story puzzle's camera views and limits, referenced by its level script: where the camera looks
// during the puzzle and once it is won, how long the flow's zooms take, and how far the player may
// pan and zoom. At the engine's Init it applies the limits to the scene's 2D camera controller
// (only the settings of the current level script do); in hint mode it zooms to the puzzle view and back.
#pragma once

#include "host/math/Color.h"
#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/scenes/ComponentRegistry.h"
#include "puzzle/CameraSettings.h"
#include "puzzle/NumericBoundariesSettings.h"
#include "puzzle/PanAndZoomSettings.h"

namespace Velmora {
enum class GameState : std::int32_t;
}

namespace Velmora::Puzzle {

class PuzzleCameraSettings : public Host::Component {
 public:
  static constexpr float HintModeZoomEffectDuration = 1.5f;
  // The boundary zoom never makes the view smaller than this (a size of 0 shows nothing).
  static constexpr float MinimumBoundaryViewSize = 0.1f;

  static void Describe(Host::ComponentSchema<PuzzleCameraSettings>& s);

  void Awake() override;
  void OnDestroy() override;

  void ApplyCameraSettings();
  void OnHintModeEnabled(bool isEnabled);
  // The world position of cameraTarget; the fallback when none is set.
  Host::Vector3 TargetPosition(Host::Vector3 fallback) const;

  Host::Color backgroundColor{0, 0, 0, 1};
  Host::Handle<Host::GameObject> cameraTarget;
  float orthographicSize = 5;
  CameraSettings overrideOnPuzzleWon;
  float preDialogueZoomDuration = 2.5f;
  float puzzleWorkingZoomDuration = 1.5f;
  PanAndZoomSettings panAndZoomSettings;
  NumericBoundariesSettings numericBoundariesSettings;

 private:
  void OnEngineState(GameState state);
  bool IsCurrentLevelScriptSettings();

  float orthoSizeToRestore = 0;
  bool zoomedForHintMode_ = false;  // this one zoomed in when hint mode began
  Host::Vector3 posToRestore{};
  bool registered_ = false;
};

}  // namespace Velmora::Puzzle
