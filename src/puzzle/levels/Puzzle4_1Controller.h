// Puzzle 4-1, the first puzzle of the chapter-4 scene (driven by Puzzle4MasterController). The board
// starts invisible and sunk 0.7 units below its place; during the pre-puzzle conversation three
// custom actions show the clue objects with an outline, melt them into placeholders of the starting
// pieces, then fade the board in, raise it and swap the placeholders for the real starting pieces.
// Plays in rain with lightning (weather preset 0).
//
// Custom actions, registered by InitializeScene and removed by Disable (none posts a message: the
// authored sequence times itself): "show-and-highlight-objects" (F duration),
// "melt-objects-into-starting-pieces" (F duration), "reveal-and-raise-gameboard" (F fade, F raise).
#pragma once

#include <string>
#include <vector>

#include "board/grid/IsoPolyomino.h"
#include "dialogue/PuzzleActor.h"
#include "host/objects/Handle.h"
#include "host/sprites/Sprite.h"
#include "puzzle/SubCustomPuzzleController.h"
#include "puzzle/levels/PuzzleRainSettings.h"
#include "sequencer/CustomActionParam.h"

namespace Velmora::Puzzle {

class Puzzle4_1Controller : public SubCustomPuzzleController {
 public:
  static void Describe(Host::ComponentSchema<Puzzle4_1Controller>& s);
  // How far below its place a hidden tile sits (world units).
  static constexpr float SunkenDepth = 0.7f;
  static constexpr float MeltDrop = 0.35f;

  std::string hintConversationName;
  std::vector<Host::Handle<Host::Sprite>> puzzleTileSprites;
  std::vector<Host::Handle<Host::Sprite>> clueObjects;
  std::vector<Host::Handle<Host::Sprite>> fakeStartingPieces;
  Host::Handle<Dialogue::PuzzleActor> nalwehActor;
  std::vector<std::string> startingPieceNames;
  std::vector<Host::Handle<Logic::Iso::IsoPolyomino>> realStartingPieces;
  Host::Handle<PuzzleRainSettings> rainSettings;

  void InitializeScene() override;
  void Disable() override;
  void InitializeCommonPuzzleState() override;
  void InitializePuzzleNormally() override;
  void InitializePuzzleWorking() override;
  void PrepareForPuzzleWorkingPhase() override;
  void OnPuzzleSolved() override;
  void AutoSolve(bool& handled) override { handled = false; }

  void HidePuzzle4_1Tiles();
  void GetStartingPieces();
  void ShowAndHighlightClueObjects(float duration);
  void MeltClueObjectsIntoStartingPieces(float duration);
  void RevealAndRaiseBoard(float fadeDuration, float raiseDuration);
  // Reveals the board with 1.5 s fades and a 1.5 s rise when there are starting pieces.
  void EnterPuzzleWorkingState();

 private:
  using Params = std::vector<Custom::DialogueSystem::CustomActionParam*>;
  void OnShowAndHighlight(const Params& params);
  void OnMelt(const Params& params);
  void OnRevealAndRaise(const Params& params);
  Host::Routine RevealStartingPieces(float fadeDuration, float raiseDuration);
  std::vector<Host::Sprite*> FirstSpritesOfStartingPieces() const;
};

}  // namespace Velmora::Puzzle
