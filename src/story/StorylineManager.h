// The player's position in the storyline (chapter and element index), kept in the save by the
// elements' ids, moved on when an element is finished, and turned into the engine that plays it.
// Every operation is synchronous; the engine switches it asks for happen later in the frame loop.
#pragma once

#include <memory>
#include <string>

#include "framework/SceneSingleton.h"
#include "story/StoryContinueMode.h"
#include "story/Storyline.h"

namespace Velmora {
struct StoryState;
class TolvennsPuzzleGameSave;
}

namespace Velmora::Story {

class TransitionStoryElement;

class StorylineManager : public SceneSingleton<StorylineManager> {
 public:
  // The main configuration's storyline (also while another configuration is active); empty without.
  static std::shared_ptr<const Storyline> ActiveStoryline();
  // The element of the active storyline with that id (chapters' elements only); null when none has it.
  static const StoryElement* FindStoryElement(const std::string& nameId);

  bool HasStartedStoryline() const { return _currChapterIdx != -1; }
  const Chapter* GetCurrentChapter() const;
  // Moves a not-started position to 0/0 first.
  const StoryElement* GetCurrentStoryElement();
  bool AtEndOfStoryline() const;

  void InitializeFromSave();
  void ContinueAtCurrentStoryElement(StoryContinueMode continueMode);
  void AdvanceToNextStoryElement();
  void AdvanceStoryPosition();
  void TransitionToNextStoryElement(const TransitionStoryElement& transition);
  void ResetToStoryStart();
  // An element the storyline does not hold is reported and changes nothing, in memory or in the save.
  void SetCurrentStoryElement(const StoryElement* storyElement);
  void SaveStoryPosition();
  void ClearCurrentStoryElementSaveData();

  // Why the save's current position cannot be resumed on this storyline (an id it does not hold);
  // empty when it can.
  static std::string UnknownSavedPosition(const Storyline& storyline, const StoryState& state);

  static int GetComparableStoryPosition(const Storyline* storyline, const std::string& chapterId,
                                        const std::string& storyElementId);
  static int GetComparableStoryPosition(const Storyline* storyline, const std::string& storyElementId);
  int GetComparableStoryPosition(const StoryElement& storyElement) const;
  int GetComparableStoryPosition(const TolvennsPuzzleGameSave& gameSave) const;
  int GetFurthestComperableStoryPosition(const TolvennsPuzzleGameSave& gameSave) const;

  int CurrentChapterIndex() const { return _currChapterIdx; }

  // Answers the save resolver's story-position request while the manager lives.
  void Awake() override;
  void OnDestroy() override;
  int CurrentStoryElementIndex() const { return _currStoryElementIdx; }

 private:
  std::shared_ptr<TolvennsPuzzleGameSave> ActiveSave() const;
  // Switches to the main menu unless it is already the current engine.
  void FallBackToMainMenu();
  const StoryElement* ElementAt(int chapter, int element) const;
  // The element kept alive by the storyline asset; engines' start records hold it.
  std::shared_ptr<const StoryElement> SharedElementAt(int chapter, int element) const;
  int ComparablePositionOf(TolvennsPuzzleGameSave* gameSave) { return gameSave ? GetComparableStoryPosition(*gameSave) : -1; }

  int _currChapterIdx = -1;
  int _currStoryElementIdx = -1;
};

}  // namespace Velmora::Story
