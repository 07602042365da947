// Bus markers of what a story puzzle reports about itself (the analytics manager listens). Empty
// types, used only as message keys; in the game's root namespace, where the analytics keys are.
#pragma once

namespace Velmora {

// Broadcast<IEndedDialogue, Cutscene::Cutscene*, Dialogue::DialogueStats*>: the cutscene engine stopped.
// Broadcast<IEndedDialogue, Puzzle::PuzzleStoryElement*, Puzzle::PuzzleDialogueType,
// Dialogue::DialogueStats*>: the puzzle engine finished a pre- or post-puzzle conversation.
struct IEndedDialogue {};

// Broadcast<IFirstStartedPuzzle, Puzzle::PuzzleStoryElement*>: a puzzle starts from its beginning.
struct IFirstStartedPuzzle {};

// Broadcast<ICompletedPuzzle, Puzzle::PuzzleStoryElement*, PuzzleStats*>: a puzzle is left normally.
struct ICompletedPuzzle {};

}  // namespace Velmora
