// The script of puzzle 5-1, the first sub-puzzle of the chapter-5 scene: an ordinary piece puzzle
// whose board check decides the win. It adds the scenery the opening dialogue explains step by step,
// each group faded in and outlined by a bus command from its sequencer command and ended by another:
// the grass, tree and rock borders (outlined in turn), the entrance and exit path with its arrows,
// the example map scrap, the example landmarks (the first three outlined in turn), the compass, and
// the protagonist, who fades in when the dialogue says so.
//
// Mended: a second fade-in command of a group started a second routine and forgot the first, which
// then cycled its outlines for ever; the group's end command now stops every routine of the group.
//
// Registered between InitializeScene and Disable: the ten commands of Puzzle5_1Keys.h.
#pragma once

#include <string>
#include <vector>

#include "host/objects/Handle.h"
#include "host/routines/Routine.h"
#include "host/routines/YieldInstruction.h"
#include "puzzle/SubCustomPuzzleController.h"

namespace Host {
class Sprite;
}

namespace Velmora::Dialogue {
class PuzzleActor;
}

namespace Velmora::Puzzle {

class Puzzle5_1Controller : public SubCustomPuzzleController {
 public:
  using Sprites = std::vector<Host::Handle<Host::Sprite>>;

  static void Describe(Host::ComponentSchema<Puzzle5_1Controller>& s);

  static constexpr float BorderFadeSeconds = 1.5f;
  static constexpr float ExampleFadeSeconds = 1.0f;
  static constexpr float OutlineDelaySeconds = 1.5f;
  static constexpr float OutlineTurnSeconds = 2.0f;

  std::string hintConversationName;
  Host::Handle<Dialogue::PuzzleActor> nalwehActor;
  Sprites grassBorderSprites, treeBorderSprites, rockBorderSprites;
  Sprites enterAndExitPathSprites, enterAndExitArrowSprites;
  Sprites mapScrapPieces;
  Sprites exampleLandmarks;  // at least three
  Host::Handle<Host::Sprite> compass;

  // How many routines of each group run (for the tests of the end commands).
  int RunningBorderRoutines() const { return Running(borders_); }
  int RunningLandmarkRoutines() const { return Running(landmarks_); }

  void InitializeScene() override;
  void Disable() override;
  void InitializePuzzleNormally() override;
  void InitializePuzzleWorking() override;
  void InitializePostPuzzleDialogue() override;
  void PrepareForPuzzleWorkingPhase() override;
  void OnPuzzleSolved() override;
  void AutoSolve(bool& handled) override { handled = false; }

  void HighlightBorder();
  void UnhighlightBorder();
  void HighlightEntranceAndExit();
  void UnhighlightEntranceAndExit();
  void HighlightMapScrap();
  void UnhighlightMapScrap();
  void HighlightLandmarks();
  void UnhighlightLandmarks();
  void FadeOutExamplePiece();
  void FadeInPuzzleActor(std::string actorName, float duration);

  void OnDestroy() override;

 private:
  static int Running(const std::vector<Host::RoutineHandle>& routines);
  void StopGroup(std::vector<Host::RoutineHandle>& routines);
  void ShowProtagonist(float fadeSeconds);
  Host::Routine CycleBorders();
  Host::Routine OutlineEntranceAndExit();
  Host::Routine FadeInMapScrap();
  Host::Routine FadeInLandmarks();

  std::vector<Host::RoutineHandle> borders_, entrance_, mapScrap_, landmarks_;
  bool registered_ = false;
};

}  // namespace Velmora::Puzzle
