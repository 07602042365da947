// Bus markers of the level 5-1 script, which stages the chapter's introduction. Empty types, used
// only as message keys; every one but the fade-in is a command without parameters.
#pragma once

namespace Velmora::Puzzle {

// Command<IFadeInPuzzleActor, std::string actorName, float duration>: fade the level's protagonist
// actor in over the duration (seconds); the script refuses any other name.
struct IFadeInPuzzleActor {};
// Command<IFadeOutPuzzle5_1ExamplePiece>: fade out the example piece.
struct IFadeOutPuzzle5_1ExamplePiece {};
// Command<IHighlightPuzzle5_1Border>, Command<IUnhighlightPuzzle5_1Border>: the map's border.
struct IHighlightPuzzle5_1Border {};
struct IUnhighlightPuzzle5_1Border {};
// Command<IFadeInAndHighlightPuzzle5_1EntranceAndExit>, Command<IUnhighlightPuzzle5_1EntranceAndExit>:
// the entrance and exit signs.
struct IFadeInAndHighlightPuzzle5_1EntranceAndExit {};
struct IUnhighlightPuzzle5_1EntranceAndExit {};
// Command<IFadeInAndHighlightPuzzle5_1Landmarks>, Command<IUnhighlightPuzzle5_1Landmarks>.
struct IFadeInAndHighlightPuzzle5_1Landmarks {};
struct IUnhighlightPuzzle5_1Landmarks {};
// Command<IFadeInAndHighlightPuzzle5_1MapScrap>, Command<IUnhighlightPuzzle5_1MapScrap>.
struct IFadeInAndHighlightPuzzle5_1MapScrap {};
struct IUnhighlightPuzzle5_1MapScrap {};

}  // namespace Velmora::Puzzle
