// What follows a solved puzzle, and whether its dialogues and win screen are shown.
#pragma once

#include "ui/config/ConfigEnums.h"

namespace Velmora::UI {

struct PuzzleConfigs {
  PuzzleProgression puzzleProgression = PuzzleProgression::Continue;
  bool enableDialogues = true;
  bool suppressWinScreen = false;
};

struct CutsceneConfigs {
  CutsceneProgression cutsceneProgression = CutsceneProgression::Continue;
};

}  // namespace Velmora::UI
