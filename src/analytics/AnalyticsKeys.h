// Bus markers of the game events whose one listener is the analytics manager. Empty types, used only as
// message keys. Story elements travel as pointers; a null StoryElement* means "none".
#pragma once

namespace Velmora {

// Broadcast<IBeganCutscene, Cutscene::Cutscene*>: the cutscene controller starts playing a cutscene.
struct IBeganCutscene {};

// Broadcast<ISkippedCutscene, Cutscene::Cutscene*>: a cutscene was skipped (nothing raises it yet).
struct ISkippedCutscene {};

// Broadcast<IEndedDialogue, Cutscene::Cutscene*, Dialogue::DialogueStats*>: the cutscene engine stopped.
// Broadcast<IEndedDialogue, Puzzle::PuzzleStoryElement*, Puzzle::PuzzleDialogueType,
// Dialogue::DialogueStats*>: the puzzle engine finished a pre- or post-puzzle conversation.
struct IEndedDialogue {};

// Broadcast<ITriggeredHint, std::string>: a shown dialogue line carried this hint id.
struct ITriggeredHint {};

// Broadcast<ITriggeredFeedback, std::string>: a shown dialogue line carried this feedback id.
struct ITriggeredFeedback {};

// Broadcast<IFirstStartedPuzzle, Puzzle::PuzzleStoryElement*>: a puzzle starts from its beginning.
struct IFirstStartedPuzzle {};

// Broadcast<ICompletedPuzzle, Puzzle::PuzzleStoryElement*, PuzzleStats*>: a puzzle is left normally.
struct ICompletedPuzzle {};

// Broadcast<IEnteredMainMenu, Story::StoryElement*>: the main menu opened, coming from that element
// (null at start-up).
struct IEnteredMainMenu {};

// Broadcast<IPurchasedHint, std::string, std::string>: a clue was taken in the hint window (hint id,
// target id; an empty target for none).
struct IPurchasedHint {};

}  // namespace Velmora
