// The commands of a story puzzle's flow: Continue moves on one phase; each FromSave command enters
// the phase of the same number straight from Initial when a saved puzzle resumes.
#pragma once

#include "board/shapes/EnumNames.h"

namespace Velmora::Puzzle {

enum class FlowCommand {
  Continue = 0,
  FromSavePrePuzzle = 1,
  FromSavePuzzleWorking = 2,
  FromSavePuzzleWon = 3,
  FromSavePostPuzzle = 4,
  FromSavePostWinScreen = 5,
  FromSaveUnlockAchievement = 6,
  FromSaveExit = 7,
};

inline constexpr EnumNames<FlowCommand, 8> FlowCommandNames{{{{FlowCommand::Continue, "Continue"},
                                                              {FlowCommand::FromSavePrePuzzle, "FromSavePrePuzzle"},
                                                              {FlowCommand::FromSavePuzzleWorking, "FromSavePuzzleWorking"},
                                                              {FlowCommand::FromSavePuzzleWon, "FromSavePuzzleWon"},
                                                              {FlowCommand::FromSavePostPuzzle, "FromSavePostPuzzle"},
                                                              {FlowCommand::FromSavePostWinScreen, "FromSavePostWinScreen"},
                                                              {FlowCommand::FromSaveUnlockAchievement, "FromSaveUnlockAchievement"},
                                                              {FlowCommand::FromSaveExit, "FromSaveExit"}}}};
inline std::string ToText(FlowCommand c) { return FlowCommandNames.ToText(c); }

}  // namespace Velmora::Puzzle
