/*
 * Holds the player's place as a chapter index and an element index, and turns that pair into saved
 * ids, an ordering number or an engine switch. A finished element arrives through
 * AdvanceToNextStoryElement, which steps the indices, writes the new place to the active save and
 * asks EngineSwitcher for the engine that plays it. InitializeFromSave goes the other way, from
 * saved ids back to indices. The storyline is looked up through the main configuration on demand
 * and is not kept in a member, so a missing one shows up as a null that the methods check for.
 */
#include "story/StorylineManager.h"

#include "dialogue/DialogueSystemManager.h"
#include "framework/Cutscene.h"
#include "framework/EngineSwitcher.h"
#include "framework/FrameworkKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Format.h"
#include "host/core/Log.h"
#include "host/resources/Resources.h"
#include "host/scenes/ComponentRegistry.h"
#include "persistence/ActiveGameSave.h"
#include "persistence/PersistenceKeys.h"
#include "persistence/PersistentStateManager.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "puzzle/PuzzleEngine.h"
#include "puzzle/PuzzleEngineSpecs.h"
#include "puzzle/PuzzleStoryElement.h"
#include "story/TransitionStoryElement.h"
#include "transition/CutsceneEngineSpecs.h"
#include "transition/MainMenuEngineSpecs.h"
#include "ui/config/PrequelGameConfig.h"

HOST_REGISTER_COMPONENT(Velmora::Story::StorylineManager)

