// Puzzle 4-2, the second puzzle of the chapter-4 scene (driven by Puzzle4MasterController). Its
// board's columns are weeks and its rows distances, each headed by a Sign. Before the puzzle the
// conversation shows evidence sprites over the board and, through custom actions, fades the signs
// in and walks through the columns and rows one per second. Once solved the weather clears to
// preset 2, the lightning stops, Nalweh's theme plays, and the post-puzzle conversation melts the
// pieces and overlay away into a mosaic that animates and cross-fades into the prison camp.
//
// Custom actions (F float, S string), registered by InitializeScene and removed by Disable:
// "fade-in-week-signs" (F alpha, F duration), "animate-week-rows", "stop-animate-week-rows",
// "fade-in-distance-signs" (F, F), "animate-distance-rows", "stop-animate-distance-rows",
// "fade-out-evidence-sprites", "do-melt-anim" (S ended message), "do-mosaic-anim" (S ended message).
// Only the two "do-" actions post their message when done.
//
// Mended: a second "animate-week-rows" used to leave the first walk-through running where the stop
// action could no longer reach it; the stop actions now stop every running walk-through of their kind.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/drawing/GridSectionHighlighter.h"
#include "dialogue/PuzzleActor.h"
#include "host/objects/GameObject.h"
#include "host/objects/Handle.h"
#include "host/routines/YieldInstruction.h"
#include "host/sprites/Sprite.h"
#include "host/ui/CanvasGroup.h"
#include "puzzle/SubCustomPuzzleController.h"
#include "puzzle/levels/MosaicAnimationController.h"
#include "puzzle/levels/PuzzleRainSettings.h"
#include "puzzle/levels/Sign.h"
#include "sequencer/CustomActionParam.h"

namespace Velmora::Puzzle {

class Puzzle4_2Controller : public SubCustomPuzzleController {
 public:
  static void Describe(Host::ComponentSchema<Puzzle4_2Controller>& s);

  static constexpr float AnimDurationPerRow = 1.0f;
  static constexpr float HalfAnimDurationPerRow = 0.5f;
  static constexpr const char* SongToPlayOnSolve = "Nalweh's Theme";
  static constexpr const char* VariationToPlayOnSolve = "Full Theme v1";
  static constexpr float PulseScale = 1.25f;

  std::string hintConversationName;
  Host::Handle<Dialogue::PuzzleActor> nalwehActor;
  Host::Handle<MosaicAnimationController> mosaicAnimController;
  Host::Handle<Host::Sprite> prisonCampSprite;
  Host::Handle<Host::CanvasGroup> weeksCanvasGroup;
  Host::Handle<Host::CanvasGroup> distancesCanvasGroup;
  // Sign i heads column -i-1 (counted from the last column); distance sign j heads row -j-1.
  std::vector<Sign> weekSigns;
  std::vector<Sign> distanceSigns;
  Host::Handle<Host::GameObject> evidenceSpritesRoot;
  Host::Handle<PuzzleRainSettings> rainSettings;

  // The sign the newest walk-through highlights now, if any.
  std::optional<int> CurrWeekAnimating() const { return _currWeekAnimating; }
  std::optional<int> CurrDistAnimating() const { return _currDistAnimating; }
  int RunningWalkThroughs() const;

  void InitializeScene() override;
  void Disable() override;
  void InitializeCommonPuzzleState() override;
  void InitializePuzzleNormally() override;
  void InitializePuzzleWorking() override { PrepareForPuzzleWorkingPhase(); }
  void InitializePostPuzzleDialogue() override { PrepareForPostPuzzleDialogue(); }
  void PrepareForPuzzleWorkingPhase() override;
  void OnPuzzleSolved() override;
  void AutoSolve(bool& handled) override { handled = false; }

  void PrepareForPostPuzzleDialogue();
  // Duration about 0: stops the set's running fades and sets the alpha at once; otherwise tweens.
  void FadeSigns(float alpha, float duration, Host::CanvasGroup* signCanvasGroup, const std::vector<Sign>& signs);
  void KillSignTweens(bool complete, Host::CanvasGroup* signCanvasGroup, const std::vector<Sign>& signs);
  void AnimateWeekRows();
  void StopAnimateWeekRows();
  void AnimateDistanceRows();
  void StopAnimateDistanceRows();
  void HighlightWeekRow(int index);
  void UnhighlightWeekRow(int index);
  void HighlightDistanceRow(int index);
  void UnhighlightDistanceRow(int index);
  void FadeOutEvidenceSprites();
  void DoMeltAnim(const std::string& endedMessage);
  void DoMosaicAnim(const std::string& endedMessage);

 private:
  using Params = std::vector<Custom::DialogueSystem::CustomActionParam*>;
  enum class Walk { Weeks, Distances };
  // One running walk-through and the sign it highlights now.
  struct WalkState {
    std::optional<int> current;
  };
  struct RunningWalk {
    Host::RoutineHandle routine;
    std::shared_ptr<WalkState> state;
  };

  void Animate(Walk walk);
  void StopAnimate(Walk walk);
  Host::Routine WalkThrough(Walk walk, std::shared_ptr<WalkState> state);
  void Highlight(Walk walk, int index);
  void Unhighlight(Walk walk, int index);
  std::vector<RunningWalk>& Running(Walk walk) { return walk == Walk::Weeks ? _weekRowsAnimCoroutines : _distRowsAnimCoroutines; }
  std::optional<int>& Current(Walk walk) { return walk == Walk::Weeks ? _currWeekAnimating : _currDistAnimating; }
  const std::vector<Sign>& Signs(Walk walk) const { return walk == Walk::Weeks ? weekSigns : distanceSigns; }
  static void PulseSign(const Sign& sign);
  static void RestoreSign(const Sign& sign);
  Host::Routine MeltThenPost(std::string endedMessage);
  void FadeMosaicToPrisonImage(const std::string& endedMessage);

  void OnFadeInWeekSigns(const Params& p);
  void OnAnimateWeekRows(const Params&) { AnimateWeekRows(); }
  void OnStopAnimateWeekRows(const Params&) { StopAnimateWeekRows(); }
  void OnFadeInDistanceSigns(const Params& p);
  void OnAnimateDistanceRows(const Params&) { AnimateDistanceRows(); }
  void OnStopAnimateDistanceRows(const Params&) { StopAnimateDistanceRows(); }
  void OnFadeOutEvidenceSprites(const Params&) { FadeOutEvidenceSprites(); }
  void OnDoMeltAnim(const Params& p);
  void OnDoMosaicAnim(const Params& p);

  std::unique_ptr<Logic::Iso::GridSectionHighlighter> _gridHighlighter;
  std::vector<RunningWalk> _weekRowsAnimCoroutines;
  std::vector<RunningWalk> _distRowsAnimCoroutines;
  std::optional<int> _currWeekAnimating;
  std::optional<int> _currDistAnimating;
};

}  // namespace Velmora::Puzzle
