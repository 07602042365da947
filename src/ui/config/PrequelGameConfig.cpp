/*
 * Fills the game's configuration from JSON and converts its enumerations to and from text. Reading
 * starts at the PrequelGameConfig overload at the end, which fills the framework's base part and
 * then reads each section by key; the sections have overloads of their own, down to single list
 * items. Name tables indexed by enumerator number serve both the text conversions and the JSON
 * reading. A bad enumeration value is reported by an exception in ReadEnum, but by a false result
 * in EnumFromText.
 */
#include "ui/config/PrequelGameConfig.h"

#include "framework/ConfigJson.h"
#include "host/math/MathJson.h"

namespace Velmora::UI {

using ConfigJson::Read;

namespace {

// The position of the matching name becomes the enumerator: "MainMenu" stands at 2 and gives
// PuzzleProgression::MainMenu. Case counts, so "mainmenu" matches nothing, returns false and
// leaves value untouched.
template <class E, std::size_t N>
bool FromNames(std::string_view text, E& value, const char* const (&names)[N]) {
  for (std::size_t i = 0; i < N; ++i)
    if (text == names[i]) {
      value = static_cast<E>(i);
      return true;
    }
  return false;
}

template <class E, std::size_t N>
const char* ToName(E value, const char* const (&names)[N]) {
  // A value outside the table gets the first name instead of reading past the end: 7 as a
  // PuzzleProgression gives "Continue". A negative value turns into a huge unsigned number and
  // ends there too.
  const auto i = static_cast<std::size_t>(value);
  return i < N ? names[i] : names[0];
}

// The order in these tables must follow the enumerator numbers in ConfigEnums.h, which start at 0
// without gaps. A name inserted in the middle would shift the meaning of those after it, both in
// text and in JSON.
const char* const puzzleProgressionNames[] = {"Continue", "Replay", "MainMenu", "Unlocks"};
const char* const cutsceneProgressionNames[] = {"Continue", "Unlocks"};
const char* const unlockTypeNames[] = {"Facts", "Story", "Tolvenns", "EndTrafficking"};

// Enumerations read from their exact name or their number.
template <class E, std::size_t N>
void ReadEnum(const nlohmann::json& j, E& value, const char* const (&names)[N], const char* what) {
  // Text is only ever looked up as a name, so the string "2" throws while the number 2 is accepted
  // for a puzzle progression.
  if (j.is_string()) {
    if (!FromNames(j.get<std::string>(), value, names))
      throw std::invalid_argument(std::string("unknown ") + what + " '" + j.get<std::string>() + "'");
  } else if (j.is_number_integer() && j.get<int>() >= 0 && j.get<std::size_t>() < N) {
    // Both bounds are checked before this cast. The upper one is tested as size_t because a large
    // number could narrow to a small int: 4294967297 would become 1, yet fails against N where
    // size_t has 64 bits.
    value = static_cast<E>(j.get<int>());
  } else {
    // Reached by integers outside 0 to N-1 and by other kinds of value, such as null, true or 1.0.
    throw std::invalid_argument(std::string("expected a ") + what + " name or number");
  }
}

}  // namespace

// The argument's type picks the table, so callers cannot pair an enumeration with the wrong names.
const char* ToText(PuzzleProgression value) { return ToName(value, puzzleProgressionNames); }
const char* ToText(CutsceneProgression value) { return ToName(value, cutsceneProgressionNames); }
const char* ToText(UnlockType value) { return ToName(value, unlockTypeNames); }
bool EnumFromText(std::string_view text, PuzzleProgression& value) { return FromNames(text, value, puzzleProgressionNames); }
bool EnumFromText(std::string_view text, CutsceneProgression& value) {
  return FromNames(text, value, cutsceneProgressionNames);
}
bool EnumFromText(std::string_view text, UnlockType& value) { return FromNames(text, value, unlockTypeNames); }

// nlohmann::json finds from_json by the argument's namespace, so these overloads must stay outside
// the unnamed namespace above. A nested type's reader also stands before the section that uses it,
// to be declared by then.
void from_json(const nlohmann::json& j, PuzzleProgression& v) { ReadEnum(j, v, puzzleProgressionNames, "puzzle progression"); }
void from_json(const nlohmann::json& j, CutsceneProgression& v) {
  ReadEnum(j, v, cutsceneProgressionNames, "cutscene progression");
}
void from_json(const nlohmann::json& j, UnlockType& v) { ReadEnum(j, v, unlockTypeNames, "unlock type"); }

void from_json(const nlohmann::json& j, PuzzleUIConfigs& c) {
  ConfigJson::RequireObject(j, "puzzleUIConfigs");
  Read(j, "mainMenuButtonEnabled", c.mainMenuButtonEnabled);
  Read(j, "settingsButtonEnabled", c.settingsButtonEnabled);
  Read(j, "showHideButtonEnabled", c.showHideButtonEnabled);
  Read(j, "hintButtonEnabled", c.hintButtonEnabled);
  Read(j, "resetButtonEnabled", c.resetButtonEnabled);
  Read(j, "itemsButtonEnabled", c.itemsButtonEnabled);
  Read(j, "nonEssentialsButtonEnabled", c.nonEssentialsButtonEnabled);
  Read(j, "zoomButtonEnabled", c.zoomButtonEnabled);
  Read(j, "puzzleDescriptionEnabled", c.puzzleDescriptionEnabled);
  Read(j, "useTravelLoadingScene", c.useTravelLoadingScene);
}

void from_json(const nlohmann::json& j, PuzzleConfigs& c) {
  ConfigJson::RequireObject(j, "puzzleConfigs");
  Read(j, "puzzleProgression", c.puzzleProgression);
  Read(j, "enableDialogues", c.enableDialogues);
  Read(j, "suppressWinScreen", c.suppressWinScreen);
}

void from_json(const nlohmann::json& j, CutsceneConfigs& c) {
  ConfigJson::RequireObject(j, "cutsceneConfigs");
  // This table has two names, so 1 means Unlocks here but Replay in puzzleProgression, and 2 is
  // refused.
  Read(j, "cutsceneProgression", c.cutsceneProgression);
}

void from_json(const nlohmann::json& j, StoryElementReplayItem& c) {
  ConfigJson::RequireObject(j, "StoryElementReplayItem");
  Read(j, "description", c.description);
  Read(j, "unlockedThumbnail", c.unlockedThumbnail);
  Read(j, "lockedThumbnail", c.lockedThumbnail);
  Read(j, "storyElementToReplay", c.storyElementToReplay);
}

void from_json(const nlohmann::json& j, TolvennAwarenessItem& c) {
  ConfigJson::RequireObject(j, "TolvennAwarenessItem");
  Read(j, "nameID", c.nameID);
  Read(j, "displayName", c.displayName);
  Read(j, "description", c.description);
  Read(j, "thumbnail", c.thumbnail);
  Read(j, "room", c.room);
  Read(j, "cameraPos", c.cameraPos);
  Read(j, "maxCamHeight", c.maxCamHeight);
  Read(j, "maxCamWidth", c.maxCamWidth);
  Read(j, "conversationName", c.conversationName);
  Read(j, "achievement", c.achievement);
  Read(j, "audioConfig", c.audioConfig);
  Read(j, "tabToReturnTo", c.tabToReturnTo);
}

void from_json(const nlohmann::json& j, GameFlowConfigs& c) {
  ConfigJson::RequireObject(j, "gameFlowConfigs");
  Read(j, "mainMenuSceneName", c.mainMenuSceneName);
  Read(j, "unlocksSceneName", c.unlocksSceneName);
  Read(j, "chapterUnlockItems", c.chapterUnlockItems);
  Read(j, "unlockAchievements", c.unlockAchievements);
  Read(j, "factsSceneName", c.factsSceneName);
  Read(j, "factsDialogueDatabase", c.factsDialogueDatabase);
  Read(j, "awarenessItems", c.awarenessItems);
  // Kept as a path; nothing is loaded here, so a wrong one does not show during this read.
  Read(j, "storyline", c.storyline);
  Read(j, "loadDirectlyIntoPuzzle", c.loadDirectlyIntoPuzzle);
  Read(j, "directLoadPuzzleName", c.directLoadPuzzleName);
}

// Shared by all six offers in HintConfigs, so a key added here applies to each of them.
void from_json(const nlohmann::json& j, HintItemDef& c) {
  ConfigJson::RequireObject(j, "HintItemDef");
  Read(j, "title", c.title);
  Read(j, "description", c.description);
  Read(j, "cost", c.cost);
  Read(j, "enabled", c.enabled);
}

void from_json(const nlohmann::json& j, TutorialConfigs& c) {
  ConfigJson::RequireObject(j, "tutorialConfigs");
  Read(j, "initialDialogueEntryId", c.initialDialogueEntryId);
  Read(j, "conversationName", c.conversationName);
  Read(j, "part2InitialDialogueEntryId", c.part2InitialDialogueEntryId);
  Read(j, "part2ConversationName", c.part2ConversationName);
  Read(j, "checkColumnHint", c.checkColumnHint);
}

void from_json(const nlohmann::json& j, HintConfigs& c) {
  ConfigJson::RequireObject(j, "hintConfigs");
  Read(j, "numStartingButterflyTokens", c.numStartingButterflyTokens);
  Read(j, "puzzlePieceHint", c.puzzlePieceHint);
  Read(j, "verifyPuzzlePiece", c.verifyPuzzlePiece);
  Read(j, "checkSolution", c.checkSolution);
  Read(j, "clueHint", c.clueHint);
  Read(j, "removeExtraneous", c.removeExtraneous);
  Read(j, "checkAreaPuzzle52", c.checkAreaPuzzle52);
}

void from_json(const nlohmann::json& j, ClueConfigs& c) {
  ConfigJson::RequireObject(j, "clueConfigs");
  // These keys begin with a capital, unlike those of the other sections; JSON keys are matched by
  // exact case.
  Read(j, "ClueHintTitleFormat", c.ClueHintTitleFormat);
  Read(j, "ClueHintDescription1ofX", c.ClueHintDescription1ofX);
  Read(j, "ClueHintDescriptionNofX", c.ClueHintDescriptionNofX);
  Read(j, "ClueHintDescriptionXofX", c.ClueHintDescriptionXofX);
  Read(j, "ClueHintDescriptionAllPurchased", c.ClueHintDescriptionAllPurchased);
}

void from_json(const nlohmann::json& j, MainMenuItem& c) {
  ConfigJson::RequireObject(j, "MainMenuItem");
  // An empty path is a valid value: KeptGameConfig answers it with the main configuration.
  Read(j, "config", c.config);
  Read(j, "startingStoryElement", c.startingStoryElement);
}

void from_json(const nlohmann::json& j, PrequelGameConfig& config) {
  // The cast selects the base class's overload; without it this function would call itself without
  // end. The base part is filled first, before the game's own sections.
  from_json(j, static_cast<GameConfig&>(config));
  Read(j, "puzzleUIConfigs", config.puzzleUIConfigs);
  Read(j, "puzzleConfigs", config.puzzleConfigs);
  Read(j, "cutsceneConfigs", config.cutsceneConfigs);
  Read(j, "gameFlowConfigs", config.gameFlowConfigs);
  Read(j, "tutorialConfigs", config.tutorialConfigs);
  Read(j, "mainMenuAudioConfig", config.mainMenuAudioConfig);
  Read(j, "unlocksScreenAudioConfig", config.unlocksScreenAudioConfig);
  Read(j, "factsScreenAudioConfig", config.factsScreenAudioConfig);
  Read(j, "replayStoryElementConfig", config.replayStoryElementConfig);
  Read(j, "hintConfigs", config.hintConfigs);
  Read(j, "clueConfigs", config.clueConfigs);
  // Each list entry is one MainMenuItem, read by the overload just above.
  Read(j, "mainMenuItems", config.mainMenuItems);
}

}  // namespace Velmora::UI
