// When and how a story puzzle shows its win screen.
#pragma once

#include <string>
#include <vector>

#include "board/shapes/EnumNames.h"
#include "puzzle/WinScreenPuppetConfig.h"

namespace Velmora::Puzzle {

// OnPuzzleWon: 1.0 s after the win, before the post-puzzle dialogue. AfterPostDialogue: after it.
enum class WinScreenTriggerPoint { OnPuzzleWon = 0, AfterPostDialogue = 1 };

inline constexpr EnumNames<WinScreenTriggerPoint, 2> WinScreenTriggerPointNames{
    {{{WinScreenTriggerPoint::OnPuzzleWon, "OnPuzzleWon"}, {WinScreenTriggerPoint::AfterPostDialogue, "AfterPostDialogue"}}}};
inline std::string ToText(WinScreenTriggerPoint t) { return WinScreenTriggerPointNames.ToText(t); }
inline bool EnumFromText(std::string_view text, WinScreenTriggerPoint& out) { return WinScreenTriggerPointNames.FromText(text, out); }

struct WinScreenConfig {
  bool showWinScreen = true;
  // The camera reset after the win, and the zoom before the post-puzzle dialogue, run alongside the
  // next step instead of before it.
  bool runCameraResetConcurrently = false;
  WinScreenTriggerPoint triggerPoint = WinScreenTriggerPoint::OnPuzzleWon;
  std::vector<std::string> tolvennFactsUnlocked;  // awareness item ids the win screen unlocks
  std::vector<WinScreenPuppetConfig> puppetconfigs;
};

}  // namespace Velmora::Puzzle
