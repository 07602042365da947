// The level script of the chapter-4 puzzle scene, which hosts puzzles 4-1 and 4-2 on two boards.
// On top of the multi-puzzle master it swaps a list of sprites to alternate materials when it
// starts, has the grid overlay built on the current puzzle's board, keeps only that board's grid and
// tile colliders enabled, and performs the soft transition from 4-1 to 4-2: the 4-1 pieces go, the
// 4-2 pieces come, and for 16 s, in eight steps of 2 s, walls, wall sets and rows of portrait tiles
// slide, rise and sink to the sound of "Slide Shell on Hard Surface" while the weather darkens to
// rain preset 1.
//
// Moves are iso-space tweens (y the height) with the tweening library's default ease; a zero shift
// starts no tween. The horizontal test is on the sum of the shift's components, not its length, so
// (0.5, 0, -0.5) stays put, as the design has it.
#pragma once

#include <string>
#include <vector>

#include "host/audio/PlayingSound.h"
#include "host/iso/IsoTransform.h"
#include "host/objects/Handle.h"
#include "host/routines/YieldInstruction.h"
#include "host/sprites/Sprite.h"
#include "puzzle/MultiCustomPuzzleController.h"
#include "puzzle/levels/Puzzle4TransitionSets.h"
#include "puzzle/levels/Puzzle4_1Controller.h"
#include "puzzle/levels/Puzzle4_2Controller.h"
#include "puzzle/levels/PuzzleRainSettings.h"

namespace Velmora::Puzzle {

class Puzzle4MasterController : public MultiCustomPuzzleController {
 public:
  static void Describe(Host::ComponentSchema<Puzzle4MasterController>& s);

  static constexpr const char* WoodSlideSound = "Slide Shell on Hard Surface";
  static constexpr float TotalTransitionDuration = 16;
  static constexpr int TransitionSteps = 8;
  static constexpr float StepDuration = TotalTransitionDuration / TransitionSteps;
  // Step 8 sinks every horizontal set by this height.
  static constexpr float FinalSink = -0.8f;

  std::vector<Host::Handle<Host::Sprite>> sprites;
  std::vector<MaterialOverride> materialOverrides;
  Host::Handle<Host::GameObject> rootTransitionElements;
  std::vector<VerticalSet> verticalSets;
  std::vector<HorizontalSet> horizontalSets;
  std::vector<PortraitRow> portraitRows;
  std::vector<InteriorWallSet> interiorWallSets;
  Host::Handle<Puzzle4_1Controller> controller4_1;
  Host::Handle<Puzzle4_2Controller> controller4_2;
  Host::Handle<PuzzleRainSettings> rainSettings;

  Host::PlayingSound* TransitionSound() const { return _transitionSoundVariation.Get(); }

  void InitializeSceneOnAwake() override;
  void InitializeBasedOnPuzzleState(PuzzleLoadMode loadMode, FlowState flowState) override;
  Host::Routine BeginSoftTransition(const Logic::Iso::Puzzle::PuzzleAsset* puzzleAsset) override;
  Host::Routine EndSoftTransition() override;
  void Start() override;

  void AssignAltMaterialToAllSprites();
  std::shared_ptr<Host::Material> GetMaterialOverride(const std::shared_ptr<Host::Material>& material) const;
  // An authoring aid: every sprite of the loaded scenes; nothing in the game calls it.
  void AssignSpritesFromScene();
  void UnloadOldPuzzle();
  void SetupForTransitionAnimation();

  Host::Routine RunVertAnim1(float duration);
  Host::Routine RunPortraitAnim1(float duration);
  Host::Routine RunHorzAnim1(float duration);
  Host::Routine RunPortraitAnim2(float duration);
  Host::Routine RunPortraitAnim3(float duration);
  Host::Routine RunHorzAnim1Reverse(float duration);
  Host::Routine RunVertAnim2(float duration);
  Host::Routine RunVertAnim3(float duration);

  static void RunYShiftAnim(Host::IsoTransform* isoTrans, float yShift, float duration);
  static void RunShiftAnim(Host::IsoTransform* isoTrans, Host::Vector3 shift, float duration);
  static void RunAlphaAnim(Host::IsoTransform* isoTrans, float endingAlpha, float duration, float delay);

  void PlaySlideSound(float fadeStartTime, float fadeDuration, float pitch);
  Host::Routine FadeOutSound(Host::Handle<Host::PlayingSound> variation, float fadeStartTime, float fadeDuration);

 private:
  void EnableBoard(SubCustomPuzzleController* sub, bool enable);
  // The scenery as the eight steps leave it, at once, without sound or particles: a scene woken at
  // 4-2 (a resume, a replay) never ran the transition.
  void PlaceSceneryAsAfterTransition();
  static void ShiftAtOnce(Host::IsoTransform* isoTrans, Host::Vector3 shift);
  static void ShiftYAtOnce(Host::IsoTransform* isoTrans, float yShift);

  bool transitionBegun_ = false;

  Host::Handle<Host::PlayingSound> _transitionSoundVariation;
  Host::RoutineHandle _transitionSoundCoroutine;
};

}  // namespace Velmora::Puzzle