namespace Velmora::Story {

namespace {

// The dialogue bridge sits below the storyline; it reads the current chapter's database through this.
[[maybe_unused]] const bool chapterDatabaseBound = [] {
  // Installed during static initialization and run on every later call, so it has to cope with no
  // manager existing. The name is empty then, and also while no chapter is current.
  Dialogue::DialogueSystemManager::CurrentChapterDatabase() = [] {
    if (StorylineManager::IsNull()) return std::string();
    const Chapter* chapter = StorylineManager::Instance()->GetCurrentChapter();
    return chapter ? chapter->dialogueDatabase : std::string();
  };
  return true;
}();
// The save pipeline sits below the storyline; it asks through this whether a record's story position
// is one the storyline holds before it plays the record (or keeps it as the last good copy).
[[maybe_unused]] const bool savedPositionCheckBound = [] {
  // Uses static functions only, so a record can be judged before a manager exists. An empty answer
  // means no objection, which is also what a record of another type or a missing storyline gets.
  PersistentStateManager::UnplayableReason() = [](const GameSave& record) -> std::string {
    const auto* save = dynamic_cast<const TolvennsPuzzleGameSave*>(&record);
    const auto storyline = StorylineManager::ActiveStoryline();
    if (!save || !save->storyState || !storyline) return {};
    return StorylineManager::UnknownSavedPosition(*storyline, *save->storyState);
  };
  return true;
}();
// The current engine by its class name, for engines that join the game later.
bool CurrentEngineIs(const char* name) {
  const auto engine = EngineSwitcher::CurrentEngine();
  return engine && engine->EngineName() == name;
}
}  // namespace

// The two puzzle bindings look the instance up on each call and do nothing, or give null, without
// one. The request registration is different: it holds this object's pointer, so OnDestroy has to
// take it back.
void StorylineManager::Awake() {
  BindInstance();
  // The puzzle engine sits below the story; it moves the story on through this binding.
  Puzzle::PuzzleEngine::Bindings().advanceStory = [] {
    if (auto* story = StorylineManager::Instance()) story->AdvanceToNextStoryElement();
  };
  Puzzle::PuzzleEngine::Bindings().currentStoryElement = []() -> const StoryElement* {
    auto* story = StorylineManager::Instance();
    return story ? story->GetCurrentStoryElement() : nullptr;
  };
  GrandCentralDispatch::RegisterRequest<IComparableStoryPosition, TolvennsPuzzleGameSave*, int>(
      {this, &StorylineManager::ComparablePositionOf});
}

void StorylineManager::OnDestroy() {
  Puzzle::PuzzleEngine::Bindings().advanceStory = nullptr;
  Puzzle::PuzzleEngine::Bindings().currentStoryElement = nullptr;
  GrandCentralDispatch::DeregisterRequest<IComparableStoryPosition, TolvennsPuzzleGameSave*, int>();
  HandleDestroy();
}

std::shared_ptr<const Storyline> StorylineManager::ActiveStoryline() {
  // Asking whether the request is registered comes first, since configuration may not be up yet. A
  // configuration of another type or an empty storyline name also ends in null, which callers
  // treat as having no storyline.
  if (!GrandCentralDispatch::IsRequestRegistered<IMainGameConfig, GameConfig*>()) return nullptr;
  auto* main = GrandCentralDispatch::Request<IMainGameConfig, GameConfig*>();
  const auto* config = main ? main->As<UI::PrequelGameConfig>() : nullptr;
  if (!config || config->gameFlowConfigs.storyline.empty()) return nullptr;
  return Host::Resources::Load<Storyline>(config->gameFlowConfigs.storyline);
}

// Searches in story order and returns the first match, so with duplicate ids the earlier element
// wins. The empty id is refused up front, otherwise it would match an element that has no name.
const StoryElement* StorylineManager::FindStoryElement(const std::string& nameId) {
  const auto storyline = ActiveStoryline();
  if (!storyline || nameId.empty()) return nullptr;
  for (const auto& chapter : storyline->chapters)
    for (const auto& element : chapter->storyElements)
      if (element && element->nameId == nameId) return element.get();
  return nullptr;
}

std::shared_ptr<TolvennsPuzzleGameSave> StorylineManager::ActiveSave() const { return SharedActiveGameSave(); }

// Null is the normal answer for a place without an element: the not-started -1, a position past
// the last chapter, or an empty chapter. Callers rely on it instead of checking ranges themselves.
std::shared_ptr<const StoryElement> StorylineManager::SharedElementAt(int chapter, int element) const {
  const auto storyline = ActiveStoryline();
  if (!storyline || chapter < 0 || chapter >= static_cast<int>(storyline->chapters.size())) return nullptr;
  const auto& elements = storyline->chapters[chapter]->storyElements;
  if (element < 0 || element >= static_cast<int>(elements.size())) return nullptr;
  return elements[element];
}

// The raw pointer owns nothing. Code that must keep the element beyond the call, such as an
// engine's start record, needs the shared pointer instead.
const StoryElement* StorylineManager::ElementAt(int chapter, int element) const { return SharedElementAt(chapter, element).get(); }

const Chapter* StorylineManager::GetCurrentChapter() const {
  const auto storyline = ActiveStoryline();
  if (!storyline || _currChapterIdx < 0 || _currChapterIdx >= static_cast<int>(storyline->chapters.size())) return nullptr;
  return storyline->chapters[_currChapterIdx].get();
}

// This getter writes: a -1/-1 position becomes 0/0, and HasStartedStoryline is true from then on,
// although nothing is saved. The puzzle engine's currentStoryElement binding comes through here
// too. Use ElementAt to look without starting the story.
const StoryElement* StorylineManager::GetCurrentStoryElement() {
  if (_currChapterIdx < 0) _currChapterIdx = 0;
  if (_currStoryElementIdx < 0) _currStoryElementIdx = 0;
  return ElementAt(_currChapterIdx, _currStoryElementIdx);
}

// True while standing on the last element, not after leaving it. With 3 chapters and 4 elements in
// the last one, 2/3 is the end, while the finished position 3/0 is not.
bool StorylineManager::AtEndOfStoryline() const {
  const auto storyline = ActiveStoryline();
  if (!storyline || storyline->chapters.empty()) return false;
  const int last = static_cast<int>(storyline->chapters.size()) - 1;
  return _currChapterIdx == last &&
         _currStoryElementIdx == static_cast<int>(storyline->chapters[last]->storyElements.size()) - 1;
}

void StorylineManager::ClearCurrentStoryElementSaveData() {
  if (!GetCurrentChapter()) return;
  // Only puzzle elements have progress to drop. The record gets a new puzzle state here in memory,
  // and it reaches storage with the next save.
  if (!dynamic_cast<const Puzzle::PuzzleStoryElement*>(ElementAt(_currChapterIdx, _currStoryElementIdx))) return;
  if (auto save = ActiveSave()) save->storyState->puzzleState = std::make_shared<StoryPuzzleState>();
}

void StorylineManager::AdvanceStoryPosition() {
  const Chapter* chapter = GetCurrentChapter();
  if (!chapter) return;
  // Must run before the index moves, because it looks at the current element to decide whether
  // there is puzzle progress to drop.
  ClearCurrentStoryElementSaveData();
  ++_currStoryElementIdx;
  // In a chapter of 3 elements, 0/2 steps to 0/3, which is out of range and becomes 1/0. After the
  // last chapter the chapter index equals the chapter count, GetCurrentChapter gives null, and
  // further calls return at the top.
  if (_currStoryElementIdx >= static_cast<int>(chapter->storyElements.size())) {
    ++_currChapterIdx;
    _currStoryElementIdx = 0;
  }
  SaveStoryPosition();
}

void StorylineManager::SaveStoryPosition() {
  const StoryElement* element = ElementAt(_currChapterIdx, _currStoryElementIdx);
  // A transition is never a place to resume: the save keeps the ids it had, and nothing is written
  // until an ordinary element is reached. A null element passes this test, so the end of the story
  // is still saved below.
  if (dynamic_cast<const TransitionStoryElement*>(element)) return;
  auto save = ActiveSave();
  if (!save) return;
  const Chapter* chapter = GetCurrentChapter();
  if (chapter && element) {
    save->storyState->currentChapter = chapter->nameId;
    save->storyState->currentStoryElement = element->nameId;
    const auto storyline = ActiveStoryline();
    auto& cross = *save->crossStoryState;
    // Strictly greater, so replaying earlier parts never lowers the record: with furthest at 2/1
    // (513), a replay at 0/3 (3) leaves it alone. Unset or unknown furthest ids compare as -1, so
    // the first known position replaces them.
    if (GetComparableStoryPosition(storyline.get(), chapter->nameId, element->nameId) >
        GetComparableStoryPosition(storyline.get(), cross.furthestChapter, cross.furthestStoryElement)) {
      cross.furthestChapter = chapter->nameId;
      cross.furthestStoryElement = element->nameId;
    }
  } else {
    // Past the end: the save's "no current position" (the record has no null text).
    save->storyState->currentChapter.clear();
    save->storyState->currentStoryElement.clear();
  }
  SaveActiveGameSave();
}

void StorylineManager::FallBackToMainMenu() {
  if (CurrentEngineIs("MainMenuEngine")) return;
  EngineSwitcher::SwitchEngines(std::make_shared<Transition::MainMenuEngineSpecs>(nullptr));
}

void StorylineManager::ContinueAtCurrentStoryElement(StoryContinueMode continueMode) {
  const StoryElement* element = GetCurrentStoryElement();
  if (!element) {
    Host::Log::Warning("Attempted to continue at the current story element when the end of the storyline has been reached.");
    FallBackToMainMenu();
    return;
  }
  if (const auto* transition = dynamic_cast<const TransitionStoryElement*>(element)) {
    // This may call back into the present method for the element after the transition. Each round
    // moves the position on by one, so a row of transitions ends at a later element or at the end
    // of the storyline.
    TransitionToNextStoryElement(*transition);
    return;
  }
  // The elements are shared by the storyline asset; the start records keep them alive.
  const auto storyline = ActiveStoryline();
  // Indexed without range checks because the non-null element above already proved both indices
  // valid.
  const auto shared = storyline->chapters[_currChapterIdx]->storyElements[_currStoryElementIdx];
  if (auto cutscene = std::dynamic_pointer_cast<const Cutscene::Cutscene>(shared)) {
    EngineSwitcher::SwitchEngines(std::make_shared<Transition::CutsceneEngineSpecs>(cutscene));
  } else if (auto puzzle = std::dynamic_pointer_cast<const Puzzle::PuzzleStoryElement>(shared)) {
    // The continue mode matters only for puzzles; a cutscene is started the same way in either
    // mode.
    EngineSwitcher::SwitchEngines(std::make_shared<Puzzle::PuzzleEngineSpecs>(
        puzzle, continueMode == StoryContinueMode::FromSave ? Puzzle::PuzzleLoadMode::FromSave : Puzzle::PuzzleLoadMode::Normal));
  }
}

void StorylineManager::AdvanceToNextStoryElement() {
  // The request is dropped, not queued, so the caller has to ask again once the engine is
  // available.
  if (const auto engine = EngineSwitcher::CurrentEngine(); engine && !engine->IsAvailable()) {
    Host::Log::Warning("Current engine is unavailable, please hold...");
    return;
  }
  if (AtEndOfStoryline()) {
    // Counted before the position moves so that the save written by AdvanceStoryPosition includes
    // the new total. That step also leaves the position past the end and clears the saved ids.
    if (auto save = ActiveSave()) ++save->crossStoryState->numPlaythroughs;
    AdvanceStoryPosition();
    EngineSwitcher::SwitchEngines(std::make_shared<Transition::MainMenuEngineSpecs>(nullptr));
    return;
  }
  AdvanceStoryPosition();
  ContinueAtCurrentStoryElement(StoryContinueMode::Normal);
}

void StorylineManager::TransitionToNextStoryElement(const TransitionStoryElement& transition) {
  // Steps off the transition first, so everything below deals with the element after it, and that
  // element is what the save records.
  AdvanceStoryPosition();
  const StoryElement* next = ElementAt(_currChapterIdx, _currStoryElementIdx);
  if (!next) {
    Host::Log::Warning("Attempted to transition to the next story element when the end of the storyline has been reached.");
    FallBackToMainMenu();
    return;
  }
  if (!transition.softTransition) {
    Host::Log::Warning(
        "Soft transition set to false. Only soft transitions are currently supported. Falling back to normal Continue "
        "Storyline.");
  } else if (dynamic_cast<const Cutscene::Cutscene*>(next)) {
    Host::Log::Warning("Soft transitions not yet supported for Cutscenes. Falling back to normal Continue Storyline.");
  } else if (auto puzzle = std::dynamic_pointer_cast<const Puzzle::PuzzleStoryElement>(SharedElementAt(_currChapterIdx, _currStoryElementIdx));
             puzzle && EngineSwitcher::GetCurrentEngine<Puzzle::PuzzleEngine>()) {
    // The running puzzle engine changes to the next puzzle in place: no engine switch, no loading screen.
    EngineSwitcher::GetCurrentEngine<Puzzle::PuzzleEngine>()->SoftTransitionTo(std::move(puzzle));
    // The one branch that must not reach the call below, which would switch engines for a puzzle
    // the running engine has just taken over.
    return;
  } else {
    Host::Log::Error(
        "Current engine is not PuzzleEngine or the puzzle is null. Cannot soft transition to next puzzle. Falling back "
        "to normal Continue Storyline.");
  }
  // Each case that could not change the puzzle in place ends here and starts the next element
  // through an ordinary engine switch.
  ContinueAtCurrentStoryElement(StoryContinueMode::Normal);
}

void StorylineManager::ResetToStoryStart() {
  // A new story state drops the puzzle progress and the play session count. The furthest position
  // and the number of playthroughs live in crossStoryState and survive.
  if (auto save = ActiveSave()) save->storyState = std::make_shared<StoryState>();
  _currChapterIdx = 0;
  _currStoryElementIdx = 0;
  SaveStoryPosition();
}

void StorylineManager::SetCurrentStoryElement(const StoryElement* storyElement) {
  // Looked up before anything changes: a target outside the storyline used to reset the save's story
  // state and walk (saving) to the end before the error, losing the player's position.
  const auto storyline = ActiveStoryline();
  bool found = false;
  if (storyline && storyElement) {
    for (const auto& chapter : storyline->chapters) {
      // A chapter is a StoryElement too, so the target may be a chapter or an element in one.
      // Addresses are compared, so a copy with the same id does not count.
      if (chapter.get() == storyElement) found = true;
      for (const auto& element : chapter->storyElements)
        if (element.get() == storyElement) found = true;
    }
  }
  if (!found) {
    Host::Log::ErrorFormat("Cannot set current story element. Story element is not in storyline: {0}",
                           storyElement ? storyElement->nameId : std::string());
    return;
  }
  // The target is reached by stepping from 0/0, so ordinary elements on the way are saved and can
  // raise the furthest position. Both loops end because the target was found above.
  ResetToStoryStart();
  if (dynamic_cast<const Chapter*>(storyElement)) {
    while (GetCurrentChapter() && GetCurrentChapter() != storyElement) AdvanceStoryPosition();
  } else {
    while (true) {
      const StoryElement* current = ElementAt(_currChapterIdx, _currStoryElementIdx);
      if (current == storyElement) break;
      if (!current) {
        // An empty chapter on the way has no element; step over it like the end of a chapter.
        if (!GetCurrentChapter()) break;
      }
      // In an empty chapter the index goes from 0 to 1, which is beyond its size of 0, so this
      // moves on to the next chapter.
      AdvanceStoryPosition();
    }
  }
  SaveStoryPosition();
}

void StorylineManager::InitializeFromSave() {
  // Cleared first so that no position from an earlier save remains when this one is missing or
  // names something unknown.
  _currChapterIdx = -1;
  _currStoryElementIdx = -1;
  auto save = ActiveSave();
  if (!save) return;
  const auto storyline = ActiveStoryline();
  const auto& state = *save->storyState;
  int chapterIdx = -1;
  if (storyline)
    for (std::size_t c = 0; c < storyline->chapters.size() && chapterIdx < 0; ++c)
      if (storyline->chapters[c]->nameId == state.currentChapter) chapterIdx = static_cast<int>(c);
  if (chapterIdx >= 0) {
    const auto& elements = storyline->chapters[chapterIdx]->storyElements;
    int elementIdx = -1;
    for (std::size_t e = 0; e < elements.size() && elementIdx < 0; ++e)
      if (elements[e]->nameId == state.currentStoryElement) elementIdx = static_cast<int>(e);
    // Both indices are set together, only after both ids were found, so an unknown element does
    // not leave the player at the start of its chapter.
    if (elementIdx >= 0) {
      _currChapterIdx = chapterIdx;
      _currStoryElementIdx = elementIdx;
    } else if (state.currentStoryElement.empty()) {
      // The chapter index stays at -1 here, so the story counts as not started.
      // GetCurrentStoryElement later raises it to 0, and play begins at 0/0, not in the saved
      // chapter.
      _currStoryElementIdx = 0;
    } else {
      Host::Log::ErrorFormat(
          "Save game specifies an unknown story element within a known chapter: Chapter ({0}), Story Element ({1})",
          state.currentChapter, state.currentStoryElement);
    }
  } else if (!state.currentChapter.empty()) {
    Host::Log::ErrorFormat("Save game specifies an unknown chapter: Chapter ({0})", state.currentChapter);
  }
  // Counted even when the position was not recognised. It changes only the record in memory, and
  // the next save writes it.
  ++save->storyState->numberOfPlaySessions;
}

std::string StorylineManager::UnknownSavedPosition(const Storyline& storyline, const StoryState& state) {
  // Empty ids are a fresh save or a finished story, and a known chapter without an element starts
  // the story again by design; only an id that names nothing here is a place the save cannot resume.
  if (state.currentChapter.empty()) return {};
  for (const auto& chapter : storyline.chapters) {
    // Only the first chapter with the saved id is examined, as in InitializeFromSave, so both
    // agree on which positions can be resumed.
    if (chapter->nameId != state.currentChapter) continue;
    if (state.currentStoryElement.empty()) return {};
    for (const auto& element : chapter->storyElements)
      if (element->nameId == state.currentStoryElement) return {};
    return Host::Format("its story element \"{0}\" is not in chapter \"{1}\" of the storyline",
                        state.currentStoryElement, state.currentChapter);
  }
  return Host::Format("its chapter \"{0}\" is not in the storyline", state.currentChapter);
}

// Packs the position into one number that sorts in story order: chapter 2, element 5 gives 2 * 256
// + 5 = 517. The order holds while a chapter has at most 256 elements, since a higher index would
// spill into the chapter bits. Anything not found is -1, below every real position.
int StorylineManager::GetComparableStoryPosition(const Storyline* storyline, const std::string& chapterId,
                                                 const std::string& storyElementId) {
  if (!storyline || chapterId.empty() || storyElementId.empty()) return -1;
  for (std::size_t c = 0; c < storyline->chapters.size(); ++c) {
    if (storyline->chapters[c]->nameId != chapterId) continue;
    const auto& elements = storyline->chapters[c]->storyElements;
    for (std::size_t e = 0; e < elements.size(); ++e)
      if (elements[e]->nameId == storyElementId) return static_cast<int>((c << 8) | e);
    return -1;
  }
  return -1;
}

// Finds the chapter from the element id alone, so ids should be unique across chapters. If
// chapters 1 and 3 share one, the answer is the position in chapter 1.
int StorylineManager::GetComparableStoryPosition(const Storyline* storyline, const std::string& storyElementId) {
  if (!storyline || storyElementId.empty()) return -1;
  for (const auto& chapter : storyline->chapters)
    for (const auto& element : chapter->storyElements)
      if (element->nameId == storyElementId) return GetComparableStoryPosition(storyline, chapter->nameId, storyElementId);
  return -1;
}

// Goes by id, and only chapters' elements are searched, so passing a chapter gives -1 unless an
// element shares its id.
int StorylineManager::GetComparableStoryPosition(const StoryElement& storyElement) const {
  return GetComparableStoryPosition(ActiveStoryline().get(), storyElement.nameId);
}

// A finished story has empty ids and therefore compares as -1, just like a fresh save. The
// furthest position is the one that still tells them apart.
int StorylineManager::GetComparableStoryPosition(const TolvennsPuzzleGameSave& gameSave) const {
  if (!gameSave.storyState) return -1;
  return GetComparableStoryPosition(ActiveStoryline().get(), gameSave.storyState->currentChapter,
                                    gameSave.storyState->currentStoryElement);
}

int StorylineManager::GetFurthestComperableStoryPosition(const TolvennsPuzzleGameSave& gameSave) const {
  if (!gameSave.crossStoryState) return -1;
  return GetComparableStoryPosition(ActiveStoryline().get(), gameSave.crossStoryState->furthestChapter,
                                    gameSave.crossStoryState->furthestStoryElement);
}

}  // namespace Velmora::Story
