// The authored description of one story puzzle: its board, the conversations around it, its clues,
// loading screens and music, its win screen and shelf, and the achievements it can earn. Read-only
// at run time; every running puzzle component reads it through Request<ICurrentPuzzle, PuzzleStoryElement*>.
//
// JSON (every field may be left out; a field of the wrong kind is logged with file and field and
// keeps its default): { "nameId": "Puzzle 1.1", "puzzleData": "Puzzles/Study", "preDialogue": "",
//   "postDialogue": "", "clues": [ {"text": "...", "alternateText": [{"name": "", "text": ""}],
//   "gamePiecesToHighlight": ["Desk"]} ], "hintClues": [...], "loadingSceneData": {...},
//   "overrideLoadingSceneData": [...], "transitionToMenuData": {...}, "achievements": ["Achievements/X"],
//   "audioConfig": "Audio/Puzzle", "surfaceType": "SandBoard", "rainEnabled": true,
//   "winScreenConfig": {"showWinScreen": false, "triggerPoint": "AfterPostDialogue", ...},
//   "shelfConfig": {"textColor": [0, 0, 0, 1], "useShelfSortOrder": false} }
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "board/play/PuzzleAsset.h"
#include "framework/StoryElement.h"
#include "puzzle/Clue.h"
#include "board/PuzzleBoardSurfaceType.h"
#include "puzzle/ShelfConfig.h"
#include "puzzle/WinScreenConfig.h"

namespace Velmora::Transition {
class LoadingSceneData;
class OverrideLoadingSceneData;
}  // namespace Velmora::Transition

namespace Velmora::Puzzle {

class PuzzleStoryElement : public Story::StoryElement {
 public:
  bool HasValidPuzzle() const { return puzzleData != nullptr; }

  // None: the engine starts no board and the flow plays only the conversations.
  std::shared_ptr<const Logic::Iso::Puzzle::PuzzleAsset> puzzleData;
  std::string preDialogue;   // conversation title; empty = none
  std::string postDialogue;  // conversation title; empty = none
  std::string instructionSummary;  // resource path of the instruction panel's content
  bool showTimeLimit = false;
  bool showMoveLimit = false;
  bool rainEnabled = true;
  std::vector<Clue> clues;
  std::vector<Clue> hintClues;
  std::shared_ptr<const Transition::LoadingSceneData> loadingSceneData;
  std::vector<std::shared_ptr<const Transition::OverrideLoadingSceneData>> overrideLoadingSceneData;
  std::shared_ptr<const Transition::LoadingSceneData> transitionToMenuData;
  // Resource paths of the achievements asked when the puzzle is finished (AchievementLoader reads them).
  std::vector<std::string> achievements;
  std::string audioConfig;  // resource path; empty for none
  PuzzleBoardSurfaceType surfaceType = PuzzleBoardSurfaceType::HardBoard;
  WinScreenConfig winScreenConfig;
  ShelfConfig shelfConfig;
};

void from_json(const nlohmann::json& j, PuzzleStoryElement& element);

}  // namespace Velmora::Puzzle
