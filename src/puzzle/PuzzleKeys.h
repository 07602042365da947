// Bus markers of the story-puzzle engine and the level-script contract. Empty types, used only as
// message keys. The engine's life cycle travels as Broadcast<PuzzleEngine, GameState>.
#pragma once

namespace Velmora::Puzzle {

// Request<ICurrentPuzzle, PuzzleStoryElement*>: the story puzzle being played.
// Request<ICurrentPuzzle, StoryPuzzleState*>: its record in the active save.
// Both are provided only while a puzzle engine runs, so components outside a puzzle ask
// IsRequestRegistered first.
struct ICurrentPuzzle {};

// Broadcast<IInitializeCustomPuzzleController, PuzzleLoadMode, FlowState>: the board is loaded; the
// level script sets the scene up for a normal start or for the stored flow state.
struct IInitializeCustomPuzzleController {};

// Broadcast<IStartCustomPuzzleController, PuzzleLoadMode, FlowState>: the loading screen has lifted and
// the flow's first command has run; the state is the flow's current one.
struct IStartCustomPuzzleController {};

// Broadcast<IAcceptedPuzzleSolve>: the engine takes a solved board as the win (only in its working
// phase), just before its flow moves on; the level scripts' solved hook hears this, not every solve.
struct IAcceptedPuzzleSolve {};

// Broadcast<IPrePuzzleDialogueEnded>: a normally started working phase begins.
struct IPrePuzzleDialogueEnded {};

// Broadcast<ICompletedSoftTransition>: the engine moved on to the next puzzle in place.
struct ICompletedSoftTransition {};

// Command<IUpdateAndSavePuzzlePieceStates>: copy every piece into the save and write it.
struct IUpdateAndSavePuzzlePieceStates {};

// Broadcast<ISaveCustomPuzzleData, FlowState>: a puzzle save is about to be written; a level script
// may put its own data into the record first.
struct ISaveCustomPuzzleData {};

// Broadcast<IResetPuzzle>: start the puzzle again from an empty placement (the HUD's reset button).
struct IResetPuzzle {};

// Broadcast<IEnablePuzzleEngineDebugGUI, bool>: show or hide the engine's statistics view.
struct IEnablePuzzleEngineDebugGUI {};

}  // namespace Velmora::Puzzle
