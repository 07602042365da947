// The level script of puzzle 2-1: the HUD and dialogue presentation around the working phase, the
// hint conversation on Corlin's actor (tappable while the player works), and seven custom actions
// with which the introduction fades the example pallet and outlines the example contraband, cage and
// game board.
#pragma once

#include <string>
#include <vector>

#include "host/objects/Handle.h"
#include "host/sprites/Sprite.h"
#include "puzzle/CustomPuzzleController.h"
#include "puzzle/PuzzleCameraSettings.h"
#include "sequencer/CustomActionParam.h"

namespace Host {
template <class T>
class ComponentSchema;
class Sprite;
}  // namespace Host

namespace Velmora::Dialogue {
class PuzzleActor;
}

namespace Velmora::Puzzle {

class Puzzle2_1Controller : public CustomPuzzleController {
 public:
  static constexpr float FadeDuration = 1.0f;

  std::string hintConversationName;
  Host::Handle<Dialogue::PuzzleActor> corlinActor;
  std::vector<Host::Handle<Host::Sprite>> examplePiece;
  Host::Handle<Host::Sprite> exampleContraband;
  Host::Handle<Host::Sprite> exampleCage;
  Host::Handle<Host::Sprite> exampleGameboard;
  Host::Handle<PuzzleCameraSettings> cameraSettings;

  static void Describe(Host::ComponentSchema<Puzzle2_1Controller>& s);

  PuzzleCameraSettings* CameraSettings() override { return cameraSettings.Get(); }

  void InitializeOnAwake() override;
  void InitializeSceneOnAwake() override;
  void Deinitialize() override;
  void InitializePuzzleNormally() override;
  void InitializePuzzleWorking() override { PrepareForPuzzleWorkingPhase(); }
  void PrepareForPuzzleWorkingPhase() override;
  void OnPuzzleSolved() override;
  void AutoSolve(bool& handled) override { handled = false; }

 private:
  using Params = std::vector<Custom::DialogueSystem::CustomActionParam*>;
  void FadeInExamplePallet(const Params&);
  void FadeOutExamplePallet(const Params&);
  void HighlightExampleContraband(const Params&) { Outline(exampleContraband.Get(), true); }
  void UnhighlightExampleContraband(const Params&) { Outline(exampleContraband.Get(), false); }
  void HighlightExampleCage(const Params&) { Outline(exampleCage.Get(), true); }
  void UnhighlightExampleCage(const Params&) { Outline(exampleCage.Get(), false); }
  void HighlightExampleGameboard(const Params& params);
  static void Outline(Host::Sprite* sprite, bool on);

  bool published_ = false;
};

}  // namespace Velmora::Puzzle
