// The phase of a story puzzle, saved so the puzzle resumes where the player left it.
#pragma once

namespace Velmora {

enum class FlowState {
  Initial = 0,
  PrePuzzleDialogue = 1,
  PuzzleWorking = 2,
  PuzzleWon = 3,
  PostPuzzleDialogue = 4,
  PostWinScreen = 5,
  UnlockAchievements = 6,
  Exit = 7,
};

inline const char* ToText(FlowState state) {
  static const char* const names[] = {"Initial",            "PrePuzzleDialogue", "PuzzleWorking",      "PuzzleWon",
                                      "PostPuzzleDialogue", "PostWinScreen",     "UnlockAchievements", "Exit"};
  const int index = static_cast<int>(state);
  return index >= 0 && index < 8 ? names[index] : "?";
}

}  // namespace Velmora
