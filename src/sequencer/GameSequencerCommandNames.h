// The data names of the game's 80 sequencer commands, by family. A command class is
// SequencerCommand<name>; names are letter for letter, misspellings included (SemdPuzzlePieceBehindDim).
#pragma once

#include <array>
#include <string_view>

namespace Velmora::Custom::DialogueSystem {

inline constexpr std::array<std::string_view, 80> GameSequencerCommandNames = {
    // The command that does nothing.
    "COMMENTED_OUT",
    // Custom actions.
    "CustomAction",
    // Clue panel, shelf and pointer arrow.
    "AltClueText", "HideClues", "ShowClues", "HighlightClueInterface", "UnhighlightClueInterface", "HideShelf",
    "ShowShelf", "HighlightShelf", "UnhighlightShelf", "HighlightShelfPiece", "UnhighlightShelfPiece",
    "ShowIndicatorArrow", "HideIndicatorArrow", "ShowIndicatorArrowForShelfPiece",
    // Board and interaction.
    "HighlightPiece", "HighlightIsoTile", "UnhighlightIsoTile", "HighlightGridOverlay", "UnhighlightGridOverlay",
    "HighlightSelectedBase", "EnableGamePieceTap", "HighlightMovementArrows", "HighlightCallout",
    "PerformPlayerAction", "UpdateAndSavePuzzlePieceStates", "EnableInteractionWith", "DisableInteractionWith",
    // Tutorial staging.
    "HighlightColumns", "HighlightRows", "CancelHighlightColumns", "CancelHighlightRows", "EnableActorTap",
    "IfReturningFromSaveUseNode", "SelectAntIcon", "DeselectAntIcon", "HighlightAntIconAction",
    "UnhighlightAntIconAction", "EnableAntIconTap", "HighlightAntIcons", "UnhighlightAntIcons",
    "BringPuzzlePieceAboveDim", "SemdPuzzlePieceBehindDim", "TutorialDimGameWorld", "TutorialUnDimGameWorld",
    // Dialogue panel, cutscenes, level 5-1 and puzzle actors.
    "EnableTapAnywhereToContinue", "SetClearPanelOnEmptySubtitle", "SetNPCSubtitlePaused", "HideStandardDialogue",
    "ShowStandardDialogue", "SetClearPuppetsOnEnd", "ContinueCutscene", "FadeInPuzzleActor",
    "FadeOutPuzzle5_1ExamplePiece", "HighlightPuzzle5_1Border", "HighlightPuzzle5_1EntranceAndExit",
    "HighlightPuzzle5_1Landmarks", "HighlightPuzzle5_1MapScrap", "UnhighlightPuzzle5_1Border",
    "UnhighlightPuzzle5_1EntranceAndExit", "UnhighlightPuzzle5_1Landmarks", "UnhighlightPuzzle5_1MapScrap",
    "PlayPuzzleActorAnimation",
    // Music, sound and highlight effects.
    "MusicAddSongToQueue", "MusicClearQueue", "MusicFadeSong", "MusicPlaySong", "MusicStartLinearSequencer",
    "MusicStopLinearSequencer", "MusicStopSong", "FadeAmbientSounds", "PlaySoundEffect", "StopSoundEffect",
    "DisplaySoundEffectIcon", "HideSoundEffectIcon", "HighlightObjectOutline", "UnhighlightObjectOutline",
    "HighlightImageAlpha", "UnhighlightImageAlpha",
};

// The commands that do not stop themselves: they end when the line changes or the conversation ends.
inline constexpr std::array<std::string_view, 8> StayActiveSequencerCommandNames = {
    "DisplaySoundEffectIcon", "HideSoundEffectIcon", "PlaySoundEffect", "StopSoundEffect",
    "HideStandardDialogue", "ShowStandardDialogue", "ShowIndicatorArrowForShelfPiece", "PlayPuzzleActorAnimation",
};

inline constexpr bool IsStayActiveSequencerCommand(std::string_view name) {
  for (std::string_view n : StayActiveSequencerCommandNames)
    if (n == name) return true;
  return false;
}

}  // namespace Velmora::Custom::DialogueSystem
