// The level script of puzzle 3-1, the scent puzzle. It picks the primary or the alternate set of fixed
// scent sources (by the alternate-solutions setting) and keeps them invisible until the working phase;
// runs the HUD, the dialogue presentation and the hint conversation around that phase and starts the
// scent feedback in it; marks the save when a piece the active solve conditions do not name is placed
// (the achievement for solving without unnecessary pieces reads it); asks once per save for a store
// rating when the win screen opens; and gives the introduction twelve custom actions and the messages
// "example 1 loop complete" and "example 2 loop complete" with which it stages two examples.
#pragma once

#include <string>
#include <vector>

#include "board/play/PlayerAction.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"
#include "puzzle/CustomPuzzleController.h"
#include "puzzle/PuzzleCameraSettings.h"
#include "puzzle/levels/ScentSourceSet.h"
#include "sequencer/CustomActionParam.h"

namespace Host {
template <class T>
class ComponentSchema;
class Sprite;
}  // namespace Host

namespace Velmora::Logic::Iso {
class IsoPolyomino;
}

namespace Velmora::Dialogue {
class PuzzleActor;
}

namespace Velmora::Puzzle {

class Puzzle3_1InstructionAnimation;
class Puzzle3_1ScentController;

class Puzzle3_1Controller : public CustomPuzzleController {
 public:
  static constexpr float FadeInEffectDuration = 1.0f;
  static constexpr float FadeOutEffectDuration = 1.0f;
  static constexpr float ScaleEffectAmount = 1.2f;
  static constexpr float ScaleEffectDuration = 1.0f;
  static constexpr float SlideEffectDuration = 1.0f;
  static constexpr float WalkwaySpriteDisplacement = -0.25f;  // world units, y

  Host::Handle<Puzzle3_1ScentController> scentController;
  std::string hintConversationName;
  Host::Handle<Dialogue::PuzzleActor> nalwehActor;
  Host::Handle<Dialogue::PuzzleActor> womanActor;
  ScentSourceSet primaryScentSourceSet;
  ScentSourceSet altScentSourceSet;
  Host::Handle<Puzzle3_1InstructionAnimation> example1Veggies;
  Host::Handle<Puzzle3_1InstructionAnimation> example1Rope;
  Host::Handle<Puzzle3_1InstructionAnimation> example2Trash;
  Host::Handle<Puzzle3_1InstructionAnimation> example2Fish;
  std::vector<Host::Handle<Host::Sprite>> example2ScentMarkedPieces;
  std::vector<Host::Handle<Host::Sprite>> example2ScentMarkedPieceScents;
  std::vector<Host::Handle<Host::Sprite>> walkwaySprites;
  Host::Handle<PuzzleCameraSettings> cameraSettings;

  static void Describe(Host::ComponentSchema<Puzzle3_1Controller>& s);

  PuzzleCameraSettings* CameraSettings() override { return cameraSettings.Get(); }
  // The set chosen when the scene was set up.
  const ScentSourceSet* ActiveScentSourceSet() const { return _activeScentSourceSet; }

  void InitializeOnAwake() override;
  void InitializeSceneOnAwake() override;
  void Deinitialize() override;
  void InitializeCommonPuzzleState() override;
  void InitializePuzzleWorking() override { PrepareForPuzzleWorkingPhase(); }
  void InitializePostPuzzleDialogue() override { PrepareForPostPuzzleDialogue(); }
  void PrepareForPuzzleWorkingPhase() override;
  void PrepareForPostPuzzleDialogue();
  void OnPuzzleSolved() override;
  void AutoSolve(bool& handled) override { handled = false; }

  void OnPerformedPlayerAction(PlayerAction action, Logic::Iso::IsoPolyomino* poly);
  void OnOpenWinScreen();

 private:
  using Params = std::vector<Custom::DialogueSystem::CustomActionParam*>;
  void FadeInAndFlashLeanSources(const Params&);
  void FadeOutLeanSources(const Params&);
  void FadeInAndFlashStandSources(const Params&);
  void FadeOutStandSources(const Params&);
  void FadeInExample1(const Params&);
  void PlayExample1Animation(const Params&);
  void FadeOutExample1(const Params&);
  void FadeInExample2SmellyObjects(const Params&);
  void FadeInExample2ScentMarkedObjects(const Params&);
  void PlayExample2Animation(const Params&);
  void FadeOutExample2(const Params&);
  void LowerWalkwaySprites(const Params&);

  Host::Routine WaitForLoops(Host::Handle<Puzzle3_1InstructionAnimation> a, Host::Handle<Puzzle3_1InstructionAnimation> b,
                             std::string message);
  Host::Routine FadeInScentMarkedObjects();
  Host::Routine PlayExample2();
  void ChooseScentSourceSet();
  static void FlashSprites(const std::vector<Host::Handle<Host::Sprite>>& sprites);

  const ScentSourceSet* _activeScentSourceSet = nullptr;
  bool _example2FadeInComplete = false;
  bool published_ = false;
};

}  // namespace Velmora::Puzzle
