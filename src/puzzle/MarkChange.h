// Marks a level script keeps on the board itself (an ant mound's taste, a guard flag's guard): each
// change the player makes is a move of the puzzle, counted and saved like a placed piece. The one home
// for what such a change does to the puzzle's record.
#pragma once

namespace Velmora {
struct StoryPuzzleState;
}

namespace Velmora::Puzzle {

// Counts a move in the record's statistics and writes the save. The running puzzle engine writes it,
// so the working time goes in by its clock, the one owner of a record's play time; without an engine
// (a scene on its own) only the count and the write happen.
void CountMoveAndSave(StoryPuzzleState& record);

// When `now` differs from the saved mark the saved mark takes it and the move is counted and saved;
// true when it changed. Whether the change won the puzzle is each script's own test.
template <class Mark>
bool RecordMarkChange(StoryPuzzleState& record, Mark& saved, Mark now) {
  if (saved == now) return false;
  saved = now;
  CountMoveAndSave(record);
  return true;
}

}  // namespace Velmora::Puzzle
