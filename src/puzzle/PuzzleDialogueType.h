// Which of a puzzle's two conversations a report is about.
#pragma once

namespace Velmora::Puzzle {

enum class PuzzleDialogueType { Pre = 0, Post = 1 };

}  // namespace Velmora::Puzzle
